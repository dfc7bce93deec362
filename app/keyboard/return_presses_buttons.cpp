/*
 * Filters the application's key presses and clicks the focused, enabled push or tool button on
 * Return or Enter. The event is then consumed, so neither the button nor its dialog handles it
 * again.
 */
#include <app/keyboard/application_filter.h>
#include <app/keyboard/return_presses_buttons.h>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace app {

namespace {

bool isReturn(const QKeyEvent* key) {
    const bool returnKey = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter on the number pad carries KeypadModifier, which is therefore ignored; with Shift, Ctrl
    // or Alt the key passes through.
    return returnKey && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

QAbstractButton* pressableButton(QObject* object) {
    if (auto* push = qobject_cast<QPushButton*>(object))
        return push;
    return qobject_cast<QToolButton*>(object);
}

class ReturnPressesButtons : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        QAbstractButton* button = pressableButton(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!button || !button->hasFocus() || !button->isEnabled() || !isReturn(key))
            return false;
        // Repeats of a held key are swallowed without a click, so they don't reach the dialog
        // either.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

} // namespace

void pressFocusedButtonsWithReturn(QApplication& application) {
    installApplicationFilter<ReturnPressesButtons>(application);
}

} // namespace app
