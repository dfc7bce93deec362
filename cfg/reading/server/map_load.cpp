/*
 * Plays the cvar side of a map load on the store and reports where a config's value does not
 * survive it. A cvar the store lacks is registered with its default; one already there takes the
 * game's type and flags, then either falls back to the game's value or has its own converted and
 * clamped. The two cvars the scripts set come last, so they find whatever the config or the
 * registration left.
 */
#include <algorithm>
#include <cfg/reading/findings/finding_placement.h>
#include <cfg/reading/findings/spoken.h>
#include <cfg/reading/server/cvar_store.h>
#include <cfg/reading/server/cvar_values.h>
#include <cfg/reading/server/engine_limits.h>
#include <cfg/reading/server/engine_numbers.h>
#include <cfg/reading/server/game_cvars.h>
#include <cfg/reading/server/map_load.h>
#include <cmath>

namespace cfg {
namespace {

using namespace Qt::StringLiterals;

// A read-only cvar, or a cheat-protected one while cheats are off, takes the game's own value.
void resetToOwnValue(StoredCvar& cvar, const CvarFacts& registered, FindingPlacement& place) {
    // Compared after conversion, so a config that set the very value the game would use gets no
    // finding.
    const QByteArray made = cvar.value;
    cvar.value = CvarValues::converted(registered.type, registered.defaultValue);
    if (cvar.value != made)
        place.onValue(cvar.origin, {FindingKind::ResetAtMapLoad,
                                    {{"value"_L1, CvarValues::spoken(cvar.type, cvar.value)},
                                     {"name"_L1, Spoken::text(cvar.name)}}});
}

// The text the config gave is converted to the cvar's type and put into its range.
void convertAndClamp(StoredCvar& cvar, const CvarFacts& registered, FindingPlacement& place) {
    // The view below points into this copy, which keeps the bytes alive once cvar.value is
    // replaced.
    const QByteArray made = cvar.value;
    const QByteArrayView cut =
        QByteArrayView(made).first(qMin(made.size(), limits::kLongestShownValue));
    cvar.value = CvarValues::converted(registered.type, cut);
    // "" read as 0 changes nothing where the game's own value is 0.
    const bool unchangedEmpty =
        cut.isEmpty() &&
        cvar.value == CvarValues::converted(registered.type, registered.defaultValue);
    // Judged before clamping, so one value can get both findings: "100abc" for an Int of 1 to 64
    // is reported as read as 100, then as clamped to 64.
    if (std::optional<Verdict> verdict =
            CvarValues::readOtherwise(registered.type, cut, cvar.value);
        verdict && !unchangedEmpty)
        place.onValue(cvar.origin, std::move(*verdict));
    // Taken from the text rather than from the converted value, which is rounded to six digits:
    // 64.00001 shows as "64" but lies above a top of 64.
    const double number = CvarValues::numberOf(registered.type, cut);
    if (!CvarValues::outside(registered, number))
        return;
    // std::clamp would hand NaN back unchanged, so it is sent to the low end.
    const double clamped =
        std::isnan(number) ? registered.low : std::clamp(number, registered.low, registered.high);
    cvar.value = CvarValues::converted(registered.type, EngineNumbers::shown(clamped));
    place.onValue(cvar.origin, {FindingKind::ClampedAtMapLoad,
                                {{"value"_L1, Spoken::text(cvar.value)},
                                 {"name"_L1, Spoken::text(cvar.name)},
                                 {"range"_L1, CvarValues::rangeOf(registered)}}});
}

} // namespace

void MapLoad::registerGameCvars(const GameCvars& game, CvarStore& cvars, FindingPlacement& place) {
    for (const GameCvars::Cvar& own : game.atMapLoad()) {
        // Looked up anew for each cvar, because registering one may move the store's entries.
        StoredCvar* cvar = cvars.find(*own.name);
        if (!cvar) {
            cvars.registerCvar(own);
            continue;
        }
        const CvarFacts& registered = *own.facts;
        cvar->registered = &registered;
        // The type must be set before either helper runs, as the reset words its finding by
        // cvar.type. Flags are added to those the cvar already has.
        cvar->type = registered.type;
        cvar->flags |= registered.flags;
        // Read-only wins whatever sv_cheats says; cheat protection counts only while cheats are
        // off.
        const bool protectedNow = (registered.flags & DvarFlag::ReadOnly) ||
                                  ((registered.flags & DvarFlag::Cheat) && cvars.cheatsOff());
        if (protectedNow)
            resetToOwnValue(*cvar, registered, place);
        else
            convertAndClamp(*cvar, registered, place);
    }
    for (const QByteArray& name : {"scr_friendlyfire"_ba, "scr_killcam"_ba}) {
        StoredCvar* cvar = cvars.find(name);
        if (!cvar) {
            StoredCvar made;
            made.name = name;
            // Used when neither the config nor the game made the cvar; a value already there is
            // kept, and just the flag is added.
            made.value = name == "scr_killcam" ? "1" : "0";
            cvar = cvars.add(std::move(made));
        }
        cvar->flags |= DvarFlag::ServerInfoNoUpdate;
    }
}

} // namespace cfg
