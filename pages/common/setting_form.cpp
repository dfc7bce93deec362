#include "setting_form.h"

#include "choice_group_panel.h"
#include "hint.h"
#include "text_setting_field.h"

#include <algorithm>
#include <overloaded.h>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace pages {
namespace {

QLabel* createCaption(const QString& caption, const QString& hint, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!hint.isEmpty())
        setHint(label, hint);
    return label;
}

// The widget that takes the focus for a setting: a group's selected button, else its first.
QWidget* focusTarget(QWidget* control) {
    if (dynamic_cast<ChoiceGroupPanel*>(control) == nullptr)
        return control;
    const auto buttons = control->findChildren<QAbstractButton*>();
    return buttons.isEmpty() ? control : buttons.first();
}

} // namespace

SettingForm::SettingForm(const cfg::SettingTable& table, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QList<Row> rows;
    for (const cfg::Setting& setting : table)
        rows.append(addSetting(setting));
    const QList<int> columns = [&] {
        auto keys = m_columns.keys();
        std::sort(keys.begin(), keys.end());
        return keys;
    }();
    for (int index : columns) {
        if (index != columns.first()) {
            auto* bar = new QWidget(this);
            setLook(bar, "bar");
            bar->setFixedWidth(4);
            layout->addSpacing(6);
            layout->addWidget(bar);
            layout->addSpacing(6);
        }
        auto* grid = static_cast<QGridLayout*>(m_columns.value(index)->layout());
        grid->setRowStretch(grid->rowCount(), 1);
        layout->addWidget(m_columns.value(index), 1);
    }
    chainFocus(rows);
}

SettingForm::Row SettingForm::addSetting(const cfg::Setting& setting) {
    const cfg::Place place = std::visit([](const auto& s) { return s.place; }, setting);
    QGridLayout* grid = columnLayout(place.column);
    QWidget* columnWidget = grid->parentWidget();
    Row row{place, nullptr, nullptr};
    std::visit(cfg::Overloaded{
                   [&](const cfg::TextSetting& s) {
                       row.label = createCaption(s.caption, s.hint, columnWidget);
                       row.control = createTextSettingField(s, columnWidget);
                       m_labels.insert(s.name, row.label);
                   },
                   [&](const cfg::ChoiceGroup& g) {
                       row.label = createCaption(g.caption, g.hint, columnWidget);
                       row.control = new ChoiceGroupPanel(g, columnWidget);
                       m_labels.insert(g.buttons.first().name, row.label);
                   },
                   [&](const cfg::CheckSetting& c) {
                       auto* box = new QCheckBox(c.caption, columnWidget);
                       box->setObjectName(c.name);
                       box->setChecked(c.initial);
                       row.control = box;
                   },
               },
               setting);
    if (row.label) {
        row.label->setBuddy(row.control);
        grid->addWidget(row.label, place.row, 0);
    }
    grid->addWidget(row.control, place.row, 1);
    return row;
}

QGridLayout* SettingForm::columnLayout(int index) {
    if (QWidget* existing = m_columns.value(index))
        return static_cast<QGridLayout*>(existing->layout());
    auto* column = new QWidget(this);
    setLook(column, "column");
    auto* grid = new QGridLayout(column);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);
    m_columns.insert(index, column);
    return grid;
}

void SettingForm::chainFocus(QList<Row> rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return std::tie(a.place.column, a.place.row) < std::tie(b.place.column, b.place.row);
    });
    for (int i = 1; i < rows.size(); ++i)
        setTabOrder(focusTarget(rows.at(i - 1).control), focusTarget(rows.at(i).control));
}

} // namespace pages
