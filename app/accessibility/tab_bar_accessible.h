#pragma once

#include <app/accessibility/update_handler_chain.h>
#include <QAccessibleWidget>
#include <QHash>

class QTabBar;

namespace app {

// A tab row, as assistive technology meets it: a page tab list that holds the tabs that show, in
// their order. Qt 6.4 offers a hidden tab too, the Editor's while the settings pages are open and
// theirs while the Editor is, and a screen reader lets the user move onto a page that is closed.
// Named after its current tab, as Qt names it.
class TabBarAccessible : public QAccessibleWidget {
public:
    explicit TabBarAccessible(QTabBar* tabRow);
    ~TabBarAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text kind) const override;

    // Where assistive technology finds the tab `tabIndex` of `tabRow` among the row's children;
    // -1 for a tab that it is not offered.
    static int childOfTab(const QTabBar* tabRow, int tabIndex);

    // A step of the program's accessibility events (addAccessibilityStep()): events of a tab
    // name it as assistive technology finds it.
    static void tellOfOfferedTabs(QAccessibleEvent* event, const PassOn& passOn);

private:
    QTabBar* tabRow() const;
    QList<int> offeredTabs() const;
    QList<QWidget*> shownButtons() const;
    QAccessibleInterface* tab(int tabIndex) const;

    // Made once for each tab as first asked for, and kept while the row is.
    mutable QHash<int, QAccessible::Id> m_tabs;
};

} // namespace app
