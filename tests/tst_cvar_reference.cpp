/*
 * Checks the cvar cards that `CvarReference` serves, for game versions 1.0, 1.2 and 1.3, against
 * values typed in by hand. The expected 1.0 facts are listed once, and `expectedIn` lays the
 * changes of later versions over them, so one list gives the rows of all three versions. Other
 * tests go the opposite way and walk the reference's own table for rules its entries must keep,
 * such as names unique without regard to case. The rest pin down how names are looked up: the typo
 * rule, completion, the nearest names, and what bad input gives.
 */
#include <cfg/overloaded.h>
#include <cfg/reference/cvar_reference.h>
#include <cfg/reference/cvar_rows.h>
#include <limits>
#include <pages/page_definitions.h>
#include <QSet>
#include <QTest>

using cfg::CvarReader;
using cfg::CvarReference;
using cfg::GameVersion;
using cfg::TakesEffect;

namespace {

// The tests that must hold in each version loop over this list. `expectedIn` compares versions
// with `<=`, so the enumerators have to rise from the oldest version to the newest.
constexpr std::array kVersions = {GameVersion::V1_0, GameVersion::V1_2, GameVersion::V1_3};

// A card as the facts files give it: who reads the cvar, its default and range as the card
// says them, and when a change takes effect.
struct Expected {
    // Filled from string literals in the lists below, so an Expected can be copied and returned
    // freely without owning the characters. To compare two names, compare the text and not the
    // pointers.
    const char* name;
    CvarReader reader;
    // The card's own wording, compared letter for letter with `defaultText()`. It is therefore
    // "empty" or "none" where there is no value to show, and not a blank string.
    QString byDefault;
    // Blank when the card gives no range. Otherwise it is the exact phrase, such as "0 to 64", "up
    // to 1440" or "117 only".
    QString range;
    TakesEffect when;
};

// Builds the default of a cvar that the scripts fill in: "30" gives "30 (put in by the scripts
// when empty)". The wording has to follow the card's, since the two are compared whole.
QString byScripts(const char* value) {
    return QStringLiteral("%1 (put in by the scripts when empty)").arg(value);
}

// A cvar that nothing in the game reads has no default or range, and a change to it never takes
// effect. Its card must still have a meaning and a text on what to watch for, as
// `cardSaysWhatTheFactsSay` asks for both on each row.
Expected unread(const char* name) {
    return {name, CvarReader::Nothing, "none", "", TakesEffect::Never};
}

// The weapon switches differ in name alone: the scripts read them, put in 1 when they are empty,
// and heed a change at once.
Expected weapon(const char* name) {
    return {name, CvarReader::Scripts, byScripts("1"), "", TakesEffect::AtOnce};
}

// Every cvar that a settings page writes, as the 1.0 server and its scripts read it.
QList<Expected> pageCvarsIn1_0() {
    using enum CvarReader;
    using enum TakesEffect;
    // Stands in the range column and means that the card shows no range. It is a null string,
    // which Qt compares as equal to the "" that `unread` uses. Don't confuse it with the quoted
    // "none", which is a default as the card words it.
    const QString none;
    // clang-format off
    return {
        // Server Info
        {"sv_hostname", ServerAndScripts, "CoD2Host", none, AtOnce},
        unread("_Admin"), unread("_Admin1"), unread("_Admin2"),
        unread("_Email"), unread("_Email1"), unread("_Email2"),
        unread("_IRC"), unread("_IRC1"), unread("_IRC2"),
        unread("_Website"), unread("_Website1"), unread("_Website2"),
        unread("_Teamspeak"), unread("_Location"),
        // Server Options
        {"sv_pure", Server, "1", none, NextMap},
        {"rcon_password", Server, "empty", none, AtOnce},
        {"g_password", Server, "empty", none, AtOnce},
        {"sv_privatePassword", Server, "empty", none, AtOnce},
        {"sv_privateClients", Server, "0", "0 to 64", AtOnce},
        {"sv_maxclients", Server, "20", "1 to 64", NextMap},
        {"sv_allowDownload", Server, "1", none, AtOnce},
        {"sv_cheats", Server, "0", none, Never},
        {"sv_floodProtect", Server, "1", none, AtOnce},
        {"g_log", Server, "games_mp.log", none, NextMap},
        {"g_logSync", Server, "0", none, NextMap},
        {"g_banIPs", Server, "empty", none, NextMap},
        {"sv_kickBanTime", Server, "300", "0 to 3600", AtOnce},
        {"sv_fps", Server, "20", "10 to 1000", AtOnce},
        {"sv_allowAnonymous", Server, "0", none, AtOnce},
        {"sv_voice", Server, "0", none, AtOnce},
        {"sv_voiceQuality", Server, "1", "0 to 9", AtOnce},
        {"g_voiceChatTalkingDuration", Server, "500", "0 to 10000", AtOnce},
        // Network Options
        {"net_ip", Server, "localhost", none, CommandLineOnly},
        {"net_port", Server, "28960", "0 to 999999", CommandLineOnly},
        {"sv_maxRate", Server, "0", "0 to 25000", AtOnce},
        {"sv_maxPing", Server, "0", "0 to 999", AtOnce},
        {"sv_minPing", Server, "0", "0 to 999", AtOnce},
        unread("sv_master1"),
        {"sv_reconnectlimit", Server, "3", "0 to 1800", AtOnce},
        {"sv_disableClientConsole", Server, "0", none, AtOnce},
        // Game Options
        {"g_gametype", ServerAndScripts, "dm", none, NextMap},
        {"g_allowVote", ServerAndScripts, "1", none, AtOnce},
        {"scr_drawfriend", Scripts, byScripts("1"), none, AtOnce},
        {"scr_forcerespawn", Scripts, byScripts("0"), none, AtOnce},
        {"g_deadChat", Server, "0", none, AtOnce},
        {"scr_friendlyfire", ServerAndScripts, byScripts("0"), none, AtOnce},
        {"scr_killcam", ServerAndScripts, byScripts("1"), none, AtOnce},
        {"scr_spectatefree", Scripts, byScripts("1"), none, AtOnce},
        {"scr_spectateenemy", Scripts, byScripts("1"), none, AtOnce},
        {"scr_teambalance", Scripts, byScripts("0"), none, AtOnce},
        // Gametypes
        {"scr_dm_scorelimit", Scripts, byScripts("100"), none, AtOnce},
        {"scr_dm_timelimit", Scripts, byScripts("30"), "up to 1440", AtOnce},
        {"scr_tdm_scorelimit", Scripts, byScripts("300"), none, AtOnce},
        {"scr_tdm_timelimit", Scripts, byScripts("30"), "up to 1440", AtOnce},
        {"scr_hq_scorelimit", Scripts, byScripts("300"), none, AtOnce},
        {"scr_hq_timelimit", Scripts, byScripts("30"), "up to 1440", AtOnce},
        {"scr_ctf_scorelimit", Scripts, byScripts("300"), none, AtOnce},
        {"scr_ctf_timelimit", Scripts, byScripts("30"), "up to 1440", AtOnce},
        {"scr_sd_scorelimit", Scripts, byScripts("10"), none, AtOnce},
        {"scr_sd_timelimit", Scripts, byScripts("0"), "up to 1440", AtOnce},
        {"scr_sd_graceperiod", Scripts, byScripts("15"), "0 to 60", NextRound},
        {"scr_sd_roundlength", Scripts, byScripts("4"), "up to 10", NextRound},
        {"scr_sd_roundlimit", Scripts, byScripts("0"), none, AtOnce},
        {"scr_sd_bombtimer", Scripts, byScripts("60"), "30 to 120", NextRound},
        // Not a page's cvar: the round length as real configs misspell it, beside the name the
        // game reads.
        unread("scr_sd_roundlenght"),
        // Map Rotation
        {"sv_mapRotation", Server, "empty", none, NextMap},
        // Weapons
        weapon("scr_allow_m1carbine"), weapon("scr_allow_m1garand"), weapon("scr_allow_thompson"),
        weapon("scr_allow_bar"), weapon("scr_allow_greasegun"), weapon("scr_allow_springfield"),
        weapon("scr_allow_enfield"), weapon("scr_allow_sten"), weapon("scr_allow_bren"),
        weapon("scr_allow_enfieldsniper"), weapon("scr_allow_kar98k"), weapon("scr_allow_mp40"),
        weapon("scr_allow_mp44"), weapon("scr_allow_kar98ksniper"), weapon("scr_allow_g43"),
        weapon("scr_allow_nagant"), weapon("scr_allow_pps42"), weapon("scr_allow_ppsh"),
        weapon("scr_allow_nagantsniper"), weapon("scr_allow_svt40"), weapon("scr_allow_shotgun"),
        weapon("scr_allow_fraggrenades"), weapon("scr_allow_smokegrenades"),
    };
    // clang-format on
}

// Where 1.2 and 1.3 differ from 1.0, as the versions file gives it; the 1.2 row holds for 1.3
// too unless 1.3 has one of its own.
QList<std::pair<GameVersion, Expected>> laterVersions() {
    using enum CvarReader;
    using enum GameVersion;
    using enum TakesEffect;
    // Where a name has two rows, the older version must come first, because `expectedIn` keeps the
    // last row that applies. For `protocol` in 1.3 both rows apply, 117 and then 118, and 118 has
    // to win.
    const QString none;
    // clang-format off
    return {
        {V1_3, {"sv_maxclients", ServerAndScripts, "20", "1 to 64", NextMap}},
        {V1_2, {"sv_wwwDownload", Server, "0", none, AtOnce}},
        {V1_2, {"sv_wwwBaseURL", Server, "empty", none, AtOnce}},
        {V1_2, {"sv_wwwDlDisconnected", Server, "0", none, AtOnce}},
        {V1_2, {"sv_punkbuster", Server, "0", none, CommandLineOnly}},
        {V1_2, {"protocol", Server, "117", "117 only", Never}},
        {V1_3, {"protocol", Server, "118", "118 only", Never}},
        {V1_2, {"shortversion", Server, "1.2", none, Never}},
        {V1_3, {"shortversion", Server, "1.3", none, Never}},
        {V1_2, {"scr_spawnpointnewlogic", NotKnown, "none", none, Never}},
        {V1_3, {"scr_spawnpointnewlogic", Scripts, "empty", none, AtOnce}},
    };
    // clang-format on
}

// The cvars that only the versions file speaks of, as 1.0 has them.
QList<Expected> versionCvarsIn1_0() {
    using enum CvarReader;
    using enum TakesEffect;
    // `expectedIn` starts from a 1.0 row, so a cvar named only in `laterVersions` would never be
    // tested. Each name there needs a row here or in `pageCvarsIn1_0`, where `sv_maxclients`
    // already has one.
    return {
        unread("sv_wwwDownload"),
        unread("sv_wwwBaseURL"),
        unread("sv_wwwDlDisconnected"),
        unread("sv_punkbuster"),
        {"protocol", Server, "115", "115 only", Never},
        {"shortversion", Server, "1.0", "", Never},
        unread("scr_spawnpointnewlogic"),
    };
}

// Gives what a cvar's card should say in the given version, starting from its 1.0 row. A later row
// replaces the whole row and is not merged into it, so it must repeat the facts that stay the
// same.
Expected expectedIn(const Expected& in1_0, GameVersion version) {
    Expected expected = in1_0;
    for (const auto& [from, later] : laterVersions()) {
        // The views compare characters, where comparing the two `const char*` would compare
        // addresses. Capitals count, so a name must be spelt alike in both lists. For
        // `sv_maxclients` in 1.2 the V1_3 row is passed over and the 1.0 facts stay.
        if (from <= version && QByteArrayView(later.name) == QByteArrayView(in1_0.name))
            expected = later;
    }
    return expected;
}

// The 158 cvars of the facts table.
const char* const kFactsTableNames =
    "sv_hostname sv_maxclients sv_privateClients sv_privatePassword rcon_password g_password "
    "sv_maxRate sv_fps sv_minPing sv_maxPing sv_floodProtect sv_allowDownload sv_allowAnonymous "
    "sv_pure sv_voice sv_voiceQuality sv_reconnectlimit sv_timeout sv_zombietime sv_kickBanTime "
    "sv_padPackets sv_disableClientConsole sv_allowedClan1 sv_allowedClan2 sv_keywords "
    "sv_mapRotation sv_mapRotationCurrent sv_cheats g_gametype g_allowVote g_deadChat g_log "
    "g_logSync g_banIPs g_antilag g_inactivity g_motd g_oldVoting g_voteAbstainWeight "
    "g_smoothClients g_maxDroppedWeapons g_speed g_gravity g_knockback voice_global "
    "voice_localEcho voice_deadChat g_voiceChatTalkingDuration g_weaponAmmoPools "
    "g_no_script_spam logfile developer dedicated com_hunkMegs net_ip net_port fs_game timescale "
    "protocol shortversion mapname gamename sv_mapname scr_dm_timelimit scr_dm_scorelimit "
    "scr_tdm_timelimit scr_tdm_scorelimit scr_ctf_timelimit scr_ctf_scorelimit scr_hq_timelimit "
    "scr_hq_scorelimit scr_sd_timelimit scr_sd_scorelimit scr_sd_roundlimit scr_sd_graceperiod "
    "scr_sd_roundlength scr_sd_bombtimer scr_friendlyfire scr_killcam scr_drawfriend "
    "scr_forcerespawn scr_spectatefree scr_spectateenemy scr_teambalance scr_motd scr_allies "
    "scr_axis scr_allow_greasegun scr_allow_m1carbine scr_allow_m1garand scr_allow_springfield "
    "scr_allow_thompson scr_allow_bar scr_allow_sten scr_allow_enfield scr_allow_enfieldsniper "
    "scr_allow_bren scr_allow_pps42 scr_allow_nagant scr_allow_svt40 scr_allow_nagantsniper "
    "scr_allow_ppsh scr_allow_mp40 scr_allow_kar98k scr_allow_g43 scr_allow_kar98ksniper "
    "scr_allow_mp44 scr_allow_shotgun scr_allow_fraggrenades scr_allow_smokegrenades _Admin "
    "_Admin1 _Admin2 _Email _Email1 _Email2 _IRC _IRC1 _IRC2 _Website _Website1 _Website2 "
    "_Teamspeak _Location scr_sd_roundlenght sv_master1 sv_master2 sv_master3 sv_master4 "
    "sv_master5 sv_master6 sv_master7 sv_wwwDownload sv_wwwBaseURL sv_wwwDlDisconnected "
    "sv_dl_maxRate sv_gamespy sv_punkbuster sv_cracked g_needpass g_teamkillwarn g_teamkillkick "
    "sv_invulnerabletime g_teamswitchdelay g_forceteamspectate scr_allow_vote winvoice_mic_mute "
    "net_noipx scr_hqt_scorelimit scr_hqt_timelimit scr_sw_scorelimit scr_sw_timelimit "
    "scr_sw_roundlimit scr_sw_roundlength scr_sw_graceperiod scr_graceperiod cl_autocmd "
    "g_inactivityspectator";

// The cvars the pages write, each spelt as its page spells it.
QStringList pageCvars() {
    // The list may hold a name more than once. Its one user looks each name up in a set, so
    // repeats do no harm.
    QStringList names;
    for (const pages::PageDefinition* page : pages::pageDefinitions()) {
        for (const cfg::Setting& setting : page->table) {
            // Text settings go to the first lambda, since an exact non-template match is preferred
            // to the generic one. Other kinds of setting fall to the second, so each of them must
            // have a `cvar` member or this won't compile.
            std::visit(cfg::Overloaded{[&](const cfg::TextSetting& text) {
                                           names.append(text.cvar);
                                           // A numbered text setting writes a second cvar beside
                                           // its plain one, and both need a card.
                                           if (!text.numberedBy.isEmpty())
                                               names.append(text.numberedCvar());
                                       },
                                       [&](const auto& other) { names.append(other.cvar); }},
                       setting);
        }
    }
    return names;
}

} // namespace

