/*
 * Builds the widget that holds a page's settings, all within the constructor. Each setting of the
 * table becomes a control, with a caption label unless it is a check box, and lands in the grid of
 * its block; a block is made the first time something is placed in it. Once settings and
 * decorations are in, the blocks are arranged, the captions are brought to one width where fields
 * have one, and the focus chain is put together. The hashes of blocks, grids and labels carry the
 * results from step to step, so the later steps have to follow the placing.
 */
#include <algorithm>
#include <cfg/overloaded.h>
#include <pages/common/choice_group_panel.h>
#include <pages/common/hint.h>
#include <pages/common/setting_form.h>
#include <pages/common/text_setting_field.h>
#include <pages/common/widget_look.h>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace pages {
namespace {

QLabel* createCaption(const QString& caption, const QString& hint, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!hint.isEmpty())
        setHint(label, hint);
    return label;
}

QCheckBox* createCheckBox(const QString& name, const QString& caption, bool checked,
                          QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

// The names nest: a choice button's name is made from its group's, which is made from the block's.
// Each choice has to exist as a child of the panel under its own object name, since findChild
// looks it up by that name.
void nameForScreenReaders(const cfg::Setting& setting, QWidget* control, const QString& block) {
    std::visit(cfg::Overloaded{
                   [&](const cfg::TextSetting& s) {
                       control->setAccessibleName(spokenName(block, s.caption));
                   },
                   [&](const cfg::ChoiceGroup& g) {
                       const QString group = spokenName(block, g.caption);
                       control->setAccessibleName(group);
                       for (const cfg::ChoiceButton& choice : g.buttons)
                           control->findChild<QWidget*>(choice.name)
                               ->setAccessibleName(spokenName(group, choice.caption));
                   },
                   [&](const cfg::CheckSetting& c) {
                       control->setAccessibleName(spokenName(block, c.caption));
                   },
               },
               setting);
}

QList<QWidget*> focusWidgetsOf(QWidget* control) {
    if (auto* panel = qobject_cast<ChoiceGroupPanel*>(control))
        return {panel->buttons().cbegin(), panel->buttons().cend()};
    return {control};
}

} // namespace

SettingForm::SettingForm(const PageDefinition& page, QWidget* parent)
    : QWidget(parent)
    , m_page(page) {
    QList<Entry> entries;
    for (const cfg::Setting& setting : page.table)
        entries.append(addSetting(setting));
    for (const Decoration& decoration : page.decorations)
        addDecoration(decoration);
    arrangeBlocks();
    alignCaptions();
    chainFocus(entries);
}

QWidget* SettingForm::createBlock(int index) {
    // Without a block list, or with an index beyond it, value() gives a default Block, so a page
    // that defines no blocks still gets its widgets.
    const Block block = m_page.blocks.value(index);
    auto* widget = new QWidget(this);
    if (block.body == Block::Body::Beige)
        setLook(widget, Look::Column);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (!block.title.isEmpty()) {
        auto* title = new QLabel(block.title, widget);
        setLook(title, Look::BlockTitle);
        if (!block.hint.isEmpty())
            setHint(title, block.hint);
        layout->addWidget(title);
    }
    auto* grid = new QGridLayout;
    // A caption above its field leaves the field the block's whole width.
    if (block.captions == Block::Captions::Above)
        grid->setContentsMargins(0, 0, 0, 0);
    else
        grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(8);
    // With a row pitch the minimum heights of the rows set the distance, and spacing would add to
    // it: at a pitch of 24, row 2 starts 48 below row 0 as long as no control is taller.
    grid->setVerticalSpacing(m_page.rowPitch > 0 ? 0 : 6);
    layout->addLayout(grid);
    layout->addStretch(1);
    m_blocks.insert(index, widget);
    m_grids.insert(index, grid);
    return widget;
}

QGridLayout* SettingForm::gridOf(int block) {
    if (!m_blocks.contains(block))
        createBlock(block);
    return m_grids.value(block);
}

SettingForm::Entry SettingForm::addSetting(const cfg::Setting& setting) {
    const cfg::Place where = std::visit([](const auto& s) { return s.place; }, setting);
    // Called for its side effect: it makes the block if need be, so that the lookup in the next
    // line finds a parent for the controls.
    gridOf(where.block);
    QWidget* parent = m_blocks.value(where.block);
    Entry entry{where, {}, nullptr};
    QLabel* label = nullptr;
    std::visit(cfg::Overloaded{
                   [&](const cfg::TextSetting& s) {
                       entry.name = s.name;
                       label = createCaption(s.caption, s.hint, parent);
                       entry.control = createTextSettingField(s, parent);
                       if (m_page.fieldWidth > 0)
                           entry.control->setFixedWidth(m_page.fieldWidth);
                   },
                   [&](const cfg::ChoiceGroup& g) {
                       entry.name = g.name;
                       label = createCaption(g.caption, g.hint, parent);
                       entry.control = new ChoiceGroupPanel(g, parent);
                   },
                   [&](const cfg::CheckSetting& c) {
                       entry.name = c.name;
                       entry.control = createCheckBox(c.name, c.caption, c.initial, parent);
                   },
               },
               setting);
    // Has to come before the label is named below, because the label copies the control's
    // accessible name.
    nameForScreenReaders(setting, entry.control, m_page.blocks.value(where.block).spokenName());
    describe(entry.control, m_page.descriptionOf(entry.name));
    if (label) {
        label->setBuddy(entry.control);
        // Screen readers call a control by the label that names it, where it has one.
        label->setAccessibleName(entry.control->accessibleName());
        // A check box carries its caption itself and gets no label here, so labelOf returns null
        // for it.
        m_labels.insert(entry.name, label);
    }
    place(where, label, entry.control);
    return entry;
}

