/*
 * Keeps a page's state in two containers: texts by field name, and one set of checked names that
 * choice buttons and check boxes share. The table is kept by reference because select() walks it
 * again, so it must outlive this object.
 */
#include <algorithm>
#include <cfg/overloaded.h>
#include <cfg/settings/memory_setting_values.h>

namespace cfg {

MemorySettingValues::MemorySettingValues(const SettingTable& table)
    : m_table(table) {
    for (const Setting& setting : table) {
        std::visit(Overloaded{
                       [this](const TextSetting& s) { m_texts.insert(s.name, s.initial); },
                       [this](const ChoiceGroup& g) { m_checked.insert(g.initial); },
                       [this](const CheckSetting& c) { setChecked(c.name, c.initial); },
                   },
                   setting);
    }
}

// A name that belongs to no group changes nothing. Choice buttons must be switched here, since
// setChecked() would leave the others of the group checked.
void MemorySettingValues::select(const QString& buttonName) {
    for (const Setting& setting : m_table) {
        const auto* group = std::get_if<ChoiceGroup>(&setting);
        if (!group)
            continue;
        const bool inGroup =
            std::any_of(group->buttons.begin(), group->buttons.end(),
                        [&](const ChoiceButton& b) { return b.name == buttonName; });
        if (!inGroup)
            continue;
        // Clears the whole group, the new button included, so the insert has to come afterwards.
        for (const ChoiceButton& button : group->buttons)
            m_checked.remove(button.name);
        m_checked.insert(buttonName);
    }
}

void MemorySettingValues::setChecked(const QString& name, bool checked) {
    if (checked)
        m_checked.insert(name);
    else
        m_checked.remove(name);
}

} // namespace cfg
