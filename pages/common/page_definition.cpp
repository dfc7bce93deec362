/*
 * Answers for a page from its definition: the values it starts with, the rows it writes, and the
 * names and descriptions of its controls. Nothing is kept between calls, and writeSection() takes
 * the current values from its caller. The gate stands outside the table, so the methods that need
 * it handle it on its own.
 */
#include <cfg/overloaded.h>
#include <cfg/settings/setting_values.h>
#include <cfg/writing/row_writer.h>
#include <pages/common/page_definition.h>

namespace pages {

QString Block::spokenName() const {
    if (!name.isEmpty())
        return name;
    QString spoken = title;
    // Only a mark in first place goes, and the space after it is trimmed below: "» Voting" is
    // spoken as "Voting".
    if (spoken.startsWith(u'»'))
        spoken.remove(0, 1);
    return spoken.trimmed();
}

QString AppendWords::appliedTo(const QString& text) const {
    // An empty field takes the words with no space before them; "a" and "a " both become "a b"
    // when "b" is added.
    if (text.isEmpty() || text.endsWith(u' '))
        return text + words;
    return text + u' ' + words;
}

cfg::MemorySettingValues PageDefinition::initialValues() const {
    cfg::MemorySettingValues values(table);
    // Set under the same name that writeSection() asks for.
    if (gate)
        values.setChecked(gate->name, gate->initial);
    return values;
}

void PageDefinition::writeSection(const cfg::SettingValues& values, cfg::CfgText& out) const {
    // A cleared gate keeps back the whole section; a page without a gate always writes.
    if (gate && !values.isChecked(gate->name))
        return;
    cfg::writeRows(table, values, out);
}

QStringList PageDefinition::controlNames() const {
    QStringList names;
    for (const cfg::Setting& setting : table) {
        std::visit(cfg::Overloaded{
                       [&](const cfg::TextSetting& s) { names.append(s.name); },
                       [&](const cfg::ChoiceGroup& g) {
                           // The group's own name is left out: its buttons are the controls.
                           for (const cfg::ChoiceButton& button : g.buttons)
                               names.append(button.name);
                       },
                       [&](const cfg::CheckSetting& c) { names.append(c.name); },
                   },
                   setting);
    }
    for (const ActionBox& box : actions) {
        for (const PageAction& action : box.buttons)
            names.append(action.name);
    }
    if (gate)
        names.append(gate->name);
    return names;
}

namespace {

// A choice group's hint stands on its label and its buttons, not on the group itself.
QString shownHintOf(const cfg::SettingTable& table, const QString& control) {
    for (const cfg::Setting& setting : table) {
        const auto* text = std::get_if<cfg::TextSetting>(&setting);
        if (text && text->name == control)
            return text->hint;
    }
    // An empty hint lets descriptionOf() fall back on the spoken one.
    return {};
}

} // namespace

Description PageDefinition::descriptionOf(const QString& control) const {
    return descriptionOf(control, shownHintOf(table, control));
}

Description PageDefinition::descriptionOf(const QString& control, const QString& shownHint) const {
    Description description{.hint = shownHint};
    // A shown hint wins over any spoken hint; of several spoken hints for one control, the last
    // one stands.
    if (description.hint.isEmpty()) {
        for (const SpokenHint& spoken : spokenHints) {
            if (spoken.setting == control)
                description.hint = spoken.text;
        }
    }
    for (const Note& note : notes) {
        if (note.warnsOf.contains(control))
            description.warnings.append(note.text);
    }
    return description;
}

} // namespace pages
