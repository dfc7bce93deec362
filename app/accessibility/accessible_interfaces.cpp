#include <app/accessibility/accessible_interfaces.h>
#include <app/accessibility/line_edit_accessible.h>
#include <app/accessibility/tab_bar_accessible.h>
#include <app/accessibility/tab_page_accessible.h>
#include <QAccessible>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace app {

namespace {

// Asked class by class from the object's own up to QObject, before Qt's factory is asked for the
// same class: each interface here stands in for the one Qt would make at that class.
QAccessibleInterface* programInterface(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QLineEdit"))
        return new LineEditAccessible(static_cast<QLineEdit*>(widget));
    if (className == QLatin1String("QTabBar"))
        return new TabBarAccessible(static_cast<QTabBar*>(widget));
    // A filler, which Orca does not name when the focus enters it.
    if (className == QLatin1String("QStackedWidget") &&
        qobject_cast<QTabWidget*>(widget->parentWidget()))
        return new QAccessibleWidget(widget, QAccessible::Client);
    // Only where Qt would make a plain widget's interface: a tab widget's tab row, buttons and
    // corner widgets keep their own.
    if (className == QLatin1String("QWidget") && TabPageAccessible::tabWidgetOf(widget))
        return new TabPageAccessible(widget);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    QAccessible::installFactory(programInterface);
    addAccessibilityStep(TabBarAccessible::tellOfOfferedTabs);
}

} // namespace app
