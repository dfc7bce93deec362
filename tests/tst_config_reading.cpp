#include <cfg/reading/config_reader.h>
#include <cfg/reading/findings/finding_kinds.h>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using cfg::ConfigReader;
using cfg::Finding;
using Severity = cfg::Finding::Severity;
using enum cfg::FindingKind;

namespace {

// The names of a kind's arguments, in the order its sentence says them.
QStringList argumentNames(cfg::FindingKind kind) {
    static const QRegularExpression placeholder(QStringLiteral("\\{(\\w+)\\}"));
    QStringList names;
    for (const QRegularExpressionMatch& match :
         placeholder.globalMatch(QString::fromUtf8(cfg::FindingKinds::of(kind).sentence)))
        names.append(match.captured(1));
    return names;
}

// A finding as the tables compare it: its kind and severity, where it stands, and the values
// its sentence names, in the sentence's order.
struct Seen {
    cfg::FindingKind kind;
    Severity severity;
    int line;
    int start;
    int end;
    QStringList values;

    bool operator==(const Seen&) const = default;
};
using SeenList = QList<Seen>;

SeenList seen(const QList<Finding>& findings) {
    SeenList list;
    for (const Finding& finding : findings) {
        QStringList values;
        for (const QString& name : argumentNames(finding.kind))
            values.append(finding.argument(QLatin1StringView(name.toLatin1())));
        list.append(
            {finding.kind, finding.severity(), finding.line, finding.start, finding.end, values});
    }
    return list;
}

char* toString(const Seen& seen) {
    return QTest::toString(QStringLiteral("%1 %2 line %3 [%4, %5): %6")
                               .arg(cfg::FindingKinds::of(seen.kind).code)
                               .arg(seen.severity == Severity::Error ? "error" : "warning")
                               .arg(seen.line)
                               .arg(seen.start)
                               .arg(seen.end)
                               .arg(seen.values.join(QStringLiteral(" | "))));
}

// A finding as a row of the table gives it: the line, the part of the line it covers, found
// by its text, its kind and the values its sentence names.
struct Expected {
    Severity severity;
    int line;
    QByteArray part;
    cfg::FindingKind kind;
    QStringList values;
    int from = 0; // where to look for the part in the line
};
using ExpectedList = QList<Expected>;

Expected warning(int line, const QByteArray& part, cfg::FindingKind kind, const QStringList& values,
                 int from = 0) {
    return {Severity::Warning, line, part, kind, values, from};
}
Expected error(int line, const QByteArray& part, cfg::FindingKind kind, const QStringList& values) {
    return {Severity::Error, line, part, kind, values};
}

SeenList expectedFindings(const QByteArray& file, const ExpectedList& expected) {
    const QList<QByteArray> lines = QByteArray(file).replace("\r\n", "\n").split('\n');
    SeenList findings;
    for (const Expected& e : expected) {
        const int start = int(lines[e.line].indexOf(e.part, e.from));
        Q_ASSERT(start >= 0);
        findings.append({e.kind, e.severity, e.line, start, start + int(e.part.size()), e.values});
    }
    return findings;
}

QByteArray filled(int length, char filler = 'x') {
    return QByteArray(length, filler);
}

// Comment lines of 64 bytes, LF included, and a shorter last one, `size` bytes in all.
QByteArray commentLines(int size) {
    const QByteArray line = "//" + filled(61) + "\n";
    QByteArray lines = line.repeated(size / 64 - 1);
    return lines + "//" + filled(size - int(lines.size()) - 3) + "\n";
}

// The keys of the default server info after the first, in the game's order.
const QString kKeysAfterAntilag =
    "g_gametype, gamename, mapname, protocol, scr_friendlyfire, scr_killcam, shortversion, "
    "sv_allowAnonymous, sv_floodProtect, sv_hostname, sv_maxclients, sv_maxPing, sv_maxRate, "
    "sv_minPing, sv_privateClients, sv_pure and sv_voice";

} // namespace

