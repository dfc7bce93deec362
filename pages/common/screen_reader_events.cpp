/*
 * Both functions build their event on the stack and deliver it before they return, so the event
 * need not outlive the call.
 */
#include <pages/common/screen_reader_events.h>
#include <QAccessible>
#include <QAccessibleEvent>
#include <QCoreApplication>
#include <QStatusTipEvent>
#include <QWidget>

namespace pages {

void tellValueChanged(QObject* object, const QVariant& value) {
    QAccessibleValueChangeEvent event(object, value);
    QAccessible::updateAccessibility(&event);
}

void tellWindow(QWidget* from, const QString& message) {
    QStatusTipEvent tip(message);
    QCoreApplication::sendEvent(from, &tip);
}

} // namespace pages
