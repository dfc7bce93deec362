#include "upcoming_pages.h"

namespace pages {

const QList<PageInfo>& upcomingPageInfos() {
    static const QList<PageInfo> infos = {
        {"TabSheet2", "Server Options", "• Server Options",
         "Server Options: Server Pure, Passwords, Logfiles, Clients configuration...",
         "Server Options"},
        {"TabSheet3", "Network Options", "• Network Options",
         "Network Options: Server IPs, Rates and Pings, downloads...", "Network Options"},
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
