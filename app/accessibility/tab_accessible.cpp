/*
 * Presents one tab of a QTabBar as an accessible object of its own, found by row and index.
 * Nothing about the tab is stored: caption, place and state are read from the row at each
 * question, and parent and window come from the row's own interface. Once the row is gone or has
 * too few tabs, isValid turns false and the tab answers with empty values and an invalid state.
 */
#include <app/accessibility/shown_caption.h>
#include <app/accessibility/tab_accessible.h>
#include <QTabBar>

namespace app {

TabAccessible::TabAccessible(QTabBar* tabRow, int index)
    : m_tabRow(tabRow)
    , m_index(index) {}

bool TabAccessible::isValid() const {
    // The index names a position, not a certain tab: after tabs are moved or removed, this
    // describes whichever tab now stands there.
    return m_tabRow && m_index < m_tabRow->count();
}

QObject* TabAccessible::object() const {
    // A tab is no QObject, only an entry in its row, which is why window() has to ask the row.
    return nullptr;
}

QWindow* TabAccessible::window() const {
    QAccessibleInterface* row = parent();
    return row ? row->window() : nullptr;
}

QAccessibleInterface* TabAccessible::parent() const {
    return m_tabRow ? QAccessible::queryAccessibleInterface(m_tabRow.data()) : nullptr;
}

QAccessibleInterface* TabAccessible::child(int) const {
    return nullptr;
}

int TabAccessible::childCount() const {
    return 0;
}

int TabAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QAccessibleInterface* TabAccessible::childAt(int, int) const {
    return nullptr;
}

QString TabAccessible::text(QAccessible::Text kind) const {
    if (!isValid())
        return {};
    switch (kind) {
    case QAccessible::Name:
        return shownCaption(m_tabRow->tabText(m_index));
    case QAccessible::Description:
        return m_tabRow->tabToolTip(m_index);
    default:
        return {};
    }
}

void TabAccessible::setText(QAccessible::Text, const QString&) {}

QRect TabAccessible::rect() const {
    if (!isValid())
        return {};
    const QRect tab = m_tabRow->tabRect(m_index);
    // tabRect is relative to the row, so its corner is mapped to the screen while the size stays.
    return QRect(m_tabRow->mapToGlobal(tab.topLeft()), tab.size());
}

QAccessible::Role TabAccessible::role() const {
    return QAccessible::PageTab;
}

QAccessible::State TabAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    const QAccessible::State row = parent()->state();
    // A tab can be no more visible or enabled than its row, so the row's state is joined with the
    // tab's own.
    state.invisible = row.invisible || !m_tabRow->isTabVisible(m_index);
    state.offscreen = row.offscreen;
    state.disabled = row.disabled || !m_tabRow->isTabEnabled(m_index);
    state.focusable = true;
    state.selectable = true;
    state.selected = m_index == m_tabRow->currentIndex();
    // The keyboard focus belongs to the row as a whole; the current tab stands for it.
    state.focused = state.selected && m_tabRow->hasFocus();
    return state;
}

void* TabAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList TabAccessible::actionNames() const {
    return {pressAction()};
}

void TabAccessible::doAction(const QString& actionName) {
    // The enabled check keeps assistive technology from switching to a tab that a user could not
    // click.
    if (actionName == pressAction() && isValid() && m_tabRow->isTabEnabled(m_index))
        m_tabRow->setCurrentIndex(m_index);
}

QStringList TabAccessible::keyBindingsForAction(const QString&) const {
    return {};
}

} // namespace app
