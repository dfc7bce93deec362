#include "choice_group_panel.h"

#include "hint.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace pages {

ChoiceGroupPanel::ChoiceGroupPanel(const cfg::ChoiceGroup& group, QWidget* parent)
    : QFrame(parent) {
    setLook(this, "choice");
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setHorizontalSpacing(2);
    layout->setVerticalSpacing(1);
    auto* buttons = new QButtonGroup(this);
    for (int i = 0; i < group.buttons.size(); ++i) {
        const cfg::ChoiceButton& choice = group.buttons.at(i);
        auto* button = new QRadioButton(choice.caption, this);
        button->setObjectName(choice.name);
        if (!choice.value)
            setLook(button, "doNotAdd");
        if (const QString hint = group.hintOf(choice); !hint.isEmpty())
            setHint(button, hint);
        button->setChecked(choice.name == group.initial);
        buttons->addButton(button);
        const cfg::Place cell = choice.cell.value_or(cfg::Place{.column = i, .row = 0});
        layout->addWidget(button, cell.row, cell.column);
    }
    layout->setColumnStretch(layout->columnCount(), 1);
}

} // namespace pages
