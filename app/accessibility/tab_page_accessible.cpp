/*
 * Gives a tab widget's page the role of a page tab and its tab's caption as name. Both answers
 * look the page up in its tab widget each time, so they follow a changed caption, and fall back to
 * Qt's own outside one.
 */
#include <app/accessibility/shown_caption.h>
#include <app/accessibility/tab_page_accessible.h>
#include <QStackedWidget>
#include <QTabWidget>

namespace app {

TabPageAccessible::TabPageAccessible(QWidget* page)
    : QAccessibleWidget(page) {}

QTabWidget* TabPageAccessible::tabWidgetOf(const QWidget* widget) {
    QWidget* parent = widget ? widget->parentWidget() : nullptr;
    // QTabWidget keeps its pages in an inner stack, which is stepped over here.
    if (qobject_cast<QStackedWidget*>(parent))
        parent = parent->parentWidget();
    return qobject_cast<QTabWidget*>(parent);
}

// The page is not in its tab widget yet while the program still builds it.
int TabPageAccessible::tabIndex() const {
    const QTabWidget* tabs = tabWidgetOf(widget());
    return tabs ? tabs->indexOf(widget()) : -1;
}

QAccessible::Role TabPageAccessible::role() const {
    return tabIndex() < 0 ? QAccessibleWidget::role() : QAccessible::PageTab;
}

QString TabPageAccessible::text(QAccessible::Text kind) const {
    const int index = tabIndex();
    // A negative index returns here, so the tab widget looked up below is not null.
    if (kind != QAccessible::Name || index < 0 || !widget()->accessibleName().isEmpty())
        return QAccessibleWidget::text(kind);
    return shownCaption(tabWidgetOf(widget())->tabText(index));
}

} // namespace app
