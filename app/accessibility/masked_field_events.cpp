/*
 * Adds a step to the accessibility update chain that replaces text in events from password fields.
 * Each event is first sorted by type, then by whether its source reports passwordEdit; one that
 * meets both tests is rebuilt with mask characters and the rebuilt event alone is passed on.
 * Everything else goes through as it came.
 */
#include <app/accessibility/masked_field_events.h>
#include <app/accessibility/update_handler_chain.h>
#include <QAccessible>
#include <QApplication>
#include <QStyle>
#include <QWidget>

namespace app {

namespace {

// Keep this list in step with the cases in passOnMasked: a type added here without a case there
// would reach its default branch and pass on unmasked.
bool carriesText(QAccessible::Event type) {
    return type == QAccessible::TextInserted || type == QAccessible::TextRemoved ||
           type == QAccessible::TextUpdated || type == QAccessible::ValueChanged;
}

// The character the field draws for each one it holds.
QString masked(const QString& text, QObject* field) {
    // An object that is no widget has no style of its own, so the application's is used.
    const auto* widget = qobject_cast<QWidget*>(field);
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const int mask = style->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, widget);
    return QString(text.size(), QChar(char16_t(mask)));
}

void passOnMasked(QAccessibleEvent* event, QAccessibleInterface* field, const PassOn& passOn) {
    QObject* widget = event->object();
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto* typed = static_cast<QAccessibleTextInsertEvent*>(event);
        // The new event lives on the stack and is valid only during the passOn call.
        QAccessibleTextInsertEvent told(field, typed->changePosition(),
                                        masked(typed->textInserted(), widget));
        // The constructor works out a cursor position from the change itself, so the real one has
        // to be copied over it; the same goes for removals and updates.
        told.setCursorPosition(typed->cursorPosition());
        passOn(&told);
        break;
    }
    case QAccessible::TextRemoved: {
        const auto* deleted = static_cast<QAccessibleTextRemoveEvent*>(event);
        QAccessibleTextRemoveEvent told(field, deleted->changePosition(),
                                        masked(deleted->textRemoved(), widget));
        told.setCursorPosition(deleted->cursorPosition());
        passOn(&told);
        break;
    }
    case QAccessible::TextUpdated: {
        const auto* replaced = static_cast<QAccessibleTextUpdateEvent*>(event);
        QAccessibleTextUpdateEvent told(field, replaced->changePosition(),
                                        masked(replaced->textRemoved(), widget),
                                        masked(replaced->textInserted(), widget));
        told.setCursorPosition(replaced->cursorPosition());
        passOn(&told);
        break;
    }
    case QAccessible::ValueChanged: {
        const auto* changed = static_cast<QAccessibleValueChangeEvent*>(event);
        QAccessibleValueChangeEvent told(field, masked(changed->value().toString(), widget));
        passOn(&told);
        break;
    }
    default:
        passOn(event);
    }
}

void maskWhatFieldsHide(QAccessibleEvent* event, const PassOn& passOn) {
    if (carriesText(event->type())) {
        QAccessibleInterface* source = event->accessibleInterface();
        if (source && source->state().passwordEdit) {
            passOnMasked(event, source, passOn);
            // Leaving here keeps the original event, with its real characters, from following the
            // masked one.
            return;
        }
    }
    passOn(event);
}

} // namespace

void maskPasswordFieldEvents() {
    addAccessibilityStep(maskWhatFieldsHide);
}

} // namespace app
