/*
 * Flattens the settings into "name=value" strings, so that two states can be compared as plain
 * lists. Both of() and initial() build their entries with appendValues(); since the comparison
 * depends on order, they must go through the pages in the same order.
 */
#include <app/workflow/settings_state.h>
#include <cfg/overloaded.h>
#include <pages/common/table_page.h>
#include <pages/page_definitions.h>

namespace app {
namespace {

void appendValues(const pages::PageDefinition& page, const cfg::SettingValues& values,
                  QStringList& state) {
    const auto checked = [&](const QString& name) {
        return name + (values.isChecked(name) ? QStringLiteral("=1") : QStringLiteral("=0"));
    };
    for (const cfg::Setting& setting : page.table) {
        std::visit(
            cfg::Overloaded{
                [&](const cfg::TextSetting& s) { state << s.name + u'=' + values.text(s.name); },
                [&](const cfg::ChoiceGroup& g) {
                    // Each button has an entry of its own: moving the choice from A to B turns
                    // "A=1", "B=0" into "A=0", "B=1".
                    for (const cfg::ChoiceButton& button : g.buttons)
                        state << checked(button.name);
                },
                [&](const cfg::CheckSetting& c) { state << checked(c.name); },
            },
            setting);
    }
    // The gate is held apart from the table, so the loop above does not reach it.
    if (page.gate)
        state << checked(page.gate->name);
}

} // namespace

QStringList SettingsState::of(const QList<pages::SettingsPage*>& pages) {
    QStringList state;
    for (const pages::TablePage* page : pages::tablePages(pages)) {
        page->readValues([&](const cfg::SettingValues& values) {
            appendValues(page->definition(), values, state);
        });
    }
    return state;
}

// Works from the page definitions alone and needs no page to exist.
QStringList SettingsState::initial() {
    QStringList state;
    for (const pages::PageDefinition* page : pages::pageDefinitions())
        appendValues(*page, page->initialValues(), state);
    return state;
}

} // namespace app
