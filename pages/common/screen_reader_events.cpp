#include <pages/common/screen_reader_events.h>
#include <QAccessible>
#include <QAccessibleEvent>

namespace pages {

void tellValueChanged(QObject* object, const QVariant& value) {
    QAccessibleValueChangeEvent event(object, value);
    QAccessible::updateAccessibility(&event);
}

} // namespace pages
