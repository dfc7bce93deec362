/*
 * Offers assistive technology a tab row's visible tabs first, in row order, and then its visible
 * scroll buttons. Two numberings meet here: the tab index, which counts hidden tabs, and the child
 * index, which does not. childOfTab() turns the first into the second, and child() goes back
 * through offeredTabs(). The lists are worked out anew on each call, so hiding a tab shifts the
 * child indexes at once, while m_tabs stays keyed by tab index. tellOfOfferedTabs() makes the same
 * translation for events on their way out.
 */
#include <app/accessibility/shown_caption.h>
#include <app/accessibility/tab_accessible.h>
#include <app/accessibility/tab_bar_accessible.h>
#include <QTabBar>
#include <QToolButton>
#include <typeinfo>

namespace app {

TabBarAccessible::TabBarAccessible(QTabBar* tabRow)
    : QAccessibleWidget(tabRow, QAccessible::PageTabList) {}

// The tabs were registered by tab() under ids of their own, so the row takes them out of Qt's
// registry itself when it goes.
TabBarAccessible::~TabBarAccessible() {
    for (QAccessible::Id id : std::as_const(m_tabs))
        QAccessible::deleteAccessibleInterface(id);
}

QTabBar* TabBarAccessible::tabRow() const {
    return static_cast<QTabBar*>(widget());
}

QList<int> TabBarAccessible::offeredTabs() const {
    QList<int> offered;
    for (int i = 0; i < tabRow()->count(); ++i) {
        if (tabRow()->isTabVisible(i))
            offered.append(i);
    }
    return offered;
}

// The scroll buttons, while the row is too narrow for its tabs.
QList<QWidget*> TabBarAccessible::shownButtons() const {
    QList<QWidget*> shown;
    for (QToolButton* button : tabRow()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        if (button->isVisible())
            shown.append(button);
    }
    return shown;
}

// With tabs 0 and 2 visible and tab 1 hidden, tab 2 is child 1, while tab 1 itself gives -1.
int TabBarAccessible::childOfTab(const QTabBar* tabRow, int tabIndex) {
    if (tabIndex < 0 || tabIndex >= tabRow->count() || !tabRow->isTabVisible(tabIndex))
        return -1;
    int child = 0;
    for (int i = 0; i < tabIndex; ++i)
        child += tabRow->isTabVisible(i) ? 1 : 0;
    return child;
}

int TabBarAccessible::childCount() const {
    return int(offeredTabs().size() + shownButtons().size());
}

// Asking twice for a tab gives the same interface. indexOfChild() depends on that, since it
// compares pointers.
QAccessibleInterface* TabBarAccessible::tab(int tabIndex) const {
    if (const auto made = m_tabs.constFind(tabIndex); made != m_tabs.cend())
        return QAccessible::accessibleInterface(*made);
    auto* tab = new TabAccessible(tabRow(), tabIndex);
    m_tabs.insert(tabIndex, QAccessible::registerAccessibleInterface(tab));
    return tab;
}

QAccessibleInterface* TabBarAccessible::child(int index) const {
    const QList<int> tabs = offeredTabs();
    if (index < 0)
        return nullptr;
    if (index < tabs.size())
        return tab(tabs.at(index));
    const QList<QWidget*> buttons = shownButtons();
    // Buttons are numbered on from the tabs: with three tabs offered, child 4 is button 1.
    const qsizetype button = index - tabs.size();
    return button < buttons.size() ? QAccessible::queryAccessibleInterface(buttons.at(button))
                                   : nullptr;
}

int TabBarAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child)
        return -1;
    for (auto made = m_tabs.cbegin(); made != m_tabs.cend(); ++made) {
        if (QAccessible::accessibleInterface(made.value()) == child)
            return childOfTab(tabRow(), made.key());
    }
    const int button = int(shownButtons().indexOf(qobject_cast<QWidget*>(child->object())));
    return button < 0 ? -1 : int(offeredTabs().size()) + button;
}

QAccessibleInterface* TabBarAccessible::focusChild() const {
    if (!tabRow()->hasFocus())
        return nullptr;
    // With no current tab the index is -1, which childOfTab() hands back and child() answers with
    // null.
    return child(childOfTab(tabRow(), tabRow()->currentIndex()));
}

// Qt tells of a tab by its index among all the row's tabs; assistive technology finds it by its
// place among the tabs offered. Of a tab not offered it is not told at all.
void TabBarAccessible::tellOfOfferedTabs(QAccessibleEvent* event, const PassOn& passOn) {
    const auto* tabRow = qobject_cast<const QTabBar*>(event->object());
    // Events of other kinds carry more than the tab; Qt sends none of them for a tab.
    if (!tabRow || event->child() < 0 || typeid(*event) != typeid(QAccessibleEvent)) {
        passOn(event);
        return;
    }
    const int child = childOfTab(tabRow, event->child());
    if (child < 0)
        return;
    // The translated event lives on the stack, so whatever passOn() leads to must be done with it
    // before returning.
    QAccessibleEvent told(event->object(), event->type());
    told.setChild(child);
    passOn(&told);
}

QString TabBarAccessible::text(QAccessible::Text kind) const {
    const int current = tabRow()->currentIndex();
    if (kind == QAccessible::Name && current >= 0 && tabRow()->accessibleName().isEmpty())
        return shownCaption(tabRow()->tabText(current));
    return QAccessibleWidget::text(kind);
}

} // namespace app
