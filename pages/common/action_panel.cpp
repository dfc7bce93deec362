#include <pages/common/action_panel.h>
#include <pages/common/hint.h>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace pages {

ActionPanel::ActionPanel(const ActionBox& box, QWidget* parent)
    : QWidget(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QWidget* holder = this;
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    if (box.title.isEmpty()) {
        grid->setContentsMargins(0, 0, 0, 0);
        outer->addLayout(grid);
    } else {
        auto* group = new QGroupBox(box.title, this);
        outer->addWidget(group);
        // Not straight on the box: screen readers would call every button by the box's title.
        holder = new QWidget(group);
        auto* inside = new QVBoxLayout(group);
        inside->setContentsMargins(8, 14, 8, 8);
        inside->addWidget(holder);
        grid->setContentsMargins(0, 0, 0, 0);
        holder->setLayout(grid);
    }
    const int perRow = box.perRow > 0 ? box.perRow : static_cast<int>(box.buttons.size());
    for (int i = 0; i < box.buttons.size(); ++i) {
        const PageAction& action = box.buttons.at(i);
        auto* button = new QPushButton(action.caption, holder);
        button->setObjectName(action.name);
        button->setAccessibleName(spokenName(box.title, action.caption));
        grid->addWidget(button, i / perRow, i % perRow);
        m_buttons.append(button);
    }
    // A titled box spreads its buttons over its width; plain buttons keep their own size.
    if (holder != this) {
        for (int column = 0; column < perRow; ++column)
            grid->setColumnStretch(column, 1);
    } else {
        grid->setColumnStretch(perRow, 1);
    }
}

} // namespace pages
