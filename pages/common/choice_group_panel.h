#pragma once

#include <cfg/settings/setting_table.h>
#include <QFrame>

class QAbstractButton;

namespace pages {

// The strip that holds a choice group's radio buttons, the one selected at start checked. The
// group is one stop of the keyboard focus: Tab lands on its selected button, the arrow keys
// move within it.
class ChoiceGroupPanel : public QFrame {
    Q_OBJECT

public:
    ChoiceGroupPanel(const cfg::ChoiceGroup& group, QWidget* parent);

    // In the group's order.
    const QList<QAbstractButton*>& buttons() const { return m_buttons; }

private:
    void letOnlySelectedTakeTab();

    QList<QAbstractButton*> m_buttons;
};

} // namespace pages
