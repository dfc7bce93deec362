#pragma once

#include <cfg/writing/setting_row.h>
#include <optional>
#include <QList>
#include <QString>
#include <QStringList>
#include <variant>

// The three kinds of setting that a page is made of, each described once: how it looks on its
// page and which row it yields.
namespace cfg {

inline const QString kSet = QStringLiteral("set");
inline const QString kSets = QStringLiteral("sets");
inline const QString kDoNotAddCaption = QStringLiteral("Do not add");
inline const QString kDoNotAddHint = QStringLiteral("Do not add this cvar/command to the cfg.");

// Where a control stands on its page: a block of the page (a column of settings, or a titled
// box), a row within that block and, in a block of several columns of fields, the column.
struct Place {
    int block = 0;
    int row = 0;
    int column = 0;
};

// Where a radio button stands within its group's panel.
struct Cell {
    int column = 0;
    int row = 0;
};

// A one-line field. It yields its row whenever it holds any text, a lone space included.
struct TextSetting {
    QString name;
    QString caption;
    QString keyword = kSet;
    QString cvar;
    Place place;
    QString hint; // the label's and the field's; empty for none
    QString initial = {};
    QStringList entries = {}; // ready-made values of a drop-down list; none for a plain field
    bool masked = false;
    // One of a pair: while the field named here holds text, this row's cvar takes a "1".
    QString numberedBy = {};
    // The game reads a list of words only up to the last space: a text that does not end in
    // one gets one added, so that its last word counts too.
    bool endsInSpace = false;

    // The cvar that the row takes while the field named by `numberedBy` holds text.
    QString numberedCvar() const { return cvar + u'1'; }
};

struct ChoiceButton {
    QString name;
    QString caption;
    std::optional<QString> value;     // none: "Do not add", which yields no row
    std::optional<Cell> cell = {};    // within the group's panel; none: next in one line
    std::optional<QString> hint = {}; // none: the group's first sentence and this value
};

// Radio buttons of which exactly one is selected; each stands for a fixed row, "Do not add"
// for none.
struct ChoiceGroup {
    QString name; // the group's panel
    QString caption;
    QString cvar;
    Place place;
    QString hint; // the label's
    QList<ChoiceButton> buttons;
    QString initial; // the button selected at start
    QString keyword = kSet;

    // None for "Do not add".
    std::optional<SettingRow> rowOf(const ChoiceButton& button) const;
    QString hintOf(const ChoiceButton& button) const;
};

// A check box with a fixed "1" row and a fixed "0" row; it always yields one of them.
struct CheckSetting {
    QString name;
    QString caption;
    QString cvar;
    Place place;
    bool initial = true;
    QString keyword = kSet;

    SettingRow rowFor(bool checked) const;
};

using Setting = std::variant<TextSetting, ChoiceGroup, CheckSetting>;
using SettingTable = QList<Setting>;

ChoiceButton doNotAddButton(const QString& name, std::optional<Cell> cell = {});

// The common group: "Yes" writes 1, "No" writes 0, "Do not add" nothing. The group takes the
// name of its "Yes" button without the "Y".
enum class YesNo { Yes, No, DoNotAdd };
struct YesNoNames {
    QString yes;
    QString no;
    QString doNotAdd;
};
ChoiceGroup yesNoGroup(const QString& caption, const QString& cvar, Place place,
                       const QString& hint, const YesNoNames& names, YesNo initial);

} // namespace cfg
