#pragma once

#include <QFrame>
#include <setting_table.h>

namespace pages {

// The strip that holds a choice group's radio buttons, the one selected at start checked.
class ChoiceGroupPanel : public QFrame {
public:
    ChoiceGroupPanel(const cfg::ChoiceGroup& group, QWidget* parent);
};

} // namespace pages
