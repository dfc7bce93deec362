/*
 * Gathers the page tables into one shared list that holds their addresses, not copies.
 */
#include <pages/game_options/game_options_table.h>
#include <pages/gametypes/gametypes_table.h>
#include <pages/map_rotation/map_rotation_table.h>
#include <pages/network_options/network_options_table.h>
#include <pages/page_definitions.h>
#include <pages/server_info/server_info_table.h>
#include <pages/server_options/server_options_table.h>
#include <pages/weapons/weapons_table.h>

namespace pages {

const QList<const PageDefinition*>& pageDefinitions() {
    // The first call runs all seven page functions; later calls return the same list, so its
    // pointers can be compared and kept.
    static const QList<const PageDefinition*> definitions = {
        &serverInfoPage(), &serverOptionsPage(), &networkOptionsPage(), &gameOptionsPage(),
        &gametypesPage(),  &mapRotationPage(),   &weaponsPage(),
    };
    return definitions;
}

} // namespace pages
