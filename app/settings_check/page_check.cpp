/*
 * Generates the script from the settings pages, reads it back as a config and sorts the findings
 * by where they belong. The generated text remembers which setting each line came from, and that
 * name leads to a control and its page. Findings about the whole script are kept by page instead,
 * and strongestOn() weighs both groups together.
 */
#include <app/settings_check/page_check.h>
#include <cfg/reading/config_reader.h>
#include <cfg/writing/cfg_generator.h>
#include <pages/common/settings_page.h>
#include <pages/common/table_page.h>

namespace app {
namespace {

// Said of the script as a whole rather than of the row they stand on.
bool aboutTheWholeScript(cfg::FindingKind kind) {
    return kind == cfg::FindingKind::ServerInfoPushesOut || kind == cfg::FindingKind::FileTooLarge;
}

// The page whose table holds each setting, by the setting's name.
QHash<QString, int> pagesOfSettings(const QList<pages::SettingsPage*>& pages) {
    QHash<QString, int> pageOf;
    for (int page = 0; page < pages.size(); ++page) {
        const auto* table = qobject_cast<const pages::TablePage*>(pages[page]);
        if (!table)
            continue;
        for (const cfg::Setting& setting : table->definition().table)
            pageOf.insert(std::visit([](const auto& s) { return s.name; }, setting), page);
    }
    return pageOf;
}

} // namespace

std::optional<cfg::Finding::Severity> PageCheck::strongestOn(int page) const {
    std::optional<cfg::Finding::Severity> strongest;
    const auto weigh = [&](const cfg::Finding& finding) {
        // The first finding sets the result and after that only an error replaces it, so an error
        // is kept wherever it comes in the order. A page without findings leaves it empty.
        if (!strongest || finding.severity() == cfg::Finding::Severity::Error)
            strongest = finding.severity();
    };
    for (const ControlFindings& control : controls) {
        if (control.page == page)
            std::for_each(control.findings.cbegin(), control.findings.cend(), weigh);
    }
    for (const cfg::Finding& finding : pages.value(page))
        weigh(finding);
    return strongest;
}

PageCheck checkPages(const QList<pages::SettingsPage*>& pages, cfg::GameVersion game,
                     const QSet<cfg::FindingKind>& silenced) {
    const QList<const cfg::CfgSection*> sections(pages.cbegin(), pages.cend());
    const cfg::CfgText script = cfg::CfgGenerator(sections).generate(cfg::SectionHeaders::Off);
    // Joining and reading use the same line end, which keeps the reader's line numbers in step
    // with script.sources().
    const cfg::ConfigReading reading = cfg::ConfigReader::read(
        script.joined(u"\n"), u'\n',
        {.game = game, .keep = cfg::ConfigReader::Keep::FindingsOnly, .silenced = silenced});
    const QHash<QString, int> pageOf = pagesOfSettings(pages);
    PageCheck check;
    for (const cfg::Finding& finding : reading.findings) {
        const QString source = script.sources().value(finding.line);
        if (source.isEmpty())
            continue;
        const int page = pageOf.value(source);
        if (aboutTheWholeScript(finding.kind)) {
            check.pages[page].append(finding);
        } else if (!check.controls.isEmpty() && check.controls.back().control == source) {
            // Only the last entry is compared, so findings share an entry when they follow one
            // another: sources a, a, b make two entries, and a, b, a make three.
            check.controls.back().findings.append(finding);
        } else {
            check.controls.append({page, source, {finding}});
        }
    }
    return check;
}

} // namespace app
