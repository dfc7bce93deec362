#include <cfg/reading/config_reader.h>
#include <QFile>
#include <QTest>

using cfg::ConfigReader;
using cfg::Finding;
using Severity = cfg::Finding::Severity;

namespace cfg {
char* toString(const Finding& finding) {
    return QTest::toString(QStringLiteral("%1 line %2 [%3, %4) fact %5: %6")
                               .arg(finding.severity == Severity::Error ? "error" : "warning")
                               .arg(finding.line)
                               .arg(finding.start)
                               .arg(finding.end)
                               .arg(finding.fact)
                               .arg(finding.sentence));
}
} // namespace cfg

namespace {

// A finding as a row of the table gives it: the line, the part of the line it covers, found
// by its text, and the sentence.
struct Expected {
    Severity severity;
    int line;
    QByteArray part;
    QString sentence;
    int fact;
    int from = 0; // where to look for the part in the line
};
using ExpectedList = QList<Expected>;

Expected warning(int line, const QByteArray& part, const QString& sentence, int fact,
                 int from = 0) {
    return {Severity::Warning, line, part, sentence, fact, from};
}
Expected error(int line, const QByteArray& part, const QString& sentence, int fact) {
    return {Severity::Error, line, part, sentence, fact};
}

QList<Finding> expectedFindings(const QByteArray& file, const ExpectedList& expected) {
    const QList<QByteArray> lines = QByteArray(file).replace("\r\n", "\n").split('\n');
    QList<Finding> findings;
    for (const Expected& e : expected) {
        const int start = int(lines[e.line].indexOf(e.part, e.from));
        Q_ASSERT(start >= 0);
        findings.append(
            {e.severity, e.line, start, start + int(e.part.size()), e.sentence, e.fact});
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
            {warning(1, QByteArray(1, '\0') + "set b 1",
                     "The game reads nothing from here on: a NUL byte ends the file for it.", 9)});

        // Fact 11: the file must fit in the command buffer.
        row("fact 11: 65,524 bytes", commentLines(65'524));
        row("fact 11: 65,525 bytes", commentLines(65'525),
            {error(0, "//" + filled(61),
                   "The game runs none of this file: it holds 65,525 bytes, and the server takes "
                   "at most 65,524.",
                   11)});
        // Fact 10: nothing else is told of a file the game does not run.
        row("fact 10: too large, with a refused row", "set sv_fps 5\n" + commentLines(65'512),
            {error(0, "set sv_fps 5",
                   "The game runs none of this file: it holds 65,525 bytes, and the server takes "
                   "at most 65,524.",
                   11)});

        // Fact 13: "#" starts no comment, but a line of one does nothing unless a ; follows.
        row("fact 13: # line",
            "# my comment\n  #set sv_fps 5\nset sv_fps 20; # note\n# note; see the readme\n");
        row("fact 13: ; in a # line", "# old: set sv_fps 5; set sv_fps 30\n",
            {warning(0, "set sv_fps 30",
                     "The game runs this as a command: for the game # starts no comment, and a ; "
                     "ends the command before it.",
                     13)});

        // Fact 14: the splitter knows no comments.
        row("fact 14: ; in a // comment", "// old; set rcon_password \"x\"\n",
            {warning(0, "set rcon_password \"x\"",
                     "The game runs this as a command: for the game a ; ends the comment before "
                     "it.",
                     14)});
        row("fact 14: /* */ over lines", "/* old rows\nset g_password \"x\"\n*/\n",
            {warning(1, "set g_password \"x\"",
                     "The game runs this line as a command: for the game a /* */ comment ends "
                     "with its line.",
                     14),
             warning(2, "*/",
                     "The game runs this line as a command: for the game a /* */ comment ends "
                     "with its line.",
                     14)});
        row("fact 14: framed comment", "/*\n * Server config\n */\n",
            {warning(1, "* Server config",
                     "The game runs this line as a command: for the game a /* */ comment ends "
                     "with its line.",
                     14),
             warning(2, "*/",
                     "The game runs this line as a command: for the game a /* */ comment ends "
                     "with its line.",
                     14)});
        row("fact 14: ; after \\\"", "set sv_hostname \"My \\\"Best; Server\"\n",
            {warning(0, "\"My \\\"Best; Server\"",
                     "The game sets sv_hostname to \"My \"Best\", and runs what follows the ; as "
                     "the next command: the game counts every quote, \\\" too, and a ; after an "
                     "even number of them ends the command.",
                     14)});
        row("fact 14: its own example", "set a \"x\\\";set b 2\n",
            {warning(0, "\"x\\\";set b 2",
                     "The game sets a to \"x\"\", and runs what follows the ; as the next "
                     "command: the game counts every quote, \\\" too, and a ; after an even "
                     "number of them ends the command.",
                     14)});

        // Fact 15: an unclosed quote protects a ; only up to the line's end.
        row("fact 15: unclosed quote", "set g_motd \"a;b\nset sv_fps 20\n");

        // Fact 16: CR, LF and CR LF end commands alike.
        row("fact 16: CR LF and lone CR", "set sv_fps 20\r\nset sv_maxPing 200\rset a 1\n");

        // Facts 18-19: a command is cut at 4,095 bytes and the rest runs.
        row("fact 19: long line", "set g_motd \"" + filled(5000) + "\"\n",
            {warning(0, filled(5000 - 4083) + "\"",
                     "The game cuts this line after 4,095 bytes, drops the next byte and runs "
                     "the rest as a new command.",
                     19, 4095)});

        // Fact 20 and the unsettled high bytes: marked only when both readings agree.
        row("fact 20: no-break space before a quote", "set sv_hostname \xA0\"Host\"\n");
        row("fact 20: unquoted accented letter", "set sv_hostname Caf\xE9\n");
        row("fact 20: quoted accented letters", "set sv_hostname \"Caf\xE9 \xE9t\xE9\"\n");

        // Fact 21: // inside a plain word ends the words.
        row("fact 21: comment right after a value", "set sv_fps 20// was 24\n");
        row("fact 21: web address", "sets _Website http://www.example.org\n",
            {warning(0, "http://www.example.org",
                     "The game sets _Website to \"http:\": for the game // inside a word starts "
                     "a comment.",
                     21)});

        // Fact 22: /* */ within a line.
        row("fact 22: comment inside a word", "set g_motd b/*c*/d\n",
            {warning(0, "b/*c*/d",
                     "The game sets g_motd to \"b d\": for the game /* starts a comment.", 22)});
        row("fact 22: /*/ is a whole comment",
            "set sv_hostname \"x\" /*/ set sv_fps 5\nset sv_fps 30\n",
            {warning(0, "\"x\" /*/ set sv_fps 5",
                     "The game sets sv_hostname to \"x set sv_fps 5\": for the game /*/ is a "
                     "whole comment.",
                     22)});

        // Facts 23-25: quoted words.
        row("fact 25: quote inside a value", "set sv_hostname \"a\"b\"\n",
            {warning(0, "\"a\"b\"",
                     "The game sets sv_hostname to \"a b \": for the game a quote ends a word, and "
                     "the byte after it starts another.",
                     25)});
        row("fact 25: word after a closing quote", "set sv_hostname \"a\"b\n",
            {warning(0, "\"a\"b",
                     "The game sets sv_hostname to \"a b\": for the game a quote ends a word, and "
                     "the byte after it starts another.",
                     25)});
        row("fact 25: empty word", "set a \"\" x\n",
            {warning(0, "\"\" x",
                     "The game sets a to \" x\": for the game \"\" is a word of its own, and it "
                     "joins the words with one space.",
                     25)});
        row("fact 23: escaped quote", "set g_motd \"say \\\"hi\\\"\"\n");

        // Fact 27: nothing may follow the 512th word.
        row("fact 27: 512 words", "set g_motd" + QByteArray(" w").repeated(510) + "\n");
        row("fact 27: 513 words", "set g_motd" + QByteArray(" w").repeated(511) + "\n",
            {warning(0, "set g_motd" + QByteArray(" w").repeated(511),
                     "The game runs nothing of this command: it drops a command with anything "
                     "after its 512th word, even a space.",
                     27)});
        row("fact 27: 512 words and a space", "set g_motd" + QByteArray(" w").repeated(510) + " \n",
            {warning(0, "set g_motd" + QByteArray(" w").repeated(510) + " ",
                     "The game runs nothing of this command: it drops a command with anything "
                     "after its 512th word, even a space.",
                     27)});

        // Facts 30-31: a bare name sets a cvar that exists and nothing else.
        row("fact 30: bare name of a cvar", "sv_hostname \"Bare Host\"\n");
        row("fact 30: bare name sets as set does", "sv_maxclients 100\n",
            {warning(0, "100",
                     "The game refuses \"100\" and keeps sv_maxclients at 20: it takes 1 to 64.",
                     46)});
        row("fact 31: bare name of a cvar not made yet", "scr_sd_timelimit 5\n",
            {warning(0, "scr_sd_timelimit",
                     "The game ignores \"scr_sd_timelimit\": it is neither a command nor a cvar it "
                     "has, and only set makes a new cvar.",
                     31)});
        row("fact 31: PunkBuster's commands are its own", "pb_sv_enable\npb_sv_guidrelax 7\n");
        row("fact 31: misspelt cvar", "rconpassword x\n",
            {warning(
                0, "rconpassword",
                "The game ignores \"rconpassword\": it is neither a command nor a cvar it has, "
                "and only set makes a new cvar.",
                31)});

        // Facts 32-34: how set builds a value.
        row("fact 32: no value", "set sv_hostname // later\n",
            {warning(0, "set sv_hostname",
                     "The game changes nothing here: set needs a name and a value, \"\" for an "
                     "empty one.",
                     32)});
        row("fact 33: invalid name", "set my-name 1\n",
            {warning(0, "my-name",
                     "The game sets nothing here: a cvar name holds only letters, digits and _.",
                     33)});
        row("fact 34: runs of blanks", "set sv_hostname  My   Server\n",
            {warning(0, "My   Server",
                     "The game sets sv_hostname to \"My Server\": the game joins the words with "
                     "one space.",
                     34)});
        row("fact 34: one blank", "set sv_hostname My Server\n");

        // Fact 39: the last value a cvar is given wins.
        row("fact 39: set again with another value",
            "set sv_hostname \"A\"\nset sv_hostname \"B\"\n",
            {warning(0, "sv_hostname",
                     "The game uses \"B\" instead: line 2 sets sv_hostname again.", 39)});

        // Fact 37: names match without regard to case; a cvar keeps the spelling it was made with.
        row("fact 37: capitals",
            "SET SV_MAXCLIENTS 100\nset Sv_HostName \"A\"\nset sv_hostname \"B\"\n",
            {warning(0, "100",
                     "The game refuses \"100\" and keeps sv_maxclients at 20: it takes 1 to 64.",
                     46),
             warning(1, "Sv_HostName",
                     "The game uses \"B\" instead: line 3 sets sv_hostname again.", 39)});

        // Fact 40: the log line of a set of an existing cvar.
        row("fact 40: longest password", "set rcon_password \"" + filled(993) + "\"\n");
        row("fact 40: password too long", "set rcon_password \"" + filled(994) + "\"\n",
            {error(0, "\"" + filled(994) + "\"",
                   "The server stops at this line: it cannot log a value of rcon_password "
                   "longer than 993 bytes.",
                   40)});
        row("fact 40: a new cvar takes any length", "set g_motd \"" + filled(2000) + "\"\n");

        // Fact 41: a long new cvar fails when the game shows it.
        row("fact 41: long value in the server info", "sets _Rules \"" + filled(1100) + "\"\n",
            {warning(0, "_Rules",
                     "The game leaves _Rules out of the server info: the keys before it fill its "
                     "1,024 bytes.",
                     56),
             error(0, "\"" + filled(1100) + "\"",
                   "The server stops when it shows this value: the game shows cvar values of up "
                   "to 1,023 bytes.",
                   41)});

        // Fact 42: the scripts set scr_motd again.
        row("fact 42: message of the day too long", "set scr_motd \"" + filled(999) + "\"\n",
            {error(0, "\"" + filled(999) + "\"",
                   "The server stops when a map starts: the scripts set scr_motd again and it "
                   "cannot log one longer than 998 bytes.",
                   42)});

        // Fact 44: numbers as the engine reads them.
        row("fact 44: true is 0", "set sv_floodProtect true\n",
            {warning(0, "true", "The game reads \"true\" as 0 (off).", 44)});
        row("fact 44: decimal for a whole number", "set sv_fps 20.5\n",
            {warning(0, "20.5", "The game reads \"20.5\" as 20.", 44)});
        row("fact 44: off is off", "set sv_pure off\n");

        // Fact 46: out of range on an existing cvar.
        row("fact 46: too many clients", "set sv_maxclients 100\n",
            {warning(0, "100",
                     "The game refuses \"100\" and keeps sv_maxclients at 20: it takes 1 to 64.",
                     46)});

        row("fact 46: decimal range", "set sv_kickBanTime 5000\n",
            {warning(0, "5000",
                     "The game refuses \"5000\" and keeps sv_kickBanTime at 300: it takes 0 to "
                     "3600.",
                     46)});

        // Facts 47 and 50: protected cvars.
        row("fact 47: read only", "set protocol 116\n",
            {warning(0, "116", "The game keeps protocol at 115: it is read only.", 47)});
        row("fact 47: cheat protected", "set timescale 2\n",
            {warning(0, "2", "The game keeps timescale at 1: it is cheat protected.", 47)});
        row("fact 50: port", "set net_port 28961\n",
            {warning(0, "28961",
                     "The game keeps net_port at 28960: a config cannot change it, only the "
                     "server's command line.",
                     50)});
        row("fact 50: cheats", "set sv_cheats 1\n",
            {warning(0, "1",
                     "The game keeps sv_cheats at 0: a config cannot change it, only the server's "
                     "command line.",
                     50)});
        row("fact 50: write protected", "set fs_game \"mods/pam\"\n",
            {warning(0, "\"mods/pam\"",
                     "The game keeps fs_game at \"\": a config cannot change it, only the "
                     "server's command line.",
                     50)});

        // Fact 49: game cvars made by the config are clamped when the map loads.
        row("fact 49: clamped", "set g_maxDroppedWeapons 100\n",
            {warning(0, "100",
                     "The game uses 32 instead when the map loads: g_maxDroppedWeapons takes 1 to "
                     "32.",
                     49)});
        row("fact 49: read only when the map loads", "set gamename \"My Game\"\n",
            {warning(0, "\"My Game\"",
                     "The game uses its own \"Call of Duty 2\" instead when the map loads: "
                     "gamename is read only.",
                     49)});
        row("fact 49: no top to the range", "set g_gravity 0\n",
            {warning(0, "0",
                     "The game uses 1 instead when the map loads: g_gravity takes 1 or more.",
                     49)});
        row("fact 49: yes is 0", "set g_allowVote yes\n",
            {warning(0, "yes", "The game reads \"yes\" as 0 (off).", 44)});

        // Fact 51: gametypes.
        row("fact 51: stock gametype in capitals", "set g_gametype \"TDM\"\n");
        row("fact 51: unknown gametype", "set g_gametype \"gg\"\n",
            {warning(0, "\"gg\"",
                     "The game plays dm instead of \"gg\", unless a mod adds it: its own gametypes "
                     "are dm, tdm, sd, hq and ctf.",
                     51)});

        // Fact 54: sets publishes a password.
        row("fact 54: published password", "sets rcon_password \"secret\"\n",
            {warning(0, "sets", "The game shows this password to every player who lists servers.",
                     54)});

        // Facts 52 and 55: an empty value is left out of the server info, and "none" is no
        // password.
        row("fact 55: empty password published", "sets g_password \"\"\nsets rcon_password \"\"\n");
        row("fact 52: none is no password", "sets g_password \"None\"\n");

        // Facts 56-57: the server info holds 1,024 bytes.
        row("fact 57: engine keys pushed out", "sets _Rules \"" + filled(1000) + "\"\n",
            {warning(0, "_Rules",
                     "The game leaves " + kKeysAfterAntilag +
                         " out of the server info: the keys before them fill its 1,024 bytes.",
                     57)});

        // Fact 60: the last ban address.
        row("fact 60: last address unread", "set g_banIPs \"1.2.3.4 5.6.7.8\"\n",
            {warning(0, "5.6.7.8",
                     "The game never reads \"5.6.7.8\": it takes an address only when a space "
                     "follows it.",
                     60)});
        row("fact 60: space after the last", "set g_banIPs \"1.2.3.4 5.6.7.8 \"\n");

        // Facts 61-62: each ban entry as the game parses it.
        row("fact 61: star refused", "set g_banIPs \"1.2.3.* \"\n",
            {warning(0, "1.2.3.*",
                     "The game refuses \"1.2.3.*\" and deletes it from g_banIPs: each part of an "
                     "address starts with a digit, and 0, not *, stands for any number.",
                     61)});
        row("fact 61: each entry read", "set g_banIPs \"1.2.3.300  abc 1.2.3.4\"\n",
            {warning(0, "1.2.3.300",
                     "The game reads \"1.2.3.300\" as 1.2.3.44: it keeps each part of an address "
                     "in one byte.",
                     61),
             warning(0, "abc",
                     "The game refuses \"abc\" and deletes it from g_banIPs: each part of an "
                     "address starts with a digit, and 0, not *, stands for any number.",
                     61),
             warning(0, "1.2.3.4",
                     "The game never reads \"1.2.3.4\": it takes an address only when a space "
                     "follows it.",
                     60, 20)});
        row("fact 61: missing parts and 0 match any", "set g_banIPs \"1.2.3 10.0.0.0 \"\n");

        // Fact 65: the rotation's length.
        const QByteArray rotation = "gametype tdm" + QByteArray(" map mp_toujane").repeated(60);
        row("fact 65: longest rotation",
            "set sv_mapRotation \"" + rotation + filled(985 - int(rotation.size()), ' ') + "\"\n");
        row("fact 65: rotation too long",
            "set sv_mapRotation \"" + rotation + filled(986 - int(rotation.size()), ' ') + "\"\n",
            {error(0, "\"" + rotation + filled(986 - int(rotation.size()), ' ') + "\"",
                   "The server stops when it starts the rotation: it takes up to 985 bytes, and "
                   "this rotation has 986.",
                   65)});

        // Fact 68: the rotation runs after the file, and its leading gametype sets g_gametype.
        row("fact 68: gametype replaced by the rotation",
            "set g_gametype \"sd\"\nset sv_mapRotation \"gametype tdm map mp_toujane\"\n"
            "map_rotate\n",
            {warning(0, "\"sd\"",
                     "The game plays \"tdm\" instead: the rotation's gametype before its first map "
                     "replaces g_gametype.",
                     68)});
        row("fact 68: same gametype in the rotation",
            "set g_gametype \"TDM\"\nset sv_mapRotation \"gametype tdm map mp_toujane gametype "
            "sd map mp_carentan\"\n");

        // Facts 67-69 and the unsettled parser mode: the rotation's words.
        row("fact 68: word skipped",
            "set sv_mapRotation \"gametype tdm map mp_toujane mp_carentan\"\n",
            {warning(0, "mp_carentan",
                     "The game skips \"mp_carentan\": a rotation holds only the words gametype and "
                     "map, each followed by its value.",
                     68)});
        row("fact 69: keyword without value", "set sv_mapRotation \"map mp_toujane map\"\n",
            {warning(0, "map",
                     "The game finds no value after \"map\" and restarts the map instead.", 69,
                     30)});
        row("fact 51: unknown gametype in the rotation",
            "set sv_mapRotation \"gametype gg map mp_toujane\"\n",
            {warning(0, "gg",
                     "The game plays dm instead of \"gg\", unless a mod adds it: its own gametypes "
                     "are dm, tdm, sd, hq and ctf.",
                     51)});
        row("fact 67: map name the game may split",
            "set sv_mapRotation \"gametype tdm map mp_my-map\"\n",
            {warning(0, "mp_my-map",
                     "The game may read \"mp_my-map\" as several words: only letters, digits and "
                     "_ are sure to stay together.",
                     67)});

        // Facts 71-73: the scripts' reading of scr_* cvars.
        row("fact 73: decimal time limit", "set scr_tdm_timelimit \"12.5\"\n");
        row("fact 74: infinite time limit", "set scr_tdm_timelimit \"inf\"\n",
            {warning(0, "\"inf\"",
                     "The game uses 1440 instead: time limits go up to 1440 minutes, and 0 means "
                     "none.",
                     74)});
        row("fact 73: team icons at a half", "set scr_drawfriend \"0.5\"\n",
            {warning(0, "\"0.5\"",
                     "The game reads \"0.5\" as off when the map starts and as on from its next "
                     "check on: it reads a whole number first, then a decimal.",
                     73)});
        row("fact 73: time limit above 1440", "set scr_dm_timelimit 2000\n",
            {warning(0, "2000",
                     "The game uses 1440 instead: time limits go up to 1440 minutes, and 0 means "
                     "none.",
                     73)});
        row("fact 71: time limit as text", "set scr_dm_timelimit \"ten\"\n",
            {warning(0, "\"ten\"",
                     "The game reads \"ten\" as 0: time limits go up to 1440 minutes, and 0 means "
                     "none.",
                     71)});
        row("fact 71: bomb timer with a fraction", "set scr_sd_bombtimer 45.7\n",
            {warning(0, "45.7",
                     "The game reads \"45.7\" as 45: the bomb timer goes from 30 to 120 whole "
                     "seconds.",
                     71)});
        row("fact 73: bomb timer too short", "set scr_sd_bombtimer 20\n",
            {warning(0, "20",
                     "The game uses 30 instead: the bomb timer goes from 30 to 120 whole seconds.",
                     73)});
        row("fact 73: round shorter than the grace period", "set scr_sd_roundlength 0.1\n",
            {warning(0, "0.1",
                     "The game uses 0.25 instead: a round lasts at least the grace period.", 73)});
        row("fact 73: friendly fire 01", "set scr_friendlyfire \"01\"\n",
            {warning(0, "\"01\"",
                     "The game gives no friendly damage with \"01\": it knows only 0, 1, 2 and 3.",
                     73)});
        row("fact 73: friendly fire 2", "set scr_friendlyfire \"2\"\n");
        row("fact 71: weapon allowed with yes", "set scr_allow_kar98k \"yes\"\n",
            {warning(0, "\"yes\"", "The game reads \"yes\" as 0 (off).", 71)});
        row("fact 71: weapon restricted with 0", "set scr_allow_kar98k \"0\"\n");

        // Fact 7: exec takes one file name.
        row("fact 7: exec without a file", "exec\n",
            {warning(0, "exec", "The game runs no file here: exec takes exactly one file name.",
                     7)});
    }
    void fileGivesItsFindings() {
        QFETCH(QByteArray, file);
        QFETCH(ExpectedList, expected);
        QCOMPARE(ConfigReader::read(file).findings, expectedFindings(file, expected));
    }

    // Real-looking configs, each with the findings the facts predict and no other.
    void realConfigGivesExactlyItsFindings_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected");
        // CR LF line ends; comments with quotes, two commands on a line, seta, a tab, unquoted
        // numbers, decimal time limits and an exec: four lines the game reads otherwise.
        QTest::newRow("public server")
            << "public_server.cfg"
            << QStringList{
                   "10:15: warning: The game sets _Website to \"http:\": for the game // inside a "
                   "word starts a comment.",
                   "38:24: warning: The game never reads \"192.168.0.7\": it takes an address "
                   "only when a space follows it.",
                   "39:22: warning: The game gives no friendly damage with \"01\": it knows only "
                   "0, 1, 2 and 3.",
                   "49:22: warning: The game reads \"45.7\" as 45: the bomb timer goes from 30 to "
                   "120 whole seconds."};
        // LF line ends and tabs; a comment over lines, a ; in a comment, a misspelt cvar, a
        // published password, values out of range, and a map name with a hyphen.
        QTest::newRow("clan server")
            << "clan_server.cfg"
            << QStringList{
                   "3:1: warning: The game runs this line as a command: for the game a /* */ "
                   "comment ends with its line.",
                   "3:5: warning: The game uses \"[ABC] Clan Server\" instead: line 7 sets "
                   "sv_hostname again.",
                   "4:1: warning: The game runs this line as a command: for the game a /* */ "
                   "comment ends with its line.",
                   "4:5: warning: The game uses \"scrim2024\" instead: line 8 sets g_password "
                   "again.",
                   "5:1: warning: The game runs this line as a command: for the game a /* */ "
                   "comment ends with its line.",
                   "7:18: warning: The game sets sv_hostname to \"[ABC] Clan Server\": the game "
                   "joins the words with one space.",
                   "8:1: warning: The game shows this password to every player who lists servers.",
                   "9:1: warning: The game ignores \"rconpassword\": it is neither a command nor a "
                   "cvar it has, and only set makes a new cvar.",
                   "12:19: warning: The game refuses \"100\" and keeps sv_maxclients at 20: it "
                   "takes 1 to 64.",
                   "13:25: warning: The game uses 32 instead when the map loads: "
                   "g_maxDroppedWeapons takes 1 to 32.",
                   "14:21: warning: The game reads \"true\" as 0 (off).",
                   "17:20: warning: The game runs this as a command: for the game a ; ends the "
                   "comment before it.",
                   "17:24: warning: The game uses \"2000\" instead: line 19 sets scr_sd_timelimit "
                   "again.",
                   "19:22: warning: The game uses 1440 instead: time limits go up to 1440 minutes, "
                   "and 0 means none.",
                   "21:28: warning: The game reads \"yes\" as 0 (off).",
                   "23:5: warning: The game uses \"gametype sd map mp_toujane map mp_caren…\" "
                   "instead: line 24 sets sv_mapRotation again.",
                   "24:68: warning: The game may read \"mp_abc-practice\" as several words: only "
                   "letters, digits and _ are sure to stay together."};
    }
    void realConfigGivesExactlyItsFindings() {
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        QFile config(QStringLiteral(TOLVANE_TEST_CONFIGS "/") + file);
        QVERIFY(config.open(QIODevice::ReadOnly));
        QStringList found;
        for (const Finding& finding : ConfigReader::read(config.readAll()).findings)
            found << QStringLiteral("%1:%2: %3: %4")
                         .arg(finding.line + 1)
                         .arg(finding.start + 1)
                         .arg(finding.severity == Severity::Error ? "error" : "warning",
                              finding.sentence);
        QCOMPARE(found, expected);
    }

    // The Editor's text is judged as Save writes it, CR LF after every line, and a file too
    // large is marked where the limit falls.
    void editorLinesAreReadAsSaved() {
        QStringList lines(2184, QString(28, u'x').prepend("//"));
        const cfg::ConfigReading reading = ConfigReader::read(lines);
        QCOMPARE(reading.findings.size(), 1);
        const Finding& finding = reading.findings.front();
        QCOMPARE(finding.severity, Severity::Error);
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