class TestConfigReading : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each group of rows rests on the fact whose number it names.
    void fileGivesItsFindings_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<ExpectedList>("expected");
        const auto row = [](const char* name, const QByteArray& file,
                            const ExpectedList& expected = {}) {
            QTest::newRow(name) << file << expected;
        };

        // No mark: what public configs hold and the game runs as shown.
        row("plain rows", "set sv_hostname \"CoD2Host\"\nsets _Admin \"Me\"\nseta g_log \"x\"\n");
        row("two commands on one line", "set g_gametype \"sd\"; set scr_sd_roundlength \"3\"\n");
        row("comment holding quotes",
            "set g_gametype \"tdm\" // \"dm\", \"tdm\", \"sd\", \"hq\" or \"ctf\"\n");
        row("unquoted numbers", "set sv_fps 20;\nset sv_maxclients 24 /* was 20 */\n");
        row("tabs", "set\tsv_hostname\t\"Tab Host\"\t// tabbed\n");
        row("same value twice", "set sv_hostname \"A\"\nset sv_hostname \"A\"\n");
        row("refused row keeping its value", "set sv_cheats \"0\"\nset dedicated 2\n");
        row("blank and comment lines", "\n \n// Server Info\n/* one line */\n");
        row("exec is not followed", "exec other.cfg\nexec more\n");

        // Fact 9: the first NUL ends the file.
        row("fact 9: NUL", QByteArray("set a \"x\"\n") + '\0' + "set b 1\n",
            {warning(1, QByteArray(1, '\0') + "set b 1", NulByte, {})});

        // Fact 11: the file must fit in the command buffer.
        row("fact 11: 65,524 bytes", commentLines(65'524));
        row("fact 11: 65,525 bytes", commentLines(65'525),
            {error(0, "//" + filled(61), FileTooLarge, {"65,525", "65,524"})});
        // Fact 10: nothing else is told of a file the game does not run.
        row("fact 10: too large, with a refused row", "set sv_fps 5\n" + commentLines(65'512),
            {error(0, "set sv_fps 5", FileTooLarge, {"65,525", "65,524"})});

        // Fact 13: "#" starts no comment, but a line of one does nothing unless a ; follows.
        row("fact 13: # line",
            "# my comment\n  #set sv_fps 5\nset sv_fps 20; # note\n# note; see the readme\n");
        row("fact 13: ; in a # line", "# old: set sv_fps 5; set sv_fps 30\n",
            {warning(0, "set sv_fps 30", HashCommentRuns, {})});

        // Fact 14: the splitter knows no comments.
        row("fact 14: ; in a // comment", "// old; set rcon_password \"x\"\n",
            {warning(0, "set rcon_password \"x\"", CommentRuns, {"\"set rcon_password \"x\"\""})});
        row("fact 14: an unknown word after ; in a // comment",
            "set sv_maxclients 16 // 16 or 20; 20 = full\n",
            {warning(0, "20 = full", CommentRunsUnknown, {"\"20 = full\"", "\"20\""})});
        row("fact 14: /* */ over lines", "/* old rows\nset g_password \"x\"\n*/\n",
            {warning(1, "set g_password \"x\"", BlockCommentEndsAtLine, {}),
             warning(2, "*/", BlockCommentEndsAtLine, {})});
        row("fact 14: framed comment", "/*\n * Server config\n */\n",
            {warning(1, "* Server config", BlockCommentEndsAtLine, {}),
             warning(2, "*/", BlockCommentEndsAtLine, {})});
        row("fact 14: ; after \\\"", "set sv_hostname \"My \\\"Best; Server\"\n",
            {warning(0, "\"My \\\"Best; Server\"", SemicolonInQuotes,
                     {"sv_hostname", "\"My \"Best\""})});
        row("fact 14: its own example", "set a \"x\\\";set b 2\n",
            {warning(0, "\"x\\\";set b 2", SemicolonInQuotes, {"a", "\"x\"\""})});

        // Fact 15: an unclosed quote protects a ; only up to the line's end.
        row("fact 15: unclosed quote", "set g_motd \"a;b\nset sv_fps 20\n");

        // Fact 16: CR, LF and CR LF end commands alike.
        row("fact 16: CR LF and lone CR", "set sv_fps 20\r\nset sv_maxPing 200\rset a 1\n");

        // Facts 18-19: a command is cut at 4,095 bytes and the rest runs.
        row("fact 19: long line", "set g_motd \"" + filled(5000) + "\"\n",
            {warning(0, filled(5000 - 4083) + "\"", LineCut, {}, 4095)});

        // Fact 20 and the unsettled high bytes: marked only when both readings agree.
        row("fact 20: no-break space before a quote", "set sv_hostname \xA0\"Host\"\n");
        row("fact 20: unquoted accented letter", "set sv_hostname Caf\xE9\n");
        row("fact 20: quoted accented letters", "set sv_hostname \"Caf\xE9 \xE9t\xE9\"\n");

        // Fact 21: // inside a plain word ends the words.
        row("fact 21: comment right after a value", "set sv_fps 20// was 24\n");
        row("fact 21: web address", "sets _Website http://www.example.org\n",
            {warning(0, "http://www.example.org", SlashesInWord, {"_Website", "\"http:\""})});

        // Fact 22: /* */ within a line.
        row("fact 22: comment inside a word", "set g_motd b/*c*/d\n",
            {warning(0, "b/*c*/d", CommentInWord, {"g_motd", "\"b d\""})});
        row("fact 22: /*/ is a whole comment",
            "set sv_hostname \"x\" /*/ set sv_fps 5\nset sv_fps 30\n",
            {warning(0, "\"x\" /*/ set sv_fps 5", SlashStarSlash,
                     {"sv_hostname", "\"x set sv_fps 5\""})});

        // Facts 23-25: quoted words.
        row("fact 25: quote inside a value", "set sv_hostname \"a\"b\"\n",
            {warning(0, "\"a\"b\"", QuoteSplitsWord, {"sv_hostname", "\"a b \""})});
        row("fact 25: word after a closing quote", "set sv_hostname \"a\"b\n",
            {warning(0, "\"a\"b", QuoteSplitsWord, {"sv_hostname", "\"a b\""})});
        row("fact 25: empty word", "set a \"\" x\n",
            {warning(0, "\"\" x", EmptyWord, {"a", "\" x\""})});
        row("fact 23: escaped quote", "set g_motd \"say \\\"hi\\\"\"\n");

        // Fact 27: nothing may follow the 512th word.
        row("fact 27: 512 words", "set g_motd" + QByteArray(" w").repeated(510) + "\n");
        row("fact 27: 513 words", "set g_motd" + QByteArray(" w").repeated(511) + "\n",
            {warning(0, "set g_motd" + QByteArray(" w").repeated(511), TooManyWords, {})});
        row("fact 27: 512 words and a space", "set g_motd" + QByteArray(" w").repeated(510) + " \n",
            {warning(0, "set g_motd" + QByteArray(" w").repeated(510) + " ", TooManyWords, {})});

        // Facts 30-31: a bare name sets a cvar that exists and nothing else.
        row("fact 30: bare name of a cvar", "sv_hostname \"Bare Host\"\n");
        row("fact 30: bare name sets as set does", "sv_maxclients 100\n",
            {warning(0, "100", ValueRefused, {"\"100\"", "sv_maxclients", "20", "1 to 64"})});
        row("fact 31: bare name of a cvar not made yet", "scr_sd_timelimit 5\n",
            {warning(0, "scr_sd_timelimit", UnknownCvar, {"\"scr_sd_timelimit\""})});
        row("fact 31: PunkBuster's commands are its own", "pb_sv_enable\npb_sv_guidrelax 7\n");
        row("fact 31: misspelt cvar", "rconpassword x\n",
            {warning(0, "rconpassword", UnknownCvar, {"\"rconpassword\""})});

        // Facts 32-34: how set builds a value.
        row("fact 32: no value", "set sv_hostname // later\n",
            {warning(0, "set sv_hostname", SetWithoutValue, {})});
        row("fact 33: invalid name", "set my-name 1\n", {warning(0, "my-name", BadCvarName, {})});
        row("fact 34: runs of blanks", "set sv_hostname  My   Server\n",
            {warning(0, "My   Server", WordsJoined, {"sv_hostname", "\"My Server\""})});
        row("fact 34: one blank", "set sv_hostname My Server\n");

        // Fact 39: the last value a cvar is given wins.
        row("fact 39: set again with another value",
            "set sv_hostname \"A\"\nset sv_hostname \"B\"\n",
            {warning(0, "sv_hostname", SetAgain, {"\"B\"", "2", "sv_hostname"})});

        // Fact 37: names match without regard to case; a cvar keeps the spelling it was made with.
        row("fact 37: capitals",
            "SET SV_MAXCLIENTS 100\nset Sv_HostName \"A\"\nset sv_hostname \"B\"\n",
            {warning(0, "100", ValueRefused, {"\"100\"", "sv_maxclients", "20", "1 to 64"}),
             warning(1, "Sv_HostName", SetAgain, {"\"B\"", "3", "sv_hostname"})});

        // Fact 40: the log line of a set of an existing cvar.
        row("fact 40: longest password", "set rcon_password \"" + filled(993) + "\"\n");
        row("fact 40: password too long", "set rcon_password \"" + filled(994) + "\"\n",
            {error(0, "\"" + filled(994) + "\"", SetTooLongToLog, {"rcon_password", "993"})});
        row("fact 40: a new cvar takes any length", "set g_motd \"" + filled(2000) + "\"\n");

        // Fact 41: a long new cvar fails when the game shows it.
        row("fact 41: long value in the server info", "sets _Rules \"" + filled(1100) + "\"\n",
            {warning(0, "_Rules", ServerInfoFull, {"_Rules"}),
             error(0, "\"" + filled(1100) + "\"", ValueTooLongToShow, {})});

        // Fact 42: the scripts set scr_motd again.
        row("fact 42: message of the day too long", "set scr_motd \"" + filled(999) + "\"\n",
            {error(0, "\"" + filled(999) + "\"", MotdTooLong, {"scr_motd", "998"})});

        // Fact 44: numbers as the engine reads them.
        row("fact 44: true is 0", "set sv_floodProtect true\n",
            {warning(0, "true", SwitchReadAs, {"\"true\"", "0", "off"})});
        row("fact 44: decimal for a whole number", "set sv_fps 20.5\n",
            {warning(0, "20.5", NumberReadAs, {"\"20.5\"", "20"})});
        row("fact 44: off is off", "set sv_pure off\n");

        // Fact 46: out of range on an existing cvar.
        row("fact 46: too many clients", "set sv_maxclients 100\n",
            {warning(0, "100", ValueRefused, {"\"100\"", "sv_maxclients", "20", "1 to 64"})});

        row("fact 46: decimal range", "set sv_kickBanTime 5000\n",
            {warning(0, "5000", ValueRefused, {"\"5000\"", "sv_kickBanTime", "300", "0 to 3600"})});

        // Facts 47 and 50: protected cvars.
        row("fact 47: read only", "set dedicated 1\n",
            {warning(0, "1", ReadOnly, {"dedicated", "2"})});
        // The protocol's range is its one number: a set is refused before it is read only.
        row("fact 46: read only and out of range", "set protocol 116\n",
            {warning(0, "116", ValueRefused, {"\"116\"", "protocol", "118", "only 118"})});
        row("fact 47: cheat protected", "set timescale 2\n",
            {warning(0, "2", CheatProtected, {"timescale", "1"})});
        row("fact 50: port", "set net_port 28961\n",
            {warning(0, "28961", WriteProtected, {"net_port", "28960", "+set net_port 28961"})});
        row("fact 50: cheats", "set sv_cheats 1\n",
            {warning(0, "1", WriteProtected, {"sv_cheats", "0", "+set sv_cheats 1"})});
        row("fact 50: write protected", "set fs_game \"mods/pam\"\n",
            {warning(0, "\"mods/pam\"", WriteProtected,
                     {"fs_game", "\"\"", "+set fs_game mods/pam"})});

        // Fact 49: game cvars made by the config are clamped when the map loads.
        row("fact 49: clamped", "set g_maxDroppedWeapons 100\n",
            {warning(0, "100", ClampedAtMapLoad, {"32", "g_maxDroppedWeapons", "1 to 32"})});
        row("fact 49: read only when the map loads", "set gamename \"My Game\"\n",
            {warning(0, "\"My Game\"", ResetAtMapLoad, {"\"Call of Duty 2\"", "gamename"})});
        row("fact 49: no top to the range", "set g_gravity 0\n",
            {warning(0, "0", ClampedAtMapLoad, {"1", "g_gravity", "1 or more"})});
        row("fact 49: yes is 0", "set g_allowVote yes\n",
            {warning(0, "yes", SwitchReadAs, {"\"yes\"", "0", "off"})});

        // Fact 51: gametypes.
        row("fact 51: stock gametype in capitals", "set g_gametype \"TDM\"\n");
        row("fact 51: unknown gametype", "set g_gametype \"gg\"\n",
            {warning(0, "\"gg\"", UnknownGametype, {"\"gg\""})});

        // Fact 54: sets publishes a password.
        row("fact 54: published password", "sets rcon_password \"secret\"\n",
            {warning(0, "sets", PasswordPublished, {})});

        // Facts 52 and 55: an empty value is left out of the server info, and "none" is no
        // password.
        row("fact 55: empty password published", "sets g_password \"\"\nsets rcon_password \"\"\n");
        row("fact 52: none is no password", "sets g_password \"None\"\n");

        // Facts 56-57: the server info holds 1,024 bytes.
        row("fact 57: engine keys pushed out", "sets _Rules \"" + filled(1000) + "\"\n",
            {warning(
                0, "_Rules", ServerInfoPushesOut,
                {"g_gametype, gamename, mapname, protocol, scr_friendlyfire, scr_killcam, "
                 "shortversion, sv_allowAnonymous, sv_floodProtect, sv_hostname, sv_maxclients, "
                 "sv_maxPing, sv_maxRate, sv_minPing, sv_privateClients, sv_punkbuster, sv_pure "
                 "and "
                 "sv_voice"})});

        // Fact 60: the last ban address.
        row("fact 60: last address unread", "set g_banIPs \"1.2.3.4 5.6.7.8\"\n",
            {warning(0, "5.6.7.8", BanUnread, {"\"5.6.7.8\""})});
        row("fact 60: space after the last", "set g_banIPs \"1.2.3.4 5.6.7.8 \"\n");

        // Facts 61-62: each ban entry as the game parses it.
        row("fact 61: star refused", "set g_banIPs \"1.2.3.* \"\n",
            {warning(0, "1.2.3.*", BanRefused, {"\"1.2.3.*\""})});
        row("fact 61: each entry read", "set g_banIPs \"1.2.3.300  abc 1.2.3.4\"\n",
            {warning(0, "1.2.3.300", BanWraps, {"\"1.2.3.300\"", "1.2.3.44"}),
             warning(0, "abc", BanRefused, {"\"abc\""}),
             warning(0, "1.2.3.4", BanUnread, {"\"1.2.3.4\""}, 20)});
        row("fact 61: missing parts and 0 match any", "set g_banIPs \"1.2.3 10.0.0.0 \"\n");

        // Fact 65: the rotation's length.
        const QByteArray rotation = "gametype tdm" + QByteArray(" map mp_toujane").repeated(60);
        row("fact 65: longest rotation",
            "set sv_mapRotation \"" + rotation + filled(985 - int(rotation.size()), ' ') + "\"\n");
        row("fact 65: rotation too long",
            "set sv_mapRotation \"" + rotation + filled(986 - int(rotation.size()), ' ') + "\"\n",
            {error(0, "\"" + rotation + filled(986 - int(rotation.size()), ' ') + "\"",
                   RotationTooLong, {"985", "986"})});

        // Fact 68: the rotation runs after the file, and its leading gametype sets g_gametype.
        row("fact 68: gametype replaced by the rotation",
            "set g_gametype \"sd\"\nset sv_mapRotation \"gametype tdm map mp_toujane\"\n"
            "map_rotate\n",
            {warning(0, "\"sd\"", RotationSetsGametype, {"\"tdm\""})});
        row("fact 68: same gametype in the rotation",
            "set g_gametype \"TDM\"\nset sv_mapRotation \"gametype tdm map mp_toujane gametype "
            "sd map mp_carentan\"\n");

        // Facts 67-69 and the unsettled parser mode: the rotation's words.
        row("fact 68: word skipped",
            "set sv_mapRotation \"gametype tdm map mp_toujane mp_carentan\"\n",
            {warning(0, "mp_carentan", RotationWordSkipped, {"\"mp_carentan\""})});
        row("fact 69: keyword without value", "set sv_mapRotation \"map mp_toujane map\"\n",
            {warning(0, "map", RotationValueMissing, {"\"map\""}, 30)});
        row("fact 51: unknown gametype in the rotation",
            "set sv_mapRotation \"gametype gg map mp_toujane\"\n",
            {warning(0, "gg", UnknownGametype, {"\"gg\""})});
        row("fact 67: map name the game may split",
            "set sv_mapRotation \"gametype tdm map mp_my-map\"\n",
            {warning(0, "mp_my-map", RotationWordMaySplit, {"\"mp_my-map\""})});

        // Facts 71-73: the scripts' reading of scr_* cvars.
        row("fact 73: decimal time limit", "set scr_tdm_timelimit \"12.5\"\n");
        row("fact 74: infinite time limit", "set scr_tdm_timelimit \"inf\"\n",
            {warning(0, "\"inf\"", ScriptClamps,
                     {"1440", "time limits go up to 1440 minutes, and 0 means none"})});
        row("fact 73: team icons at a half", "set scr_drawfriend \"0.5\"\n",
            {warning(0, "\"0.5\"", SwitchThenDecimal, {"\"0.5\""})});
        row("fact 73: time limit above 1440", "set scr_dm_timelimit 2000\n",
            {warning(0, "2000", ScriptClamps,
                     {"1440", "time limits go up to 1440 minutes, and 0 means none"})});
        row("fact 71: time limit as text", "set scr_dm_timelimit \"ten\"\n",
            {warning(0, "\"ten\"", ScriptReadsAs,
                     {"\"ten\"", "0", "time limits go up to 1440 minutes, and 0 means none"})});
        row("fact 71: bomb timer with a fraction", "set scr_sd_bombtimer 45.7\n",
            {warning(0, "45.7", ScriptReadsAs,
                     {"\"45.7\"", "45", "the bomb timer goes from 30 to 120 whole seconds"})});
        row("fact 73: bomb timer too short", "set scr_sd_bombtimer 20\n",
            {warning(0, "20", ScriptClamps,
                     {"30", "the bomb timer goes from 30 to 120 whole seconds"})});
        row("fact 73: round shorter than the grace period", "set scr_sd_roundlength 0.1\n",
            {warning(0, "0.1", RoundShorterThanGrace, {"0.25"})});
        row("fact 73: friendly fire 01", "set scr_friendlyfire \"01\"\n",
            {warning(0, "\"01\"", FriendlyFireUnknown, {"\"01\""})});
        row("fact 73: friendly fire 2", "set scr_friendlyfire \"2\"\n");
        row("fact 71: weapon allowed with yes", "set scr_allow_kar98k \"yes\"\n",
            {warning(0, "\"yes\"", SwitchReadAs, {"\"yes\"", "0", "off"})});
        row("fact 71: weapon restricted with 0", "set scr_allow_kar98k \"0\"\n");

        // Fact 7: exec takes one file name.
        row("fact 7: exec without a file", "exec\n", {warning(0, "exec", ExecArguments, {})});

        // Fact 23: a quoted value cannot end in a backslash.
        row("fact 23: backslash before the closing quote", "set sv_hostname \"C:\\games\\\"\n",
            {warning(0, "\"C:\\games\\\"", EscapedQuoteEndsValue,
                     {"sv_hostname", "\"C:\\games\"\""})});
        // Fact 48: com_hunkMegs is read when the server starts.
        row("fact 48: latched until the next start", "set com_hunkMegs 256\n",
            {warning(0, "256", TakesEffectAtRestart, {"256", "com_hunkMegs"})});
        row("fact 48: the value it has", "set com_hunkMegs 160\n");
        row("fact 48: latched until the next map", "set sv_maxclients 24\n");
        // Fact 69: map_rotate with no rotation loads no map.
        row("fact 69: map_rotate with no rotation", "set sv_hostname \"x\"\nmap_rotate\n",
            {error(1, "map_rotate", MapRotateWithoutRotation, {})});
        row("fact 69: a rotation set before",
            "set sv_mapRotation \"map mp_toujane\"\nmap_rotate\n");
        row("fact 69: an exec before", "exec rotation.cfg\nmap_rotate\n");
        row("fact 69: a map before", "map mp_toujane\nmap_rotate\n");
        row("fact 69: no map_rotate line", "set sv_hostname \"x\"\n");

        // What a person would not call a finding.
        row("empty value of a cvar at 0", "set sv_privateClients \"\"\n");
        row("empty value of a game cvar at 0", "set g_deadChat \"\"\n");
        row("empty value of a cvar at 1", "set sv_floodProtect \"\"\n",
            {warning(0, "\"\"", SwitchReadAs, {"\"\"", "0", "off"})});
        row("lines ruled with punctuation", "//\n-------------------\n=====\n*****\n");
        row("punctuation after a ;", "set sv_fps 20; ---\n",
            {warning(0, "---", UnknownCommand, {"\"---\""})});
    }
    void fileGivesItsFindings() {
        QFETCH(QByteArray, file);
        QFETCH(ExpectedList, expected);
        QCOMPARE(seen(ConfigReader::read(file).findings), expectedFindings(file, expected));
    }

    // Real-looking configs, each with the findings the facts predict and no other.
    void realConfigGivesExactlyItsFindings_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected");
        // CR LF line ends; comments with quotes, two commands on a line, seta, a tab, unquoted
        // numbers, decimal time limits and an exec: four lines the game reads otherwise.
        QTest::newRow("public server")
            << "public_server.cfg"
            << QStringList{"10:15: warning slashes-in-word _Website | \"http:\"",
                           "38:24: warning ban-unread \"192.168.0.7\"",
                           "39:22: warning friendly-fire-unknown \"01\"",
                           "49:22: warning script-reads-as \"45.7\" | 45 | the bomb timer goes "
                           "from 30 to 120 whole seconds"};
        // LF line ends and tabs; a comment over lines, a ; in a comment, a misspelt cvar, a
        // published password, values out of range, and a map name with a hyphen.
        QTest::newRow("clan server")
            << "clan_server.cfg"
            << QStringList{"3:1: warning block-comment-ends-at-line",
                           "3:5: warning set-again \"[ABC] Clan Server\" | 7 | sv_hostname",
                           "4:1: warning block-comment-ends-at-line",
                           "4:5: warning set-again \"scrim2024\" | 8 | g_password",
                           "5:1: warning block-comment-ends-at-line",
                           "7:18: warning words-joined sv_hostname | \"[ABC] Clan Server\"",
                           "8:1: warning password-published",
                           "9:1: warning unknown-cvar \"rconpassword\"",
                           "12:19: warning value-refused \"100\" | sv_maxclients | 20 | 1 to 64",
                           "13:25: warning clamped-at-map-load 32 | g_maxDroppedWeapons | 1 to 32",
                           "14:21: warning switch-read-as \"true\" | 0 | off",
                           "17:20: warning comment-runs \"set scr_sd_timelimit \"2\"\"",
                           "17:24: warning set-again \"2000\" | 19 | scr_sd_timelimit",
                           "19:22: warning script-clamps 1440 | time limits go up to 1440 minutes, "
                           "and 0 means none",
                           "21:28: warning switch-read-as \"yes\" | 0 | off",
                           "23:5: warning set-again \"gametype sd map mp_toujane map mp_caren…\" | "
                           "24 | sv_mapRotation",
                           "24:68: warning rotation-word-may-split \"mp_abc-practice\""};
    }
    void realConfigGivesExactlyItsFindings() {
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        QFile config(QStringLiteral(TOLVANE_TEST_CONFIGS "/") + file);
        QVERIFY(config.open(QIODevice::ReadOnly));
        QStringList found;
        for (const Seen& finding : seen(ConfigReader::read(config.readAll()).findings)) {
            QString line = QStringLiteral("%1:%2: %3 %4")
                               .arg(finding.line + 1)
                               .arg(finding.start + 1)
                               .arg(finding.severity == Severity::Error ? "error" : "warning",
                                    cfg::FindingKinds::of(finding.kind).code);
            if (!finding.values.isEmpty())
                line += u' ' + finding.values.join(QStringLiteral(" | "));
            found << line;
        }
        QCOMPARE(found, expected);
    }

    // Only the places that the versions file names differ between versions.
    void gameVersionChangesTheRules_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<cfg::FindingKind>>("in1_0");
        QTest::addColumn<QList<cfg::FindingKind>>("in1_2");
        QTest::addColumn<QList<cfg::FindingKind>>("in1_3");
        using Kinds = QList<cfg::FindingKind>;
        QTest::newRow("web downloads are no cvar in 1.0")
            << QByteArray("set sv_wwwDownload \"yes\"\n") << Kinds{} << Kinds{SwitchReadAs}
            << Kinds{SwitchReadAs};
        QTest::newRow("the web address's log line")
            << "set sv_wwwBaseURL \"" + filled(994) + "\"\n"
            << Kinds{} << Kinds{SetTooLongToLog} << Kinds{SetTooLongToLog};
        QTest::newRow("PunkBuster is write protected")
            << QByteArray("set sv_punkbuster 1\n") << Kinds{} << Kinds{WriteProtected}
            << Kinds{WriteProtected};
        QTest::newRow("a PunkBuster command")
            << QByteArray("pb_sv_enable\n") << Kinds{PunkBusterNotInVersion} << Kinds{} << Kinds{};
        QTest::newRow("a pb_ line that is no PunkBuster command")
            << QByteArray("pb_kick_all\n") << Kinds{PunkBusterNotInVersion}
            << Kinds{PunkBusterLineDropped} << Kinds{PunkBusterLineDropped};
        QTest::newRow("a cvar named pb_ is never set from 1.2 on")
            << QByteArray("set pb_x 1\npb_x 2\n") << Kinds{SetAgain} << Kinds{PunkBusterLineDropped}
            << Kinds{PunkBusterLineDropped};
        QTest::newRow("maps of patch 1.2 in the rotation")
            << QByteArray("set sv_mapRotation \"map mp_harbor map MP_Rhine map mp_toujane\"\n")
            << Kinds{MapNotInVersion, MapNotInVersion} << Kinds{} << Kinds{};
        QTest::newRow("a map of patch 1.2 loaded")
            << QByteArray("map mp_harbor\n") << Kinds{MapNotInVersion} << Kinds{} << Kinds{};
        QTest::newRow("PunkBuster's 16 bytes of server info")
            << "sets _Rules \"" + filled(708) + "\"\n"
            << Kinds{} << Kinds{ServerInfoPushesOut} << Kinds{ServerInfoPushesOut};
        QTest::newRow("the protocol's number")
            << QByteArray("set protocol 117\n") << Kinds{ValueRefused} << Kinds{}
            << Kinds{ValueRefused};
    }
    void gameVersionChangesTheRules() {
        QFETCH(QByteArray, file);
        const auto kindsIn = [&](cfg::GameVersion version) {
            const cfg::ConfigReading reading = ConfigReader::read(file, {.game = version});
            QList<cfg::FindingKind> kinds;
            for (const Finding& finding : reading.findings) {
                for (int i = 0; i < finding.times(); ++i)
                    kinds.append(finding.kind);
            }
            return kinds;
        };
        QTEST(kindsIn(cfg::GameVersion::V1_0), "in1_0");
        QTEST(kindsIn(cfg::GameVersion::V1_2), "in1_2");
        QTEST(kindsIn(cfg::GameVersion::V1_3), "in1_3");
    }

    // The file's own comments: a version before the first command goes over the one asked for;
    // ignore silences codes on the next line that holds a command, ignore-file in the whole
    // file; what they cannot use is told.
    void fileCommentsSetTheVersionAndSilence_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<cfg::GameVersion>("readAs");
        QTest::addColumn<QList<cfg::FindingKind>>("told");
        QTest::addColumn<QList<cfg::FindingKind>>("silenced");
        using Kinds = QList<cfg::FindingKind>;
        using enum cfg::GameVersion;
        const QByteArray refused = "set sv_maxclients 100\n";
        QTest::newRow("no comment") << QByteArray("pb_sv_enable\n") << V1_3 << Kinds{} << Kinds{};
        QTest::newRow("version by comment")
            << QByteArray("// My server\n\n//  tolvane:  game 1.0\npb_sv_enable\n") << V1_0
            << Kinds{PunkBusterNotInVersion} << Kinds{};
        QTest::newRow("version after a command")
            << QByteArray("pb_sv_enable\n// tolvane: game 1.0\n") << V1_3 << Kinds{GameCommentLate}
            << Kinds{};
        QTest::newRow("version unknown") << QByteArray("// tolvane: game 1.1\npb_sv_enable\n")
                                         << V1_3 << Kinds{GameVersionUnknown} << Kinds{};
        QTest::newRow("ignore the next line") << "// tolvane: ignore value-refused\n" + refused
                                              << V1_3 << Kinds{} << Kinds{ValueRefused};
        QTest::newRow("ignore over blank and comment lines")
            << "// tolvane: ignore VALUE-REFUSED\n\n   // why\n/* more */\n" + refused << V1_3
            << Kinds{} << Kinds{ValueRefused};
        QTest::newRow("ignore only the next line")
            << "// tolvane: ignore value-refused\n" + refused + refused << V1_3
            << Kinds{ValueRefused} << Kinds{ValueRefused};
        QTest::newRow("ignore other codes")
            << "// tolvane: ignore line-cut\n" + refused << V1_3 << Kinds{ValueRefused} << Kinds{};
        QTest::newRow("ignore several codes")
            << QByteArray("// tolvane: ignore value-refused,set-again\n"
                          "set sv_maxclients 100; set sv_fps 20\nset sv_fps 30\n")
            << V1_3 << Kinds{} << Kinds{ValueRefused, SetAgain};
        QTest::newRow("ignore the whole file, from anywhere")
            << refused + "// tolvane: ignore-file value-refused, nul-byte\n" + refused << V1_3
            << Kinds{} << Kinds{ValueRefused, ValueRefused};
        QTest::newRow("ignore an unknown code")
            << "// tolvane: ignore no-such-code value-refused\n" + refused << V1_3
            << Kinds{IgnoreUnknownCode} << Kinds{ValueRefused};
        QTest::newRow("ignore nothing") << "// tolvane: ignore\n" + refused << V1_3
                                        << Kinds{IgnoreNamesNothing, ValueRefused} << Kinds{};
        QTest::newRow("no space after the colon")
            << "// tolvane:ignore value-refused\n" + refused << V1_3
            << Kinds{TolvaneCommentUnknown, ValueRefused} << Kinds{};
        QTest::newRow("an unknown word") << QByteArray("// tolvane: silence line-cut\n") << V1_3
                                         << Kinds{TolvaneCommentUnknown} << Kinds{};
        QTest::newRow("a thousand unknown codes")
            << "// tolvane: ignore " + QByteArray("x-y,").repeated(1000) + "\n" + refused << V1_3
            << (Kinds{IgnoreUnknownCode, ValueRefused}) << Kinds{};
        QTest::newRow("a code longer than any, ending in a real one")
            << "// tolvane: ignore " + QByteArray(100, 'x') + "value-refused\n" + refused << V1_3
            << (Kinds{IgnoreUnknownCode, ValueRefused}) << Kinds{};
        QTest::newRow("silencing the comments' own findings")
            << "// tolvane: ignore-file ignore-unknown-code\n// tolvane: ignore x-y\n" + refused
            << V1_3 << Kinds{ValueRefused} << Kinds{IgnoreUnknownCode};
    }
    void fileCommentsSetTheVersionAndSilence() {
        QFETCH(QByteArray, file);
        const cfg::ConfigReading reading = ConfigReader::read(file);
        const auto kindsOf = [](const QList<Finding>& findings) {
            QList<cfg::FindingKind> kinds;
            for (const Finding& finding : findings)
                kinds.append(finding.kind);
            return kinds;
        };
        QTEST(reading.game, "readAs");
        QTEST(kindsOf(reading.findings), "told");
        QTEST(kindsOf(reading.silenced), "silenced");
    }

    // The same finding several times on one line is said once, and marked at every place; on
    // another line, or with other values, it is a finding of its own.
    void sameFindingIsSaidOncePerLine_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<int>>("times"); // of each finding, in order
        const QByteArray botRotation = "set sv_mapRotation \"" +
                                       QByteArray("gametype bot map mp_toujane ").repeated(17) +
                                       "\"\n";
        QTest::newRow("17 times on a line") << botRotation << QList<int>{17};
        QTest::newRow("other values")
            << QByteArray("set sv_mapRotation \"gametype aa map mp_toujane "
                          "gametype bb map mp_toujane\"\n")
            << QList<int>{1, 1};
        QTest::newRow("other lines")
            << QByteArray("set sv_fps 20.5\nset sv_fps 20.5\n") << QList<int>{1, 1};
        QTest::newRow("other kinds between")
            << QByteArray("set g_banIPs \"1.2.3.* 1.2.3.300 1.2.3.* 1.2.3.300 \"\n")
            << QList<int>{2, 2};
    }
    void sameFindingIsSaidOncePerLine() {
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, times);
        const QList<Finding> findings = ConfigReader::read(file).findings;
        QList<int> found;
        for (const Finding& finding : findings) {
            found.append(finding.times());
            // Each place stands apart, after the first.
            int after = finding.end;
            for (const cfg::LineSpan& repeat : finding.repeats) {
                QVERIFY(repeat.start >= after);
                after = repeat.end;
            }
        }
        QCOMPARE(found, times);
        for (const Finding& finding : findings) {
            const QString count = QStringLiteral(" (%1 times on this line).").arg(finding.times());
            QCOMPARE(finding.sentence().endsWith(count), finding.times() > 1);
        }
    }

    // The Editor's text is judged as Save writes it, CR LF after every line, and a file too
    // large is marked where the limit falls.
    void editorLinesAreReadAsSaved() {
        QStringList lines(2184, QString(28, u'x').prepend("//"));
        const cfg::ConfigReading reading = ConfigReader::read(lines);
        QCOMPARE(reading.findings.size(), 1);
        const Finding& finding = reading.findings.front();
        QCOMPARE(finding.kind, FileTooLarge);
        // 2,184 lines of 32 bytes with CR LF: byte 65,524 is the 20th of line 2,047.
        QCOMPARE(finding.line, 2047);
        QCOMPARE(finding.start, 20);
        QCOMPARE(finding.end, 30);
        lines.resize(2047);
        QVERIFY(ConfigReader::read(lines).findings.isEmpty());
    }

    // What the pages read: each command the game runs, in order, with the value it gives.
    void commandsAreListedInRunOrder() {
        const QByteArray file = "// head\r\nset g_gametype \"sd\"; set scr_sd_roundlength 3\r\n"
                                "sv_hostname  My   Host // bare\r\nmap_rotate\r\n";
        const QList<cfg::ReadCommand> commands = ConfigReader::read(file).commands;
        QCOMPARE(commands.size(), 4);
        QCOMPARE(commands[0],
                 (cfg::ReadCommand{1, 0, 19, {"set", "g_gametype", "sd"}, "g_gametype", "sd"}));
        QCOMPARE(commands[1],
                 (cfg::ReadCommand{
                     1, 20, 45, {"set", "scr_sd_roundlength", "3"}, "scr_sd_roundlength", "3"}));
        QCOMPARE(commands[2].cvar, "sv_hostname");
        QCOMPARE(commands[2].value, "My Host");
        QCOMPARE(commands[3].words, QStringList{"map_rotate"});
        QCOMPARE(commands[3].cvar, QString());
    }
};

QTEST_APPLESS_MAIN(TestConfigReading)
#include "tst_config_reading.moc"
