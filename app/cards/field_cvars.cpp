/*
 * Finds the cvar that a control on a settings page writes. The pages' tables are flattened once,
 * on the first question, into a map from object name to cvar, so a control is known by its object
 * name alone. cvarOf() climbs from the control to the nearest widget in that map, and
 * cvarWritten() then chooses between the plain and the numbered cvar by what the partner field
 * holds at that moment.
 */
#include <app/cards/field_cvars.h>
#include <cfg/overloaded.h>
#include <pages/common/settings_page.h>
#include <pages/page_definitions.h>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>

namespace app {
namespace {

struct Written {
    QString cvar;
    // While the field named here holds text, the row takes the numbered cvar instead.
    QString numberedBy = {};
    QString numberedCvar = {};
};

// A group's name and each of its buttons' names lead to the same cvar. Names share one map across
// the pages, so a name inserted again replaces the earlier entry.
void addSetting(QHash<QString, Written>& written, const cfg::Setting& setting) {
    std::visit(
        cfg::Overloaded{
            [&](const cfg::TextSetting& field) {
                written.insert(field.name, {field.cvar, field.numberedBy, field.numberedCvar()});
            },
            [&](const cfg::ChoiceGroup& group) {
                written.insert(group.name, {group.cvar});
                for (const cfg::ChoiceButton& button : group.buttons)
                    written.insert(button.name, {group.cvar});
            },
            [&](const cfg::CheckSetting& box) { written.insert(box.name, {box.cvar}); },
        },
        setting);
}

const QHash<QString, Written>& writtenByName() {
    static const QHash<QString, Written> written = [] {
        QHash<QString, Written> made;
        for (const pages::PageDefinition* page : pages::pageDefinitions()) {
            for (const cfg::Setting& setting : page->table)
                addSetting(made, setting);
            // A button that adds words to a field writes that field's cvar.
            for (const pages::ActionBox& box : page->actions) {
                for (const pages::PageAction& action : box.buttons) {
                    if (const auto* words = std::get_if<pages::AppendWords>(&action.effect)) {
                        // The page's own settings are already in the map at this point, so the
                        // button can copy its field's whole entry, numbering included. A field not
                        // found leaves the button without a cvar.
                        if (made.contains(words->field))
                            made.insert(action.name, made.value(words->field));
                    }
                }
            }
        }
        return made;
    }();
    return written;
}

bool holdsText(const QWidget* field) {
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return !line->text().isEmpty();
    if (const auto* list = qobject_cast<const QComboBox*>(field))
        return !list->currentText().isEmpty();
    return false;
}

QString cvarWritten(const QWidget* control, const Written& written) {
    if (!written.numberedBy.isEmpty()) {
        // The partner is looked for by object name in the whole window. When it is missing or
        // empty, the plain cvar stands.
        const auto* partner = control->window()->findChild<QWidget*>(written.numberedBy);
        if (partner && holdsText(partner))
            return written.numberedCvar;
    }
    return written.cvar;
}

bool isOnASettingsPage(const QWidget* control) {
    for (const QWidget* widget = control; widget; widget = widget->parentWidget()) {
        if (qobject_cast<const pages::SettingsPage*>(widget))
            return true;
    }
    return false;
}

} // namespace

QString FieldCvars::cvarOf(const QWidget* control) {
    if (!control || !isOnASettingsPage(control))
        return {};
    const QHash<QString, Written>& written = writtenByName();
    // The innermost known widget wins: the line edit inside a drop-down list is passed over for
    // the list. The climb ends at the page, so nothing around it can answer.
    for (const QWidget* widget = control; widget && !widget->isWindow();
         widget = widget->parentWidget()) {
        if (qobject_cast<const pages::SettingsPage*>(widget))
            break;
        const auto* label = qobject_cast<const QLabel*>(widget);
        // A caption label is looked up as its buddy, and the buddy is also what cvarWritten()
        // starts from.
        const QWidget* named = label && label->buddy() ? label->buddy() : widget;
        const auto found = written.constFind(named->objectName());
        if (found != written.cend())
            return cvarWritten(named, *found);
    }
    return {};
}

} // namespace app
