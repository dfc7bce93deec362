/*
 * Turns settings into a flat list of "name=value" strings. Both entry points go through stateOf(),
 * which walks the page definitions in their order, so two lists line up entry by entry and can be
 * compared directly.
 */
#include <app/editor/settings_state.h>
#include <cfg/overloaded.h>
#include <pages/common/widget_setting_values.h>
#include <pages/page_definitions.h>
#include <QHash>
#include <QWidget>

namespace app {
namespace {

using Controls = QHash<QString, QWidget*>;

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
                    // Each button of a group has its own entry, so changing the choice from one
                    // button to another alters two entries.
                    for (const cfg::ChoiceButton& button : g.buttons)
                        state << checked(button.name);
                },
                [&](const cfg::CheckSetting& c) { state << checked(c.name); },
            },
            setting);
    }
    if (page.gate)
        state << checked(page.gate->name);
}

// Every page's values, from its controls where they are made.
QStringList stateOf(const Controls& controls) {
    QStringList state;
    const pages::WidgetSettingValues shown(controls);
    for (const pages::PageDefinition* page : pages::pageDefinitions()) {
        // The first control stands for the whole page: if it is found, all values are read from
        // the controls. A page without controls takes its initial values.
        const QStringList names = page->controlNames();
        if (!names.isEmpty() && controls.contains(names.first()))
            appendValues(*page, shown, state);
        else
            appendValues(*page, page->initialValues(), state);
    }
    return state;
}

} // namespace

QStringList SettingsState::of(const QWidget& window) {
    Controls controls;
    // The search goes through all levels below the window. Of two widgets with one name, the later
    // found replaces the earlier.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty())
            controls.insert(widget->objectName(), widget);
    }
    return stateOf(controls);
}

QStringList SettingsState::initial() {
    // With no controls to find, every page falls to its initial values.
    return stateOf({});
}

} // namespace app
