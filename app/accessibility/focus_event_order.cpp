#include <app/accessibility/focus_event_order.h>
#include <app/accessibility/update_handler_chain.h>
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace app {

namespace {

// The object that assistive technology was last told has the keyboard focus.
QPointer<QObject> g_toldFocused;

bool movesCaretOrSelection(QAccessible::Event type) {
    return type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged;
}

// A field without the focus, or one taking it before Qt has told of the focus: the focus event
// that follows has the screen reader read its caret and selection.
bool heldBack(QAccessibleEvent* event) {
    QAccessibleInterface* source = event->accessibleInterface();
    if (!source || !source->state().focused)
        return true;
    QObject* object = event->object();
    return object != g_toldFocused && object == QApplication::focusWidget();
}

void focusBeforeCaret(QAccessibleEvent* event, const PassOn& passOn) {
    if (event->type() == QAccessible::Focus)
        g_toldFocused = event->object();
    else if (movesCaretOrSelection(event->type()) && heldBack(event))
        return;
    passOn(event);
}

} // namespace

void tellFocusBeforeCaret() {
    addAccessibilityStep(focusBeforeCaret);
}

} // namespace app
