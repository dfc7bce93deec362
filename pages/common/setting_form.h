#pragma once

#include <QHash>
#include <QWidget>
#include <setting_table.h>

class QGridLayout;
class QLabel;

namespace pages {

// Lays a page's settings out in beige columns, each row a caption label and its control, as
// the table places them. Keyboard focus runs down each column, then on to the next.
class SettingForm : public QWidget {
public:
    SettingForm(const cfg::SettingTable& table, QWidget* parent);

    QLabel* labelOf(const QString& settingName) const { return m_labels.value(settingName); }

private:
    struct Row {
        cfg::Place place;
        QLabel* label;
        QWidget* control;
    };

    Row addSetting(const cfg::Setting& setting);
    QGridLayout* columnLayout(int index);
    void chainFocus(QList<Row> rows);

    QHash<int, QWidget*> m_columns;
    QHash<QString, QLabel*> m_labels;
};

} // namespace pages
