/*
 * Watches the application's key presses and turns Shift+F10 on the focused widget into a keyboard
 * context menu event, sent to that widget directly.
 */
#include <app/keyboard/application_filter.h>
#include <app/keyboard/context_menu_key.h>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace app {

namespace {

bool isShiftF10(const QKeyEvent* key) {
    // Compares the modifiers exactly, so Ctrl+Shift+F10 is left alone.
    return key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
}

// Where the Menu key would open it: at the text cursor, or in the middle of the control.
QPoint menuPlaceIn(QWidget* control) {
    const QRect cursor = control->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    if (cursor.isValid() && control->rect().contains(cursor.center()))
        return cursor.center();
    return control->rect().center();
}

class ContextMenuKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        QWidget* focus = QApplication::focusWidget();
        // An application filter sees the same press again for the window and for parents it is
        // passed up to. Acting on the focused widget alone opens one menu per press; with no
        // focus, nothing matches.
        if (watched != focus || !isShiftF10(static_cast<QKeyEvent*>(event)))
            return false;
        const QPoint place = menuPlaceIn(focus);
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, place, focus->mapToGlobal(place));
        QApplication::sendEvent(focus, &menu);
        // The key press stops here, whether or not the control took the menu event.
        return true;
    }
};

} // namespace

void openContextMenusWithShiftF10(QApplication& application) {
    installApplicationFilter<ContextMenuKey>(application);
}

} // namespace app
