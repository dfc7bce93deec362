#include "page_definitions.h"

#include "game_options/game_options_table.h"
#include "gametypes/gametypes_table.h"
#include "map_rotation/map_rotation_table.h"
#include "network_options/network_options_table.h"
#include "server_info/server_info_table.h"
#include "server_options/server_options_table.h"
#include "weapons/weapons_table.h"

namespace pages {

const QList<const PageDefinition*>& pageDefinitions() {
    static const QList<const PageDefinition*> definitions = {
        &serverInfoPage(), &serverOptionsPage(), &networkOptionsPage(), &gameOptionsPage(),
        &gametypesPage(),  &mapRotationPage(),   &weaponsPage(),
    };
    return definitions;
}

} // namespace pages
