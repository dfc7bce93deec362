/*
 * Works out the values a config gives one page, without touching its controls. takenValues starts
 * from the page's initial values, lets the gate decide whether the config concerns the page, and
 * then goes through the settings by kind. A missing row means something different for each kind: a
 * text is emptied, a choice moves to its button without a value, and a check box stays as it was.
 */
#include <algorithm>
#include <cfg/overloaded.h>
#include <cfg/taking/last_rows.h>
#include <cfg/taking/script_number.h>
#include <pages/taking/taken_values.h>

namespace pages {
namespace {

using cfg::CheckSetting;
using cfg::ChoiceGroup;
using cfg::LastRows;
using cfg::MemorySettingValues;
using cfg::ReadCommand;
using cfg::TextSetting;

// The first field of a pair takes the numbered row when there is one.
const ReadCommand* rowOf(const TextSetting& setting, const LastRows& rows) {
    if (!setting.numberedBy.isEmpty()) {
        if (const ReadCommand* numbered = rows.lastOf(setting.numberedCvar()))
            return numbered;
    }
    return rows.lastOf(setting.cvar);
}

void takeText(const TextSetting& setting, const LastRows& rows, MemorySettingValues& values) {
    const ReadCommand* row = rowOf(setting, rows);
    // Without a row the text is cleared, not left at its initial value, which would otherwise be
    // written as a row the config never had.
    values.setText(setting.name, row ? textTakenFrom(setting, row->value) : QString());
}

void takeChoice(const ChoiceGroup& group, const LastRows& rows, MemorySettingValues& values) {
    const ReadCommand* row = rows.lastOf(group.cvar);
    // For Logsync, a row with "1" picks rbLogW, and no row picks the button that has no value.
    const auto writesIt = [&](const cfg::ChoiceButton& button) {
        return row ? button.value == row->value : !button.value;
    };
    auto chosen = std::find_if(group.buttons.begin(), group.buttons.end(), writesIt);
    // A value that no button has, such as g_logSync "2", falls back to the button without one. If
    // the group has no such button either, its initial choice stays.
    if (chosen == group.buttons.end()) {
        chosen = std::find_if(group.buttons.begin(), group.buttons.end(),
                              [](const cfg::ChoiceButton& button) { return !button.value; });
    }
    if (chosen != group.buttons.end())
        values.select(chosen->name);
}

// A box with no row keeps its start.
void takeCheck(const CheckSetting& setting, const LastRows& rows, MemorySettingValues& values) {
    // Whatever does not read as zero ticks the box, so the row written later may differ from the
    // config's text.
    if (const ReadCommand* row = rows.lastOf(setting.cvar))
        values.setChecked(setting.name, !cfg::scriptReadsAsZero(row->value));
}

// Texts go through rowOf so that a numbered row counts too; a config with just `_Admin1` would
// otherwise leave the gate shut.
bool holdsAnyRowOf(const PageDefinition& page, const LastRows& rows) {
    return std::any_of(page.table.begin(), page.table.end(), [&](const cfg::Setting& setting) {
        return std::visit(cfg::Overloaded{
                              [&](const TextSetting& s) { return rowOf(s, rows) != nullptr; },
                              [&](const auto& s) { return rows.lastOf(s.cvar) != nullptr; },
                          },
                          setting);
    });
}

} // namespace

// Undoes the space that writing adds: "a b " becomes "a b", while a text ending in two spaces, or
// a single space alone, is kept as it is.
QString textTakenFrom(const TextSetting& setting, const QString& value) {
    // The row adds its space only to a text that ends in something else.
    const bool added = setting.endsInSpace && value.size() >= 2 && value.endsWith(u' ') &&
                       value.at(value.size() - 2) != u' ';
    return added ? value.chopped(1) : value;
}

cfg::MemorySettingValues takenValues(const PageDefinition& page, const LastRows& rows) {
    MemorySettingValues values = page.initialValues();
    if (page.gate) {
        const bool open = holdsAnyRowOf(page, rows);
        values.setChecked(page.gate->name, open);
        // Behind a closed gate the settings keep their initial values instead of being cleared, so
        // those are what the user finds on opening it by hand.
        if (!open)
            return values;
    }
    for (const cfg::Setting& setting : page.table) {
        std::visit(cfg::Overloaded{
                       [&](const TextSetting& s) { takeText(s, rows, values); },
                       [&](const ChoiceGroup& g) { takeChoice(g, rows, values); },
                       [&](const CheckSetting& c) { takeCheck(c, rows, values); },
                   },
                   setting);
    }
    return values;
}

} // namespace pages
