/*
 * Finds the server info keys that do not fit and tells of them on rows of the config. Flagged
 * cvars become keys, ServerInfoString::build() orders them and marks those kept, and a last pass
 * sorts the dropped ones by who set them.
 */
#include <cfg/reading/findings/finding_placement.h>
#include <cfg/reading/findings/spoken.h>
#include <cfg/reading/server/cvar_store.h>
#include <cfg/reading/server/server_info_check.h>
#include <cfg/reading/server/server_info_string.h>

namespace cfg {

using namespace Qt::StringLiterals;

void ServerInfoCheck::run(const CvarStore& cvars, const QByteArray& mapName,
                          FindingPlacement& place) {
    const QList<StoredCvar>& all = cvars.all();
    QList<InfoKey> keys;
    for (int i = 0; i < all.size(); ++i) {
        const StoredCvar& cvar = all[i];
        // The index goes along as the owner because build() reorders and removes keys. The key
        // mapname is measured with the map passed in, not with its stored value.
        if (cvar.flags & (DvarFlag::ServerInfo | DvarFlag::ServerInfoNoUpdate))
            keys.append(
                {cvar.name, CvarStore::lower(cvar.name) == "mapname" ? mapName : cvar.value, i});
    }
    ServerInfoString::build(keys);
    QList<QByteArray> droppedOwn;
    // Points into keys, so the list must not change once this is set.
    const InfoKey* largest = nullptr;
    for (const InfoKey& key : std::as_const(keys)) {
        const CvarOrigin& origin = all[key.owner].origin;
        if (key.kept && origin.fromConfig() && (!largest || key.pairSize > largest->pairSize))
            largest = &key;
        if (key.kept)
            continue;
        if (!origin.fromConfig()) {
            droppedOwn.append(key.name);
            continue;
        }
        place.onName(origin, {FindingKind::ServerInfoFull, {{"key"_L1, Spoken::text(key.name)}}});
    }
    // With no kept key from the config there is no row to tell it on, and the game's dropped keys
    // go untold.
    if (!droppedOwn.isEmpty() && largest)
        place.onName(all[largest->owner].origin,
                     {FindingKind::ServerInfoPushesOut, {{"keys"_L1, Spoken::list(droppedOwn)}}});
}

} // namespace cfg
