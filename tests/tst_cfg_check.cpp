/*
 * Checks the findings that CfgCheck::check returns for config lines, each a line, a start, a
 * length and a sentence. Two data-driven tests pass a single line: one covers how it splits into
 * commands, quotes and comments, the other whether a value suits its cvar. A third walks the cvar
 * table and tries each limit, and the last passes several lines to see which row wins. The
 * data-driven tests compare whole lists, so the order and exact wording of findings count too.
 */
#include <cfg/cfg_check.h>
#include <cfg/game_cvar_table.h>
#include <QTest>

using cfg::CfgCheck;
using cfg::CfgFinding;
using Findings = QList<CfgFinding>;

namespace cfg {
// QCOMPARE finds this by argument-dependent lookup, so it has to stand in the namespace of
// CfgFinding. QTest frees the returned string, which is why it comes from QTest::toString. The
// line printed counts from 0.
char* toString(const CfgFinding& finding) {
    return QTest::toString(QStringLiteral("line %1 [%2, +%3] %4")
                               .arg(finding.line)
                               .arg(finding.start)
                               .arg(finding.length)
                               .arg(finding.sentence));
}
} // namespace cfg

namespace {

const QString kQuoteEnds = QStringLiteral(": a \" inside a value ends it.");
const QString kOwnCommand = QStringLiteral("The game runs this as a command of its own.");
const QString kCut = QStringLiteral("The game keeps only the first 1,023 bytes of this line.");
const QString kServerInfo = QStringLiteral("The game leaves %1 out of the server info that players "
                                           "see: values there cannot hold \\ or ;.");

// The finding that covers `part` of `line`, found from `from` on.
CfgFinding on(const QString& line, const QString& part, const QString& sentence, int from = 0) {
    // Takes the first match at or after `from`, so a part that occurs twice needs a later start.
    // The line index is fixed at 0, which suits the tests that pass one line.
    const int start = int(line.indexOf(part, from));
    Q_ASSERT(start >= 0);
    return {0, start, int(part.size()), sentence};
}

// A row of the given length, its value filled with `filler`.
QString rowOfLength(int length, const QString& prefix = QStringLiteral("set g_motd \""),
                    QChar filler = u'x') {
    // The 1 taken off is the closing quote. With the default prefix of 12 characters, a length of
    // 1,023 gives 12 + 1,010 + 1, all ASCII, so characters and bytes agree.
    return prefix + QString(length - prefix.size() - 1, filler) + u'"';
}

QString refused(const QString& cvar, int low, int high) {
    return QStringLiteral(
               "The game ignores this value and keeps its current one: %1 takes %2 to %3.")
        .arg(cvar)
        .arg(low)
        .arg(high);
}

} // namespace

class TestCfgCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lineGivesItsFindings_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<Findings>("expected");

        QTest::newRow("plain row") << "set sv_hostname \"CoD2Host\"" << Findings{};
        QTest::newRow("blank line") << " " << Findings{};
        QTest::newRow("comment line") << "//Server Options; with a ; and \"" << Findings{};
        QTest::newRow("row with a comment") << "set sv_hostname \"Host\" // the name" << Findings{};
        QTest::newRow("quoted ; and //") << "set g_motd \"a;b // c\"" << Findings{};
        QTest::newRow("empty value") << "set g_password \"\"" << Findings{};
        QTest::newRow("unquoted number") << "set sv_fps 20" << Findings{};
        QTest::newRow("closed /* */ comment") << "set g_motd \"a\" /* note */" << Findings{};

        // The second quote closes the value after a, which leaves b as a bare word. The expected
        // value has a space after a and another after b, and the finding runs from the quote that
        // ended the value to the end of the line.
        QString line = "set sv_hostname \"a\"b\"";
        QTest::newRow("quote in the value")
            << line
            << Findings{
                   on(line, "\"b\"", "The game sets sv_hostname to \"a b \" instead" + kQuoteEnds)};
        line = "set sv_hostname \"a\"//b\"";
        QTest::newRow("quote, then // outside quotes")
            << line
            << Findings{
                   on(line, "\"//b\"", "The game sets sv_hostname to \"a\" instead" + kQuoteEnds)};
        // With the value closed, the ; is free to end the command. The two findings overlap: one
        // starts at the quote at 17, the other at quit at 19, and the earlier start comes first.
        line = "set g_password \"a\";quit\"";
        QTest::newRow("quote, then ; outside quotes")
            << line
            << Findings{
                   on(line, "\";quit\"", "The game sets g_password to \"a\" instead" + kQuoteEnds),
                   on(line, "quit\"", kOwnCommand)};
        line = "set g_log \"a\"; set g_logSync \"1\"";
        QTest::newRow("two rows on one line")
            << line
            << Findings{on(line, "\"; set g_logSync \"1\"",
                           "The game sets g_log to \"a\" instead" + kQuoteEnds),
                        on(line, "set g_logSync \"1\"", kOwnCommand)};
        line = "set sv_hostname \"a\" b";
        QTest::newRow("words after the closing quote")
            << line
            << Findings{on(line, "b",
                           "The game sets sv_hostname to \"a b\" instead: it adds the words "
                           "after the closing quote.",
                           19)};
        line = "set sv_hostname My  Server";
        QTest::newRow("unquoted words") << line
                                        << Findings{on(line, "My  Server",
                                                       "The game sets sv_hostname to \"My Server\" "
                                                       "instead: put the value in quotes.")};
        line = QString::fromUtf8("set sv_hostname Café");
        QTest::newRow("unquoted accented letter") << line
                                                  << Findings{on(line, QString::fromUtf8("Café"),
                                                                 "The game sets sv_hostname to "
                                                                 "\"Caf\" instead: put the value "
                                                                 "in quotes.")};
        // The NUL is joined on as a QChar because a plain char literal turned into a QString would
        // stop at it.
        line = QStringLiteral("set g_motd \"a") + QChar(0) + QStringLiteral("b\"");
        QTest::newRow("NUL ends the command")
            << line
            << Findings{on(line, QStringLiteral("\"a") + QChar(0) + QStringLiteral("b\""),
                           "The game sets g_motd to \"a\" instead.")};
        line = "set sv_hostname";
        QTest::newRow("no value") << line
                                  << Findings{on(line, "sv_hostname",
                                                 "The game does not set sv_hostname: this "
                                                 "row has no value.")};
        line = "set sv_hostname // later";
        QTest::newRow("only a comment for a value")
            << line
            << Findings{on(line, "sv_hostname",
                           "The game does not set sv_hostname: this "
                           "row has no value.")};

        // At 1,024 bytes only the closing quote falls off and the value is unchanged, so nothing
        // is reported. At 1,025 the last x goes too, and the finding starts at 1023 with length
        // 1025 - 1023 = 2.
        QTest::newRow("1,023 bytes") << rowOfLength(1023) << Findings{};
        QTest::newRow("1,024 bytes, only the closing quote cut") << rowOfLength(1024) << Findings{};
        line = rowOfLength(1025);
        QTest::newRow("1,025 bytes") << line << Findings{{0, 1023, 2, kCut}};
        line = rowOfLength(1100);
        QTest::newRow("long row") << line << Findings{{0, 1023, 77, kCut}};
        line = rowOfLength(40'000);
        QTest::newRow("row of 40,000 bytes") << line << Findings{{0, 1023, 40'000 - 1023, kCut}};
        line = "// " + QString(1100, u'c');
        QTest::newRow("long comment") << line << Findings{{0, 1023, 80, kCut}};
        // The ; sits at index 12 + 1,030 = 1042, behind the cut, so the longer sentence is
        // expected instead of kCut.
        line = "set g_motd \"" + QString(1030, u'x') + ";quit\"";
        QTest::newRow("long row with a ; after the cut")
            << line
            << Findings{{0, 1023, int(line.size()) - 1023,
                         "The game keeps only the first 1,023 bytes of this line and may run what "
                         "follows a later ; as a command of its own."}};
        // 15 characters and a row of 1,000 make 1,015, which is under the limit, so no cut is
        // reported. 987 is 1,000 less the prefix of 12 and the closing quote.
        line = "set g_log \"a\"; " + rowOfLength(1000);
        QTest::newRow("long line of short commands")
            << line
            << Findings{on(line, "\"; set g_motd \"" + QString(987, u'x') + "\"",
                           "The game sets g_log to \"a\" instead" + kQuoteEnds),
                        on(line, "set g_motd \"" + QString(987, u'x') + "\"", kOwnCommand)};
    }
    void lineGivesItsFindings() {
        QFETCH(QString, line);
        QFETCH(Findings, expected);
        QCOMPARE(CfgCheck::check({line}), expected);
    }

    void valueAgainstWhatTheGameTakes_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<Findings>("expected");

        // An empty sentence stands for no finding. Otherwise the finding covers the value with
        // both its quotes, which also keeps a short value such as 0 from matching elsewhere in the
        // line.
        const auto row = [](const QString& keyword, const QString& cvar, const QString& value,
                            const QString& sentence) {
            const QString line = keyword + u' ' + cvar + " \"" + value + u'"';
            QTest::newRow(qPrintable(line))
                << line
                << (sentence.isEmpty() ? Findings{}
                                       : Findings{on(line, u'"' + value + u'"', sentence)});
        };
        row("sets", "_Admin", "Ann", {});
        row("sets", "_Admin", "a;b", kServerInfo.arg("_Admin"));
        row("sets", "_Website", "http:\\\\x", kServerInfo.arg("_Website"));
        row("set", "_Admin", "a;b", {});
        row("set", "sv_hostname", "^1Front;line", kServerInfo.arg("sv_hostname"));
        row("sets", "sv_hostname", "a\\b", kServerInfo.arg("sv_hostname"));

        // The limits belong to the range: 25000 passes, 25001 does not. A fraction, an empty
        // value, a leading space and a number too large for an int are refused as well, while
        // leading zeros pass and letter case is ignored.
        row("set", "sv_maxRate", "25000", {});
        row("set", "sv_maxRate", "25001", refused("sv_maxRate", 0, 25000));
        row("set", "sv_maxRate", "-1", refused("sv_maxRate", 0, 25000));
        row("set", "sv_maxRate", "2.5", refused("sv_maxRate", 0, 25000));
        row("set", "sv_maxRate", "", refused("sv_maxRate", 0, 25000));
        row("set", "sv_maxRate", " 100", refused("sv_maxRate", 0, 25000));
        row("set", "sv_maxRate", "99999999999999999999999", refused("sv_maxRate", 0, 25000));
        row("SET", "SV_MAXRATE", "0099", {});
        row("seta", "sv_fps", "5", refused("sv_fps", 10, 1000));
        row("set", "sv_maxclients", "0", refused("sv_maxclients", 1, 64));

        const QString timeLimits = QStringLiteral("time limits go up to 1440 minutes.");
        // These cvars are pulled to the nearest limit instead of keeping their current value: 1441
        // becomes 1440, and -1 for the grace period becomes 0. Text such as half has no nearest
        // limit and gets another sentence.
        row("set", "scr_dm_timelimit", "1440", {});
        row("set", "scr_dm_timelimit", "0", {});
        row("set", "scr_ctf_timelimit", "1441", "The game uses 1440 instead: " + timeLimits);
        row("set", "scr_tdm_timelimit", "half",
            "The game does not read this as a whole number: " + timeLimits);
        row("set", "scr_sd_graceperiod", "61",
            "The game uses 60 instead: the grace period goes from 0 to 60 seconds.");
        row("set", "scr_sd_graceperiod", "-1",
            "The game uses 0 instead: the grace period goes from 0 to 60 seconds.");
        row("set", "scr_sd_roundlength", "11",
            "The game uses 10 instead: rounds last up to 10 minutes.");
        row("set", "scr_sd_bombtimer", "29",
            "The game uses 30 instead: the bomb timer goes from 30 to 120 seconds.");
        row("set", "scr_sd_bombtimer", "120", {});

        row("set", "scr_friendlyfire", "3", {});
        row("set", "scr_friendlyfire", "4",
            "The game does not know this value: scr_friendlyfire takes 0, 1, 2 or 3.");
        row("set", "g_gametype", "ctf", {});
        row("set", "g_gametype", "zom",
            "The game runs this gametype only if a mod installs it: its own are "
            "dm, tdm, sd, hq and ctf.");

        row("set", "g_banIPs", "", {});
        row("set", "g_banIPs", "1.2.3.4 ", {});
        QString line = "set g_banIPs \"1.2.3.4 5.6.7.8\"";
        QTest::newRow("last banned address")
            << line
            << Findings{on(line, "5.6.7.8",
                           "The game never bans 5.6.7.8: it takes an "
                           "address only when a space follows it.")};
        // The value is judged after the stray quote has taken effect, as `30000 x `, which is no
        // whole number. Both findings are expected, the one that starts earlier first.
        line = "set sv_maxRate \"30000\"x\"";
        QTest::newRow("judged as the engine reads it")
            << line
            << Findings{on(line, "\"30000\"x\"", refused("sv_maxRate", 0, 25000)),
                        on(line, "\"x\"",
                           "The game sets sv_maxRate to \"30000 x \" instead" + kQuoteEnds)};
    }
    void valueAgainstWhatTheGameTakes() {
        QFETCH(QString, line);
        QFETCH(Findings, expected);
        QCOMPARE(CfgCheck::check({line}), expected);
    }

    // Every ranged cvar of the table, at each side of each of its limits.
    void rangesHoldAtTheirLimits() {
        for (const cfg::GameCvar& cvar : cfg::GameCvarTable::all()) {
            const QString name = QString::fromUtf16(cvar.name);
            const auto findingsFor = [&](int value) {
                return CfgCheck::check({QStringLiteral("set %1 \"%2\"").arg(name).arg(value)});
            };
            for (const std::optional<int>& limit : {cvar.low, cvar.high}) {
                if (!limit)
                    continue;
                QVERIFY2(findingsFor(*limit).isEmpty(), qPrintable(name));
                // Steps outward: limits 10 and 1000 give 9 and 1001. Only the number of findings
                // is compared, since some cvars refuse such a value and others are pulled to the
                // limit, each with its own sentence.
                const int beyond = limit == cvar.low ? *limit - 1 : *limit + 1;
                QCOMPARE(findingsFor(beyond).size(), 1);
            }
        }
    }

    void laterRowsWin_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<Findings>("expected");

        const QString again =
            QStringLiteral("The game uses \"%1\" instead: a later row sets %2 again.");
        // The earlier row gets the finding, and it covers the name: start 4 behind `set `, length
        // 13 for sv_maxclients.
        QTest::newRow("set again")
            << QStringList{"set sv_maxclients \"20\"", "set sv_hostname \"x\"",
                           "set sv_maxclients \"24\""}
            << Findings{{0, 4, 13, again.arg("24", "sv_maxclients")}};
        // Both earlier rows name c, the value that stands in the end, not that of the next row.
        QTest::newRow("three times: the last wins")
            << QStringList{"set g_motd \"a\"", "set g_motd \"b\"", "set g_motd \"c\""}
            << Findings{{0, 4, 6, again.arg("c", "g_motd")}, {1, 4, 6, again.arg("c", "g_motd")}};
        // The sentence spells the name as the earlier row does.
        QTest::newRow("names match without case")
            << QStringList{"SET SV_MAXCLIENTS \"20\"", "sets sv_maxclients \"24\""}
            << Findings{{0, 4, 13, again.arg("24", "SV_MAXCLIENTS")}};
        // 99999 is above 25000 and is ignored, so 20000 still holds and the first row gets no
        // finding.
        QTest::newRow("a refused later value keeps the earlier one")
            << QStringList{"set sv_maxRate \"20000\"", "set sv_maxRate \"99999\""}
            << Findings{{1, 15, 7, refused("sv_maxRate", 0, 25000)}};
        // Commands after a ; take part too. On the second line, 29 characters long, the early
        // quote is at 12 and the next command at 15, which gives the lengths 17 and 14.
        QTest::newRow("set again by a later command on a line")
            << QStringList{"set g_motd \"a\"", "set g_log \"x\"; set g_motd \"b\""}
            << Findings{{0, 4, 6, again.arg("b", "g_motd")},
                        {1, 12, 17, "The game sets g_log to \"x\" instead" + kQuoteEnds},
                        {1, 15, 14, kOwnCommand}};
        QTest::newRow("different cvars")
            << QStringList{"set g_motd \"a\"", "set g_motdx \"a\""} << Findings{};
    }
    void laterRowsWin() {
        QFETCH(QStringList, lines);
        QFETCH(Findings, expected);
        QCOMPARE(CfgCheck::check(lines), expected);
    }
};

QTEST_APPLESS_MAIN(TestCfgCheck)
#include "tst_cfg_check.moc"
