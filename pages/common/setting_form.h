#pragma once

#include <pages/common/page_definition.h>
#include <QHash>
#include <QWidget>

class QGridLayout;
class QLabel;

namespace pages {

// Lays a page's settings out in their blocks, each row a caption label and its control, as the
// table places them.
class SettingForm : public QWidget {
    Q_OBJECT

public:
    SettingForm(const PageDefinition& page, QWidget* parent);

    // Keyed by the setting's name: a text setting's, a check setting's or a choice group's.
    QLabel* labelOf(const QString& settingName) const { return m_labels.value(settingName); }

    // The widgets that take the keyboard focus, in the page's order.
    const QList<QWidget*>& focusChain() const { return m_focusChain; }

private:
    struct Entry {
        cfg::Place place;
        QString name;
        QWidget* control;
    };

    QWidget* createBlock(int index);
    QGridLayout* gridOf(int block);
    Entry addSetting(const cfg::Setting& setting);
    void addDecoration(const Decoration& decoration);
    void place(const cfg::Place& place, QLabel* label, QWidget* control);
    void arrangeBlocks();
    void arrangeColumnsWithBars();
    void arrangeInGrid();
    void alignCaptions();
    void chainFocus(QList<Entry> entries);

    const PageDefinition& m_page;
    QHash<int, QWidget*> m_blocks;
    QHash<int, QGridLayout*> m_grids;
    QHash<QString, QLabel*> m_labels;
    QList<QWidget*> m_focusChain;
};

} // namespace pages
