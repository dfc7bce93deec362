#pragma once

#include <cfg/settings/memory_setting_values.h>
#include <cfg/settings/setting_table.h>
#include <optional>
#include <pages/common/description.h>
#include <pages/common/look.h>
#include <pages/common/page_info.h>
#include <variant>

namespace cfg {
class CfgText;
class SettingValues;
} // namespace cfg

namespace pages {

// A box of settings: the settings whose place names it, under a title strip when it has a
// title. A page without blocks of its own shows each block as an untitled beige column, with
// a bar between neighbours.
struct Block {
    enum class Body { Beige, Plain };
    enum class Captions { Left, Above };

    QString title = {};
    QString hint = {};
    QString name = {}; // what screen readers call the block; none: its title without the mark
    int row = 0;       // where the block stands in the page's grid of blocks
    int column = 0;
    int columnSpan = 1;
    Body body = Body::Beige;
    Captions captions = Captions::Left;

    QString spokenName() const;
};

// A button that adds its words to the end of a field. Where the field's text ends in anything
// but a space, one space comes first, so that the words are never glued to the last one.
struct AppendWords {
    QString field;
    QString words;

    QString appliedTo(const QString& text) const;
};

// A button that ticks, or clears, every check setting of its page.
struct SetAllChecks {
    bool checked;
};

struct PageAction {
    QString name;
    QString caption;
    std::variant<AppendWords, SetAllChecks> effect;
};

// Buttons of a page, in rows, inside a group box when it has a title.
struct ActionBox {
    QString title = {};
    int perRow = 0; // none: one row
    QList<PageAction> buttons;
};

// A line of text on the page that holds no value. A note that warns of controls is part of their
// descriptions, so that a screen reader, which reads a control and not the page around it, says
// it too.
struct Note {
    QString text;
    QString hint;
    std::optional<Look> look = {};
    QStringList warnsOf = {}; // the controls, by name
};

// Words that screen readers read as the description of a setting that shows no hint.
struct SpokenHint {
    QString setting;
    QString text;
};

// A control that is shown and never changes, is never read and writes nothing.
struct Decoration {
    QString name;
    QString caption;
    cfg::Place place;
};

// A check box that decides whether the page writes its rows at all; it writes none itself.
struct Gate {
    QString name;
    QString caption;
    bool initial = true;
};

// A look that one setting's caption label takes.
struct CaptionLook {
    QString setting;
    Look look;
};

// The parts of a page under its header strip, top to bottom.
enum class Part { Settings, Notes, Actions, Gate };

// Keyboard focus runs through the settings in the table's order, or down each block in turn.
enum class FocusOrder { Table, BlockByBlock };

// Everything a settings page is: its tab and strip, its settings in the order their rows are
// written, and how they are laid out. Focus runs through the settings, then the action buttons,
// then the gate.
struct PageDefinition {
    PageInfo info;
    cfg::SettingTable table;
    QList<SpokenHint> spokenHints = {};
    QList<Block> blocks = {};
    int blockColumns = 0; // columns of the grid of blocks; none: as many as the blocks use
    QList<Decoration> decorations = {};
    QList<ActionBox> actions = {};
    QList<Note> notes = {};
    std::optional<Gate> gate = {};
    QList<Part> parts = {Part::Settings, Part::Notes, Part::Actions, Part::Gate};
    FocusOrder focusOrder = FocusOrder::Table;
    QList<CaptionLook> captionLooks = {};
    int settingsWidth = 0;  // none: the page's width
    int settingsHeight = 0; // none: what the settings need
    int fieldWidth = 0;     // one width for every field; none: as wide as the block allows
    int rowPitch = 0;       // from one field's top to the next; none: the usual spacing

    // Every control as the page starts, the gate included.
    cfg::MemorySettingValues initialValues() const;

    // Appends the page's rows for the settings as they stand.
    void writeSection(const cfg::SettingValues& values, cfg::CfgText& out) const;

    // The names of every control that the page's rows and buttons read or change.
    QStringList controlNames() const;

    // What screen readers read of a control after its name: the hint it shows, or its spoken
    // hint where it shows none, then the notes that warn of it.
    Description descriptionOf(const QString& control, const QString& shownHint) const;
    // The same, for a control of the table: a text field shows its hint, a choice group none.
    Description descriptionOf(const QString& control) const;
};

} // namespace pages
