/*
 * Builds a fixed list of page descriptions, one entry per tab, on the first call and hands out
 * that same list on later calls.
 */
#include "upcoming_pages.h"

namespace pages {

const QList<PageInfo>& upcomingPageInfos() {
    // The list lives until the program ends, so callers may keep the reference.
    static const QList<PageInfo> infos = {
        {"TabSheet4", "Game Options", "• Game Options",
         "Game Options: Default gametype, Votes, Friendly Fire, Killcam...", "Game Options"},
        {"TabSheet5", "Gametypes", "• Gametypes Configuration",
         "Gametypes Configuration: Configure the times and info for each gametype.", "Gametypes"},
        {"TabSheet6", "Map Rotation", "• Map Rotation",
         "Map Rotation: Default rotation of maps and gametypes", "Map Rotation"},
        {"TabSheet7", "Weapons", "• Allowed Weapons",
         "Allowed Weapons: Allow/Disallow the use of some weapons...", "Weapons"},
    };
    return infos;
}

} // namespace pages
