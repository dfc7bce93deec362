#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class QTabBar;

namespace app {

// One tab of a tab row, as assistive technology meets it: a page tab named by its caption, which
// its press action makes current. A tab is no object of its own; its row holds it
// (TabBarAccessible).
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(QTabBar* tabRow, int index);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    int tabIndex() const { return m_index; }

private:
    QPointer<QTabBar> m_tabRow;
    int m_index;
};

} // namespace app
