/*
 * Walks a table in order and appends the rows that the current values yield. A text field gives a
 * row unless it is empty, a choice group gives one at most, and a check box always gives one. Each
 * row is appended together with the name of the setting or group it came from.
 */
#include <cfg/cfg_text.h>
#include <cfg/overloaded.h>
#include <cfg/settings/setting_values.h>
#include <cfg/writing/row_writer.h>

namespace cfg {
namespace {

// Looks at the other field's text at the time of writing: while that holds text, _Email becomes
// _Email1.
QString cvarOf(const TextSetting& setting, const SettingValues& values) {
    const bool numbered =
        !setting.numberedBy.isEmpty() && !values.text(setting.numberedBy).isEmpty();
    return numbered ? setting.numberedCvar() : setting.cvar;
}

void writeText(const TextSetting& setting, const SettingValues& values, CfgText& out) {
    QString value = values.text(setting.name);
    if (value.isEmpty())
        return;
    // Comes after the empty check, so an empty field is not turned into a lone space and written.
    // "a b" becomes "a b ".
    if (setting.endsInSpace && !value.endsWith(u' '))
        value += u' ';
    out.append(
        SettingRow{.keyword = setting.keyword, .cvar = cvarOf(setting, values), .value = value},
        setting.name);
}

void writeChoice(const ChoiceGroup& group, const SettingValues& values, CfgText& out) {
    for (const ChoiceButton& button : group.buttons) {
        if (!values.isChecked(button.name))
            continue;
        // "Do not add" has no row, so nothing is appended for it. Returning after the first row
        // keeps a group from writing its cvar twice.
        if (std::optional<SettingRow> row = group.rowOf(button)) {
            out.append(*row, group.name);
            return;
        }
    }
}

void writeCheck(const CheckSetting& setting, const SettingValues& values, CfgText& out) {
    out.append(setting.rowFor(values.isChecked(setting.name)), setting.name);
}

} // namespace

void writeRows(const SettingTable& table, const SettingValues& values, CfgText& out) {
    for (const Setting& setting : table) {
        std::visit(Overloaded{
                       [&](const TextSetting& s) { writeText(s, values, out); },
                       [&](const ChoiceGroup& g) { writeChoice(g, values, out); },
                       [&](const CheckSetting& c) { writeCheck(c, values, out); },
                   },
                   setting);
    }
}

} // namespace cfg