void SettingForm::addDecoration(const Decoration& decoration) {
    gridOf(decoration.place.block);
    QCheckBox* box = createCheckBox(decoration.name, decoration.caption, false,
                                    m_blocks.value(decoration.place.block));
    box->setEnabled(false);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAccessibleName(
        spokenName(m_page.blocks.value(decoration.place.block).spokenName(), decoration.caption));
    place(decoration.place, nullptr, box);
}

// Each column of fields is two grid columns, the captions' and the controls'; a caption above
// its control takes a grid row of its own.
void SettingForm::place(const cfg::Place& where, QLabel* label, QWidget* control) {
    QGridLayout* grid = gridOf(where.block);
    const bool above = m_page.blocks.value(where.block).captions == Block::Captions::Above;
    // A setting at row 1, column 2 puts its caption in grid row 2 and its control in grid row 3,
    // both in grid column 2. The early return leaves out the row pitch and the column stretch used
    // for captions beside their fields.
    if (above) {
        if (label)
            grid->addWidget(label, 2 * where.row, where.column, Qt::AlignLeft);
        grid->setVerticalSpacing(2);
        grid->addWidget(control, 2 * where.row + 1, where.column);
        return;
    }
    // Column 1 of the table has its captions in grid column 2 and its controls in grid column 3.
    const int captionColumn = 2 * where.column;
    if (label) {
        grid->addWidget(label, where.row, captionColumn);
        grid->addWidget(control, where.row, captionColumn + 1);
    } else {
        grid->addWidget(control, where.row, captionColumn, 1, 2);
    }
    if (m_page.rowPitch > 0)
        grid->setRowMinimumHeight(where.row, m_page.rowPitch);
    // Fields without a fixed width grow with the block; for fixed ones alignCaptions puts the
    // stretch to the right of them instead.
    if (m_page.fieldWidth <= 0)
        grid->setColumnStretch(captionColumn + 1, 1);
}

void SettingForm::arrangeBlocks() {
    if (m_page.blocks.isEmpty())
        arrangeColumnsWithBars();
    else
        arrangeInGrid();
}

void SettingForm::arrangeColumnsWithBars() {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // QHash keeps no order, so the block numbers are sorted to run from left to right.
    QList<int> indexes = m_blocks.keys();
    std::sort(indexes.begin(), indexes.end());
    for (int index : std::as_const(indexes)) {
        if (index != indexes.first()) {
            auto* bar = new QWidget(this);
            setLook(bar, Look::Bar);
            bar->setFixedWidth(4);
            layout->addSpacing(6);
            layout->addWidget(bar);
            layout->addSpacing(6);
        }
        layout->addWidget(m_blocks.value(index), 1);
    }
}

void SettingForm::arrangeInGrid() {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    int columns = m_page.blockColumns;
    // The hash order does not matter here, since each block names its own cell. A block in which
    // nothing was placed has no widget and adds none to the grid.
    for (auto it = m_blocks.cbegin(); it != m_blocks.cend(); ++it) {
        const Block block = m_page.blocks.value(it.key());
        layout->addWidget(it.value(), block.row, block.column, 1, block.columnSpan);
        // Keeps the larger of the declared count and the rightmost column reached: with
        // blockColumns at 2, a block at column 1 that spans 2 makes it 3.
        columns = std::max(columns, block.column + block.columnSpan);
    }
    for (int column = 0; column < columns; ++column)
        layout->setColumnStretch(column, 1);
    layout->setRowStretch(layout->rowCount(), 1);
}

// Where every field has one width, the captions share one width too and the room left over
// goes to the right of the fields, so that the fields of blocks one above the other stand in
// one line.
void SettingForm::alignCaptions() {
    if (m_page.fieldWidth <= 0)
        return;
    for (QGridLayout* grid : std::as_const(m_grids))
        grid->setColumnStretch(grid->columnCount(), 1);
    // Measured over the labels of the whole form, not block by block: with captions 80 and 120
    // wide, both become at least 120.
    int widest = 0;
    for (QLabel* label : std::as_const(m_labels))
        widest = std::max(widest, label->sizeHint().width());
    for (QLabel* label : std::as_const(m_labels))
        label->setMinimumWidth(widest);
}

void SettingForm::chainFocus(QList<Entry> entries) {
    // In other orders the entries stay as the table lists them. The sort compares the column
    // before the row, so that Tab goes down one column before it starts the next: row 5 of column
    // 0 comes before row 0 of column 1. Entries with equal places keep the table's order.
    if (m_page.focusOrder == FocusOrder::BlockByBlock) {
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return std::tie(a.place.block, a.place.column, a.place.row) <
                   std::tie(b.place.block, b.place.column, b.place.row);
        });
    }
    for (const Entry& entry : std::as_const(entries))
        m_focusChain.append(focusWidgetsOf(entry.control));
}

} // namespace pages