// The class has no fields and no set-up or clean-up, so the tests share no state and can run
// singly or in any order.
class TestCvarReference : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a function named with `_data` before the test of the same name and then calls
    // the test once for each row. The column names and types here must match the QFETCH lines
    // there.
    void cardSaysWhatTheFactsSay_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<GameVersion>("version");
        QTest::addColumn<CvarReader>("reader");
        QTest::addColumn<QString>("byDefault");
        QTest::addColumn<QString>("range");
        QTest::addColumn<TakesEffect>("when");
        // The two lists together cover the cvars the pages write and those that only the version
        // changes speak of. Each cvar gets one row for each version, even where nothing changed,
        // so a change that leaks into the wrong version is caught too.
        for (const QList<Expected>& cvars : {pageCvarsIn1_0(), versionCvarsIn1_0()}) {
            for (const Expected& in1_0 : cvars) {
                for (const GameVersion version : kVersions) {
                    const Expected e = expectedIn(in1_0, version);
                    const QString version_ = cfg::CvarCard::versionName(version);
                    // The row name joins the cvar and the version, so a failure tells which card
                    // is wrong and the row can be run alone.
                    QTest::addRow("%s %s", in1_0.name, qPrintable(version_))
                        << QString::fromLatin1(e.name) << version << e.reader << e.byDefault
                        << e.range << e.when;
                }
            }
        }
    }
    void cardSaysWhatTheFactsSay() {
        QFETCH(QString, name);
        QFETCH(GameVersion, version);
        QFETCH(CvarReader, reader);
        QFETCH(QString, byDefault);
        QFETCH(QString, range);
        QFETCH(TakesEffect, when);
        const std::optional<cfg::CvarCard> card = CvarReference::card(name, version);
        // A failed QVERIFY leaves the test function, so the lines below never dereference an empty
        // optional.
        QVERIFY(card);
        QCOMPARE(card->name(), name);
        QCOMPARE(card->facts().reader, reader);
        QCOMPARE(card->defaultText(), byDefault);
        QCOMPARE(card->rangeText(), range);
        // The time of taking effect is optional in itself, and a card may lack it, as
        // `cardsWithWordsSayWhoReadsAndWhen` shows. It has to be checked before the next line
        // reads it.
        QVERIFY(card->facts().takesEffect);
        QCOMPARE(*card->facts().takesEffect, when);
        // Every card with words says what the cvar does and what to watch for.
        QVERIFY(!card->meaning().isEmpty());
        QVERIFY(!card->watchFor().isEmpty());
    }

    // Guards the completeness of `pageCvarsIn1_0`: a cvar added to a page without a row there
    // fails here. The check goes one way only, as the list also holds `scr_sd_roundlenght`, which
    // is there for another reason.
    void everyCvarThePagesWriteIsInTheTableOfCards() {
        QSet<QByteArray> listed;
        // Both sides are put in small letters, because a page may spell a name in other capitals
        // than the card does.
        for (const Expected& e : pageCvarsIn1_0())
            listed.insert(QByteArray(e.name).toLower());
        for (const QString& cvar : pageCvars())
            QVERIFY2(listed.contains(cvar.toLatin1().toLower()), qPrintable(cvar));
    }

    void holdsEveryCvarOfTheFactsTable() {
        // The names are one long literal made of joined pieces, so each piece but the last must
        // end in a blank. Without it two names would run together, and a doubled blank would give
        // an empty name.
        const QList<QByteArray> names = QByteArray(kFactsTableNames).split(' ');
        // Catches a name lost, added or run into its neighbour when the list is edited. Change the
        // number along with the list.
        QCOMPARE(names.size(), 158);
        for (const QByteArray& name : names) {
            const cfg::CvarEntry* entry = CvarReference::find(QByteArrayView(name));
            QVERIFY2(entry, name.constData());
            // The spelling is the one the server info shows.
            QCOMPARE(entry->name, name);
            // The meaning is a C string, so a first character of '\0' means that it is empty. Each
            // name of this table needs words already in 1.0, including those that only a later
            // version reads.
            QVERIFY2(*entry->in(GameVersion::V1_0).meaning != '\0', name.constData());
        }
    }

    // Lookup ignores case, as `SV_ZOMBIETIME` finding its card shows. Two entries that differ only
    // in capitals would therefore answer to the same name.
    void namesAreUniqueWithoutRegardToCase() {
        QSet<QByteArray> seen;
        for (const cfg::CvarEntry& entry : CvarReference::all()) {
            QVERIFY2(!seen.contains(entry.name.toLower()), entry.name.constData());
            seen.insert(entry.name.toLower());
        }
    }

    // Version changes refer to their cvar by name, so a misspelt one would belong to no entry.
    void everyVersionChangeIsToARowOfTheTable() {
        for (const cfg::CvarRows::VersionChange& change : cfg::CvarRows::versionChanges())
            QVERIFY2(CvarReference::find(QByteArrayView(change.name)), change.name);
    }

    // A card either says what its cvar does, who reads it and when a change counts, or carries
    // only the engine's columns because the facts say no more.
    void cardsWithWordsSayWhoReadsAndWhen() {
        // These are held to the opposite rule: they must have no words, no recorded reader and no
        // time. Once one of them gains a meaning the test fails until its name is taken out of
        // this set.
        const QSet<QByteArray> onlyColumns = {"fs_basepath", "fs_homepath", "fs_restrict"};
        // Its facts give only its range and how that changed.
        const QByteArray noTime = "loc_language";
        for (const cfg::CvarEntry& entry : CvarReference::all()) {
            for (const GameVersion version : kVersions) {
                const cfg::CvarFacts& facts = entry.in(version);
                if (onlyColumns.contains(entry.name)) {
                    QVERIFY2(*facts.meaning == '\0' && *facts.watchFor == '\0' &&
                                 facts.reader == CvarReader::NotRecorded && !facts.takesEffect,
                             entry.name.constData());
                    continue;
                }
                QVERIFY2(*facts.meaning != '\0', entry.name.constData());
                QVERIFY2(facts.reader != CvarReader::NotRecorded, entry.name.constData());
                // One comparison checks both cases. For `loc_language` the right side is false, so
                // it must have no time; wait for any other name the right side is true, so a time
                // is required.
                QVERIFY2(facts.takesEffect.has_value() != (entry.name == noTime),
                         entry.name.constData());
            }
        }
    }

    // Pins down the whole text, with its line breaks, labels and the newline at the end. The name
    // is asked for in capitals and in 1.2, so the lookup without regard to case is checked on the
    // way.
    void cardReadsAsShortLabelledLines() {
        const std::optional<cfg::CvarCard> card =
            CvarReference::card(u"SV_ZOMBIETIME", GameVersion::V1_2);
        QVERIFY(card);
        QCOMPARE(card->text(),
                 QString("After a player leaves, his slot stays closed to newcomers for this "
                         "many seconds.\n"
                         "Read by: the server\n"
                         "Type: whole number; default 2; range 0 to 1800\n"
                         "Takes effect: at once\n"));
    }

    // The same cvar is asked for in two versions, so a version number written fixed into the
    // sentence would fail one of the rows.
    void cardOfACvarNothingReadsNamesTheVersion_data() {
        QTest::addColumn<GameVersion>("version");
        QTest::addColumn<QString>("line");
        QTest::newRow("1.0") << GameVersion::V1_0
                             << "Read by: nothing in the stock game 1.0: a mod may read it\n";
        QTest::newRow("1.3") << GameVersion::V1_3
                             << "Read by: nothing in the stock game 1.3: a mod may read it\n";
    }
    void cardOfACvarNothingReadsNamesTheVersion() {
        QFETCH(GameVersion, version);
        QFETCH(QString, line);
        // Looks for the one line only, so the card's other lines can be reworded without touching
        // this test.
        QVERIFY(CvarReference::card(u"sv_master1", version)->text().contains(line));
    }

    void serverInfoKeysSayWhatTheyAreFor() {
        // Counted because the loop skips names without a leading underscore. If it met none at
        // all, the checks inside would never run and the test would still pass.
        int keys = 0;
        for (const cfg::CvarEntry& entry : CvarReference::all()) {
            if (!entry.name.startsWith('_'))
                continue;
            ++keys;
            const cfg::CvarCard card(entry, GameVersion::V1_0);
            QVERIFY2(card.meaning().contains("server's info shown in server browsers"),
                     entry.name.constData());
            QVERIFY2(card.watchFor().contains("sets"), entry.name.constData());
        }
        // Three each of `_Admin`, `_Email`, `_IRC` and `_Website` make 12, and `_Teamspeak` and
        // `_Location` make 14.
        QCOMPARE(keys, 14);
    }

    void misspellingsSayWhatTheGameReadsInstead_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("meant");
        QTest::newRow("rconpassword") << "rconpassword"
                                      << "rcon_password";
        QTest::newRow("scr_sd_roundlenght") << "scr_sd_roundlenght"
                                            << "scr_sd_roundlength";
    }
    // A listed misspelling has a card of its own that points to the right name. The checks tie the
    // field `misspellingOf()` to the card's words, so the two can't drift apart, and they hold in
    // each version.
    void misspellingsSayWhatTheGameReadsInstead() {
        QFETCH(QString, name);
        QFETCH(QString, meant);
        for (const GameVersion version : kVersions) {
            const std::optional<cfg::CvarCard> card = CvarReference::card(name, version);
            QVERIFY(card);
            QVERIFY(card->isMisspelling());
            QCOMPARE(card->misspellingOf(), meant);
            QCOMPARE(card->facts().reader, CvarReader::Nothing);
            QVERIFY(card->meaning().startsWith("A misspelling of " + meant + ":"));
            QVERIFY(card->meaning().contains(name));
            QVERIFY(card->watchFor().contains("Write " + meant));
            // The name the game reads is a card of its own, read in every version.
            QVERIFY(CvarReference::card(meant, version)->facts().reader != CvarReader::Nothing);
        }
    }

    // An empty `meant` says that no suggestion is expected. A name is matched when it is one edit
    // away, a swap of neighbours counting as one, or when it is the same once case and underscores
    // are dropped. Only names read in the given version are suggested.
    void typoRule_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<GameVersion>("version");
        QTest::addColumn<QString>("meant");
        using enum GameVersion;
        QTest::newRow("a letter left out") << "sv_maxRte" << V1_0 << "sv_maxRate";
        QTest::newRow("a letter too many") << "sv_maxRatte" << V1_0 << "sv_maxRate";
        QTest::newRow("a letter changed") << "sv_maxRaye" << V1_0 << "sv_maxRate";
        QTest::newRow("neighbours swapped") << "sv_hsotname" << V1_0 << "sv_hostname";
        QTest::newRow("neighbours swapped near the end") << "g_logSnyc" << V1_0 << "g_logSync";
        QTest::newRow("an underscore left out")
            << "scr_sdroundlength" << V1_2 << "scr_sd_roundlength";
        // Three underscores too many would be three edits. With the underscores dropped both names
        // are "rconpassword", so their number and places don't matter.
        QTest::newRow("underscores only, far apart")
            << "rcon__pass_word_" << V1_0 << "rcon_password";
        QTest::newRow("underscores and case") << "SVHOST_NAME" << V1_3 << "sv_hostname";
        QTest::newRow("case and an edit") << "SV_MAXRAT" << V1_0 << "sv_maxRate";
        // The name differs in case alone and so already has its card: there is nothing to correct.
        QTest::newRow("case only: a card") << "SV_MAXRATE" << V1_0 << "";
        QTest::newRow("two edits away") << "sv_mxRat" << V1_0 << "";
        // Swapping "so" back gives "sv_hostnamr", which still needs its last letter changed. A
        // swap uses up the one edit allowed.
        QTest::newRow("two edits away, a swap and a change") << "sv_hsotnamr" << V1_0 << "";
        // One letter separates it from `scr_sd_timelimit`, which the scripts read. Having a card
        // of its own is enough to stop the suggestion, even though nothing reads it.
        QTest::newRow("a card nothing reads, one edit from a read name")
            << "scr_sw_timelimit" << V1_0 << "";
        QTest::newRow("a card nothing reads") << "sv_master1" << V1_3 << "";
        QTest::newRow("only unread names near") << "sv_master8" << V1_0 << "";
        QTest::newRow("registered but never read is no target") << "sv_allowedClan3" << V1_0 << "";
        QTest::newRow("a card of a later version") << "sv_wwwDownload" << V1_0 << "";
        // Under 1.0 nothing reads `sv_wwwDownload`, so it is no target there. The next row has the
        // same typo under 1.2, where the server reads it, and gets the suggestion.
        QTest::newRow("a name 1.0 does not read") << "sv_wwwDownlaod" << V1_0 << "";
        QTest::newRow("a name 1.2 reads") << "sv_wwwDownlaod" << V1_2 << "sv_wwwDownload";
        QTest::newRow("1.3 scripts' cvar under 1.0") << "scr_spawnpointnewlogik" << V1_0 << "";
        // In 1.2 the reader of `scr_spawnpointnewlogic` is NotKnown, which doesn't count as read.
        // Only the 1.3 row below gets the suggestion.
        QTest::newRow("1.3 scripts' cvar, reader not known in 1.2")
            << "scr_spawnpointnewlogik" << V1_2 << "";
        QTest::newRow("1.3 scripts' cvar under 1.3")
            << "scr_spawnpointnewlogik" << V1_3 << "scr_spawnpointnewlogic";
        // Changing "t" to "d" gives `scr_dm_timelimit`, and putting in a "d" gives
        // `scr_tdm_timelimit`. Both are one edit away, and the tie must fall the same way each
        // time.
        QTest::newRow("two names one edit away: the first in order")
            << "scr_tm_timelimit" << V1_0 << "scr_dm_timelimit";
        QTest::newRow("no underscores at all") << "scrdmtimelimit" << V1_0 << "scr_dm_timelimit";
        // The two listed misspellings are the exception to the rule that a name with a card gets
        // no suggestion.
        QTest::newRow("listed misspelling rconpassword")
            << "rconpassword" << V1_0 << "rcon_password";
        QTest::newRow("listed misspelling in capitals")
            << "RCONPASSWORD" << V1_3 << "rcon_password";
        QTest::newRow("listed misspelling scr_sd_roundlenght")
            << "scr_sd_roundlenght" << V1_2 << "scr_sd_roundlength";
        QTest::newRow("a mod's own cvar") << "zpam_mode" << V1_0 << "";
        QTest::newRow("empty") << "" << V1_0 << "";
        // Nothing is left once the underscores are dropped, and that must not count as a match.
        QTest::newRow("only underscores") << "___" << V1_0 << "";
    }
    void typoRule() {
        QFETCH(QString, name);
        QFETCH(GameVersion, version);
        QFETCH(QString, meant);
        QCOMPARE(CvarReference::probablyMeant(name, version), meant);
        // The overload for bytes must agree with the one for strings. The names in these rows are
        // plain ASCII, so the conversion to Latin-1 loses nothing.
        QCOMPARE(CvarReference::probablyMeant(QByteArrayView(name.toLatin1()), version), meant);
    }

    void badNamesGiveNoCard_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("1,000 characters") << QString(1000, u'a');
        // "sv_hostname" has 11 characters, and 989 more make 1,000. Starting with a known name
        // must not be enough to find its card.
        QTest::newRow("1,000 characters starting with a name")
            << "sv_hostname" + QString(989, u'x');
        // One changed letter would be within the typo rule, so this shows that a name with a
        // letter beyond ASCII is refused outright and not corrected.
        QTest::newRow("a letter beyond ASCII") << QStringLiteral("sv_hostn\u00e4me");
        QTest::newRow("a name and a letter beyond ASCII") << QStringLiteral("sv_hostname\u00e9");
    }
    void badNamesGiveNoCard() {
        QFETCH(QString, name);
        for (const GameVersion version : kVersions) {
            QVERIFY(!CvarReference::card(name, version));
            QCOMPARE(CvarReference::probablyMeant(name, version), QString());
            QVERIFY(CvarReference::nearest(name, version).isEmpty());
            // The empty name is let through here because completion with nothing typed offers the
            // names, while the other lookups give nothing for it.
            QVERIFY(CvarReference::completions(name, version).isEmpty() || name.isEmpty());
        }
        QVERIFY(!CvarReference::find(name));
    }

    void bytesOverAsciiGiveNoCard() {
        // The bytes are written as escapes so that they reach the byte overloads unchanged.
        // Leaving out the one odd byte would give a known name, yet no suggestion may come of it.
        const QByteArray name = "sv_hostname\xff";
        QVERIFY(!CvarReference::find(QByteArrayView(name)));
        QVERIFY(!CvarReference::find(QByteArrayView("sv_host\x80name")));
        QCOMPARE(CvarReference::probablyMeant(QByteArrayView(name), GameVersion::V1_0), QString());
        QCOMPARE(
            CvarReference::probablyMeant(QByteArrayView(QByteArray(1000, 'a')), GameVersion::V1_0),
            QString());
    }

    void completionOffersNamesInOrderWithTheirMeaning() {
        const QList<cfg::CvarCompletion> offered =
            CvarReference::completions(u"SV_MA", GameVersion::V1_0);
        QStringList names;
        for (const cfg::CvarCompletion& completion : offered)
            names.append(completion.name);
        // The order ignores capitals: "sv_mapname" comes before "sv_mapRotation" since n precedes
        // r, while by plain byte values the capital R would come first. Names that nothing reads,
        // such as `sv_master1`, are offered as well.
        QCOMPARE(names,
                 QStringList({"sv_mapname", "sv_mapRotation", "sv_mapRotationCurrent", "sv_master1",
                              "sv_master2", "sv_master3", "sv_master4", "sv_master5", "sv_master6",
                              "sv_master7", "sv_maxclients", "sv_maxPing", "sv_maxRate"}));
        QCOMPARE(offered.back().meaning,
                 CvarReference::card(u"sv_maxRate", GameVersion::V1_0)->meaning());
    }

    void completionNeverOffersAMisspelling() {
        QStringList names;
        for (const cfg::CvarCompletion& completion :
             CvarReference::completions(u"scr_sd_roundlen", GameVersion::V1_3))
            names.append(completion.name);
        // The misspelt `scr_sd_roundlenght` starts with the same letters and must be left out.
        QCOMPARE(names, QStringList{"scr_sd_roundlength"});
        // Completion compares the start of a name as typed and doesn't skip underscores, so
        // "rconp" doesn't lead to `rcon_password`. The name it does begin is the misspelling
        // `rconpassword`.
        QCOMPARE(CvarReference::completions(u"rconp", GameVersion::V1_0).size(), 0);
    }

    void completionGivesTheVersionsMeaning() {
        // `value(0)` gives an empty completion when nothing is offered, so a missing name shows up
        // as a failed comparison below and not as a read past the end of the list.
        const QString in1_0 =
            CvarReference::completions(u"sv_wwwDown", GameVersion::V1_0).value(0).meaning;
        const QString in1_3 =
            CvarReference::completions(u"sv_wwwDown", GameVersion::V1_3).value(0).meaning;
        QCOMPARE(in1_0, CvarReference::card(u"sv_wwwDownload", GameVersion::V1_0)->meaning());
        QCOMPARE(in1_3, CvarReference::card(u"sv_wwwDownload", GameVersion::V1_3)->meaning());
        // Without this the test would also pass if both versions gave the same words, and would
        // show nothing about the version being heeded.
        QVERIFY(in1_0 != in1_3);
    }

    void completionWithNothingTypedOffersEveryNameButMisspellings() {
        const qsizetype misspellings = std::count_if(
            CvarReference::all().begin(), CvarReference::all().end(),
            [](const cfg::CvarEntry& entry) { return *entry.facts[0].misspellingOf != '\0'; });
        // These are `rconpassword` and `scr_sd_roundlenght`. A newly listed misspelling needs this
        // number raised, and a row in `misspellingsSayWhatTheGameReadsInstead_data`.
        QCOMPARE(misspellings, 2);
        QCOMPARE(CvarReference::completions(u"", GameVersion::V1_0).size(),
                 CvarReference::all().size() - misspellings);
    }

    void nearestNames_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("nearest");
        QTest::newRow("one letter off") << "sv_hostnam" << QStringList{"sv_hostname"};
        // The word is the end of both names if case is ignored, so a match inside a name counts
        // and not only one at its start.
        QTest::newRow("without its prefix")
            << "maxrate" << QStringList{"sv_maxRate", "sv_dl_maxRate"};
        // The reference has `sv_master1` to `sv_master7`, all containing the word, but the answer
        // stops at five.
        QTest::newRow("a part of several names")
            << "master"
            << QStringList{"sv_master1", "sv_master2", "sv_master3", "sv_master4", "sv_master5"};
        QTest::newRow("misspelt, without its prefix")
            << "mastr"
            << QStringList{"sv_master1", "sv_master2", "sv_master3", "sv_master4", "sv_master5"};
        QTest::newRow("nothing near") << "zzzzzzzz" << QStringList();
        // It is one letter short of the listed misspelling `rconpassword`, but what is offered is
        // the name that the game reads.
        QTest::newRow("a misspelling is never offered")
            << "rconpasword" << QStringList{"rcon_password"};
    }
    void nearestNames() {
        QFETCH(QString, word);
        QFETCH(QStringList, nearest);
        // Compares the lists whole, so the order of the names counts as well as which ones are
        // there.
        QCOMPARE(CvarReference::nearest(word, GameVersion::V1_0), nearest);
    }
};

// Runs with a QCoreApplication, as nothing here needs a window or a display. The include after it
// brings in the meta-object code, which a Q_OBJECT class declared in a .cpp file needs.
QTEST_GUILESS_MAIN(TestCvarReference)
#include "tst_cvar_reference.moc"
