#pragma once

#include <cfg/game_version.h>
#include <cfg/reading/findings/finding.h>
#include <QHash>
#include <QList>
#include <QSet>

namespace pages {
class SettingsPage;
}

namespace app {

// The findings of one control of a settings page: the setting whose row they stand on.
struct ControlFindings {
    int page = 0;    // in the pages' order
    QString control; // the setting's name: its field's, box's or choice group's
    QList<cfg::Finding> findings;
};

// What the check finds in the script that "Create!" would write from the pages now, by the
// control whose row each finding stands on; a finding about the whole script stands on the
// page of the row it names.
struct PageCheck {
    QList<ControlFindings> controls; // in the order of the script
    QHash<int, QList<cfg::Finding>> pages;

    // Whether a page holds any finding, and the strongest.
    std::optional<cfg::Finding::Severity> strongestOn(int page) const;
};

// Reads the pages' script as the game would, as a whole, under a game version, with the codes
// silenced for this run left out.
PageCheck checkPages(const QList<pages::SettingsPage*>& pages, cfg::GameVersion game,
                     const QSet<cfg::FindingKind>& silenced);

} // namespace app
