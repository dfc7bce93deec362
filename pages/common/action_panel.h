#pragma once

#include <pages/common/page_definition.h>
#include <QWidget>

class QPushButton;

namespace pages {

// The buttons of one action box, in rows, inside a group box with a red caption when the box
// has a title.
class ActionPanel : public QWidget {
    Q_OBJECT

public:
    ActionPanel(const ActionBox& box, QWidget* parent);

    // In the box's order, each named after its action.
    const QList<QPushButton*>& buttons() const { return m_buttons; }

private:
    QList<QPushButton*> m_buttons;
};

} // namespace pages
