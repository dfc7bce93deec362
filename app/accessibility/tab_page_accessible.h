#pragma once

#include <QAccessibleWidget>

class QTabWidget;

namespace app {

// A page of a tab widget, as assistive technology meets it: a page tab named by its tab's
// caption. Orca says the names of the page tabs that a focus change enters ("Network Options
// page tab"), while it passes over the plain fillers around them; Qt 6.4 gives a page no name,
// and the stack that holds the pages the role "layered pane", which Orca says instead.
class TabPageAccessible : public QAccessibleWidget {
public:
    explicit TabPageAccessible(QWidget* page);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;

    // The tab widget whose page `widget` is, in its stack or, before it is added, directly.
    static QTabWidget* tabWidgetOf(const QWidget* widget);

private:
    int tabIndex() const;
};

} // namespace app
