#include <pages/common/choice_group_panel.h>
#include <pages/common/hint.h>
#include <pages/common/widget_look.h>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace pages {
namespace {

// Screen readers name the group as they enter it, as they would a group box; as a frame it
// would pass for a window of its own.
QAccessibleInterface* accessibleGroup(const QString& className, QObject* object) {
    auto* panel = qobject_cast<ChoiceGroupPanel*>(object);
    if (!panel || className != QLatin1String(ChoiceGroupPanel::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(panel, QAccessible::Grouping);
}

void exposeGroupsAsGroupings() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleGroup);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

ChoiceGroupPanel::ChoiceGroupPanel(const cfg::ChoiceGroup& group, QWidget* parent)
    : QFrame(parent) {
    exposeGroupsAsGroupings();
    setObjectName(group.name);
    setLook(this, Look::Choice);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setHorizontalSpacing(2);
    layout->setVerticalSpacing(1);
    auto* exclusive = new QButtonGroup(this);
    for (int i = 0; i < group.buttons.size(); ++i) {
        const cfg::ChoiceButton& choice = group.buttons.at(i);
        auto* button = new QRadioButton(choice.caption, this);
        button->setObjectName(choice.name);
        if (!choice.value)
            setLook(button, Look::DoNotAdd);
        if (const QString hint = group.hintOf(choice); !hint.isEmpty())
            setHint(button, hint);
        button->setChecked(choice.name == group.initial);
        exclusive->addButton(button);
        const cfg::Cell cell = choice.cell.value_or(cfg::Cell{.column = i, .row = 0});
        layout->addWidget(button, cell.row, cell.column);
        m_buttons.append(button);
    }
    layout->setColumnStretch(layout->columnCount(), 1);
    letOnlySelectedTakeTab();
    connect(exclusive, &QButtonGroup::buttonToggled, this,
            &ChoiceGroupPanel::letOnlySelectedTakeTab);
}

// Qt sorts this out itself only once a button of the group has had the focus; until then Tab
// would stop on the group's first button whichever is selected.
void ChoiceGroupPanel::letOnlySelectedTakeTab() {
    for (QAbstractButton* button : std::as_const(m_buttons))
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace pages
