/*
 * Reads the map rotation that would run next, tells of the words in it that go wrong, and returns
 * the map name that the server info is measured with. run() picks the rotation cvar, and a
 * RotationReading goes through its words in keyword and value pairs, gathering the maps and the
 * leading gametype, which run() then sets against g_gametype. Findings are placed only on cvars
 * whose origin is the config. mapOfOtherVersion() uses none of that state, so a map command can be
 * judged by the same test.
 */
#include <cfg/reading/findings/finding_placement.h>
#include <cfg/reading/findings/spoken.h>
#include <cfg/reading/server/cvar_store.h>
#include <cfg/reading/server/engine_commands.h>
#include <cfg/reading/server/engine_limits.h>
#include <cfg/reading/server/rotation_check.h>
#include <cfg/reading/server/rotation_words.h>
#include <cfg/reading/text/tolvane_comments.h>

namespace cfg {
namespace {

using namespace Qt::StringLiterals;

const QByteArray kDefaultMap = "mp_trainstation";

// A map or gametype name as a map load takes it.
QByteArray asLoaded(const QByteArray& name) {
    // The cut comes before the compare, so two names that differ only past the limit, or only in
    // case, count as the same. qMin keeps first() within a short name.
    return CvarStore::lower(name.first(qMin(name.size(), limits::kLongestLoadedName)));
}

Verdict unknownGametype(QByteArrayView gametype) {
    return {FindingKind::UnknownGametype, {{"gametype"_L1, Spoken::quoted(gametype)}}};
}

// The words of a rotation, read in pairs as the game reads them.
class RotationReading {
public:
    RotationReading(const StoredCvar& rotation, GameVersion version, FindingPlacement& place)
        : m_rotation(rotation)
        , m_version(version)
        , m_place(place) {}

    void read();

    QList<QByteArray> maps;
    QByteArray leadingGametype; // the last one before the first map
    bool gametypeFirst = false;

private:
    // The offsets of a word count within the cvar's value, not within the file. A rotation that
    // the config did not give has no row to point at, so its words go untold.
    void on(const RotationWord& word, Verdict verdict) {
        if (m_rotation.origin.fromConfig())
            m_place.onValuePart(m_rotation.origin, word.begin, word.end, std::move(verdict));
    }
    // Where a word may split, the game's reading of the rest is not known.
    bool sureOf(const RotationWord& word) {
        if (RotationWords::isPlainName(word.text))
            return true;
        on(word, {FindingKind::RotationWordMaySplit, {{"word"_L1, Spoken::quoted(word.text)}}});
        // Nothing sets this back to true: from the first doubtful word on, no more pairs are read.
        m_sure = false;
        return false;
    }

    // Held by reference, so the cvar has to stay where it is in the store while the reading lasts.
    const StoredCvar& m_rotation;
    GameVersion m_version;
    FindingPlacement& m_place;
    bool m_sure = true;
};

void RotationReading::read() {
    const QList<RotationWord> words = RotationWords::split(m_rotation.value);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const RotationWord& word = words[i];
        // sureOf() is asked first so that later doubtful words are still told. In "map a-b
        // gametype c-d" both a-b and c-d are told, but the gametype pair is not read.
        if (!sureOf(word) || !m_sure)
            continue;
        const QByteArray keyword = CvarStore::lower(word.text);
        if (keyword != "gametype" && keyword != "map") {
            // A stray word uses up only itself, so in "foo map mp_rhine" the pair after it is
            // still read.
            on(word, {FindingKind::RotationWordSkipped, {{"word"_L1, Spoken::quoted(word.text)}}});
            continue;
        }
        if (i + 1 == words.size()) {
            on(word, {FindingKind::RotationValueMissing, {{"word"_L1, Spoken::quoted(word.text)}}});
            break;
        }
        // The word after a keyword is its value whatever it says: "map map mp_rhine" names a map
        // called map and leaves mp_rhine as a stray word.
        const RotationWord& value = words[++i];
        if (!sureOf(value))
            continue;
        if (keyword == "map") {
            maps.append(value.text);
            if (std::optional<Verdict> verdict =
                    RotationCheck::mapOfOtherVersion(value.text, m_version))
                on(value, std::move(*verdict));
            continue;
        }
        // With "map mp_rhine gametype sd" this stays false, since maps already has an entry, and
        // run() then judges g_gametype itself.
        gametypeFirst = gametypeFirst || maps.isEmpty();
        if (maps.isEmpty())
            leadingGametype = value.text;
        if (!EngineCommands::isStockGametype(value.text))
            on(value, unknownGametype(value.text));
    }
}

} // namespace

std::optional<Verdict> RotationCheck::mapOfOtherVersion(QByteArrayView map, GameVersion version) {
    const QByteArray name = asLoaded(map.toByteArray());
    // The cut, lowered name is compared, while the finding gives the map as it was written.
    if (version != GameVersion::V1_0 || (name != "mp_harbor" && name != "mp_rhine"))
        return std::nullopt;
    return Verdict{
        FindingKind::MapNotInVersion,
        {{"version"_L1, TolvaneComments::nameOf(version)}, {"map"_L1, Spoken::text(map)}}};
}

QByteArray RotationCheck::run(const CvarStore& cvars, GameVersion version,
                              FindingPlacement& place) {
    // A value in sv_mapRotationCurrent is read in place of sv_mapRotation, which counts only when
    // the first is empty. The cvars looked up here have to be in the store before the call.
    const StoredCvar* current = cvars.find("sv_mapRotationCurrent"_ba);
    const StoredCvar* rotation =
        current->value.isEmpty() ? cvars.find("sv_mapRotation"_ba) : current;
    // The length matters only when sv_mapRotation is the one read; a value exactly at the limit
    // passes.
    if (current->value.isEmpty() && rotation->value.size() > limits::kLongestRotation &&
        rotation->origin.fromConfig())
        place.onValue(rotation->origin,
                      {FindingKind::RotationTooLong,
                       {{"limit"_L1, QStringLiteral("%L1").arg(limits::kLongestRotation)},
                        {"size"_L1, QStringLiteral("%L1").arg(rotation->value.size())}}});
    RotationReading reading(*rotation, version, place);
    reading.read();

    const StoredCvar* gametype = cvars.find("g_gametype"_ba);
    const bool gametypeSet = gametype->origin.fromConfig();
    if (!reading.leadingGametype.isEmpty() && gametypeSet &&
        asLoaded(reading.leadingGametype) != asLoaded(gametype->value))
        place.onValue(gametype->origin,
                      {FindingKind::RotationSetsGametype,
                       {{"gametype"_L1, Spoken::quoted(reading.leadingGametype)}}});
    // A gametype ahead of the first map has been judged in read() already, so g_gametype is judged
    // only when the rotation has none there.
    if (!reading.gametypeFirst && gametypeSet && !EngineCommands::isStockGametype(gametype->value))
        place.onValue(gametype->origin, unknownGametype(gametype->value));

    QByteArray mapName;
    // The first of equally long names stays: of mp_rhine (8 bytes), mp_harbor (9) and mp_bridge
    // (9), mp_harbor is returned.
    for (const QByteArray& map : std::as_const(reading.maps)) {
        if (map.size() > mapName.size())
            mapName = asLoaded(map);
    }
    // sureOf() turns empty words away, so an empty name here means that no map was read.
    return mapName.isEmpty() ? kDefaultMap : mapName;
}

} // namespace cfg
