/*
 * Checks that config text turns into page settings and back without loss, and that each line the
 * pages cannot write again is marked with a reason. Lines are read into commands, reduced to the
 * last row of each cvar, and handed to each page for its values; the script those values give then
 * decides which of the original lines are held. One test sends random page states through this
 * loop, and the others start from hand-written lines or check single helpers. Page states are
 * addressed by index, in the order of pageDefinitions(), throughout. No window is opened.
 */
#include <cfg/overloaded.h>
#include <cfg/reading/config_reader.h>
#include <cfg/taking/last_rows.h>
#include <cfg/taking/script_number.h>
#include <pages/taking/line_holding.h>
#include <pages/taking/taken_values.h>
#include <QTest>
#include <tests/page_state.h>
#include <tests/random_page_states.h>

namespace {

using pages::pageDefinitions;

// The pages' state that the config's commands give, and the lines they hold then.
struct Taken {
    // Has one set of values for each page, at the page's index in pageDefinitions().
    PageState state;
    // Maps the index of a line, from 0, to the reason it is not held, and counts the rows that
    // are.
    pages::LineHolding holding;
};

// All pages draw on the same LastRows, so a cvar set twice gives each of them the same row. The
// values are pushed in the order of pageDefinitions(), which is what makes of(i) belong to page i.
PageState takenState(const QList<cfg::ReadCommand>& commands) {
    const cfg::LastRows rows(commands);
    std::vector<cfg::MemorySettingValues> values;
    for (const pages::PageDefinition* page : pageDefinitions())
        values.push_back(pages::takenValues(*page, rows));
    return PageState(std::move(values));
}

// Settings come first and marks second: a line is judged against the script that the taken
// settings would write, so the state has to be complete before holdingOf can run.
Taken take(const QStringList& lines) {
    const QList<cfg::ReadCommand> commands = cfg::ConfigReader::read(lines).commands;
    PageState state = takenState(commands);
    // Section headers are included so that header lines in the config count as lines the pages
    // write. Without them "//Server Information" could not be told from a user's own comment.
    const cfg::CfgText script = state.script(cfg::SectionHeaders::On);
    pages::LineHolding holding = pages::holdingOf(lines, commands, script, pageDefinitions());
    return {std::move(state), std::move(holding)};
}

// Where a control of any page is, by its name.
qsizetype pageOf(const QString& control) {
    for (qsizetype i = 0; i < pageDefinitions().size(); ++i) {
        if (pageDefinitions().at(i)->controlNames().contains(control))
            return i;
    }
    // Ends the whole run, so a name mistyped in a test table cannot pass as an unticked or empty
    // control. It also spares the function a return value for that case.
    qFatal("No page has a control named %s", qPrintable(control));
}

// The game reads a field's row as shown unless a double quote in it ends the value early, or
// a backslash at its end makes the closing quote a quote of the value.
bool readAsShown(const QString& text) {
    return !text.contains(u'"') && !text.endsWith(u'\\');
}

} // namespace

// Has no fixture and no init(): each test builds its values from its own lines, so tests and rows
// can run alone or in any order.
class TestTakingValues : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Run with and without headers, since the comment lines they add must change nothing in what
    // is taken.
    void aSavedScriptOpensToTheSettingsItWasWrittenFrom_data() {
        QTest::addColumn<cfg::SectionHeaders>("headers");
        QTest::newRow("with section headers") << cfg::SectionHeaders::On;
        QTest::newRow("without") << cfg::SectionHeaders::Off;
    }
    void aSavedScriptOpensToTheSettingsItWasWrittenFrom() {
        QFETCH(cfg::SectionHeaders, headers);
        // The seed is fixed, and each failure message names it with the number of the state, so a
        // failing state can be found again.
        constexpr quint32 kSeed = 20261216;
        RandomPageStates states(kSeed);
        int wholeScripts = 0;
        for (int run = 0; run < 400; ++run) {
            const QString where = QStringLiteral("seed %1, state %2").arg(kSeed).arg(run);
            const PageState state = states.next();
            const cfg::CfgText script = state.script(headers);
            const QList<cfg::ReadCommand> commands =
                cfg::ConfigReader::read(script.lines()).commands;
            const PageState taken = takenState(commands);
            bool allShown = true;
            for (qsizetype i = 0; i < pageDefinitions().size(); ++i) {
                // The call stands before allShown on purpose: the other way round, && would skip
                // the comparison of the remaining pages once one page had a text that is not read
                // as shown.
                allShown =
                    compareSettings(*pageDefinitions().at(i), state.of(i), taken.of(i), where) &&
                    allShown;
                // A failed QVERIFY2 inside compareSettings leaves just that helper or its lambda,
                // so the test has to ask for the failure and stop by itself.
                if (QTest::currentTestFailed())
                    return;
            }
            if (allShown) {
                // Compared only when every text is read as shown. A value cut short by a quote
                // would be written back differently, and that is no failure of taking.
                QVERIFY2(taken.script(headers).lines() == script.lines(), qPrintable(where));
                // Every line of a script that "Create!" wrote is held again, or a header.
                const pages::LineHolding holding =
                    pages::holdingOf(script.lines(), commands, script, pageDefinitions());
                QVERIFY2(holding.notHeld.isEmpty(),
                         qPrintable(where + u' ' + holding.notHeld.values().join(u';')));
                // Counted so that the check after the loop can ask for more than 250 of the 400
                // states. Otherwise the test could pass with the whole text hardly ever compared.
                ++wholeScripts;
            }
        }
        // Most states hold nothing that the game reads otherwise, so the whole text is compared.
        QVERIFY2(wholeScripts > 250, qPrintable(QString::number(wholeScripts)));
    }

    // A row's settings list just the controls of interest, and others go unchecked. Its marks are
    // complete: a mark that is not listed fails the row, as does a different number of held rows.
    void handWrittenRowsGiveTheirSettingsAndMarks_data() {
        QTest::addColumn<QStringList>("config");
        QTest::addColumn<QStringList>("settings"); // "name=text", "name" ticked, "!name" not
        QTest::addColumn<QStringList>("marks");    // "line: why", lines from 1
        QTest::addColumn<int>("heldRows");

        // Both rows set the same cvar, so the first is marked with the line that overrides it and
        // one row is held.
        QTest::newRow("the last of two rows")
            << QStringList{"set sv_hostname \"First\"", "set sv_hostname \"Second\""}
            << QStringList{"edCodhost=Second"}
            << QStringList{"1: Line 2 sets sv_hostname again; the pages take that value."} << 1;
        // Command words and cvar names match in any case, and a row spelt differently from the
        // page's own is still held: two rows, no marks.
        QTest::newRow("names in any case")
            << QStringList{"SET SV_HOSTNAME \"Loud\"", "sEt G_GameType \"tdm\""}
            << QStringList{"edCodhost=Loud", "rbTdm", "!rbDm"} << QStringList{} << 2;
        // seta passes where the page writes set, but set and sets do not stand in for each other.
        // The values are taken from all four lines, yet only sv_fps and _Location count as held.
        QTest::newRow("set, sets and seta")
            << QStringList{"seta sv_fps \"25\"", "sets sv_maxclients \"16\"", "set _Admin \"Ann\"",
                           "sets _Location \"Spain\""}
            << QStringList{"edFps=25", "edPlayers=16", "edAdmin=Ann", "edLocation=Spain"}
            << QStringList{"2: The Server Options page writes sv_maxclients with set, not sets.",
                           "3: The Server Info page writes _Admin with sets, which also shows it "
                           "in the server's info."}
            << 2;
        // An unknown value leaves its group on the button that adds nothing, and the line is
        // marked. The 3 for scr_friendlyfire has a button, so that row is the one held.
        QTest::newRow("values no button writes")
            << QStringList{"set g_gametype \"ctf2\"", "set sv_pure \"yes\"",
                           "set scr_friendlyfire \"3\""}
            << QStringList{"RzRadioButton17", "!rbDm", "RzRadioButton1", "!rbPureY", "rbFFShare"}
            << QStringList{"1: No Game Options button writes g_gametype \"ctf2\"; the page shows "
                           "Do not add.",
                           "2: No Server Options button writes sv_pure \"yes\"; the page shows "
                           "Do not add."}
            << 1;
        // Taking does not check ranges or types: 999, 5, abc and -3 reach their fields unchanged,
        // and as the pages would write them again, all four rows are held.
        QTest::newRow("values the game refuses or clamps, as written")
            << QStringList{"set sv_maxclients \"999\"", "set scr_sd_bombtimer \"5\"",
                           "set sv_fps \"abc\"", "set scr_dm_timelimit \"-3\""}
            << QStringList{"edPlayers=999", "edSdBt=5", "edFps=abc", "edDmTL=-3"} << QStringList{}
            << 4;
        // An empty value and a missing one both leave the field empty, but get different reasons.
        // Neither row is held, because an empty field writes no row.
        QTest::newRow("a value the row leaves empty")
            << QStringList{"set sv_hostname \"\"", "set sv_fps"}
            << QStringList{"edCodhost=", "edFps="}
            << QStringList{"1: The Server Info page writes no sv_hostname: \"Server Name\" is "
                           "empty.",
                           "2: No page writes this set: it gives no cvar a value."}
            << 0;

        // Two fields share a family of cvars. With the second field empty, the first is written
        // under the plain name; with it filled, the two are written as 1 and 2.
        QTest::newRow("pair: plain alone")
            << QStringList{"sets _Admin \"A\""} << QStringList{"edAdmin=A", "edAdmin2="}
            << QStringList{} << 1;
        // The value reaches the field, but with no second administrator the page would write
        // _Admin, so the _Admin1 line itself is not held.
        QTest::newRow("pair: first alone")
            << QStringList{"sets _Admin1 \"A\""} << QStringList{"edAdmin=A", "edAdmin2="}
            << QStringList{"1: The Server Info page writes this value as _Admin, since "
                           "\"Administrator 2\" is empty."}
            << 0;
        QTest::newRow("pair: first and second")
            << QStringList{"sets _Email1 \"a@b\"", "sets _Email2 \"c@d\""}
            << QStringList{"edMail=a@b", "edMail2=c@d"} << QStringList{} << 2;
        // The reverse case: a filled second field makes the page write _IRC1, so the plain _IRC
        // line is marked although its value was taken.
        QTest::newRow("pair: plain and second")
            << QStringList{"sets _IRC \"#a\"", "sets _IRC2 \"#b\""}
            << QStringList{"edIRC=#a", "edIRC2=#b"}
            << QStringList{"1: The Server Info page writes this value as _IRC1, since \"IRC 2\" "
                           "is filled in."}
            << 1;
        QTest::newRow("pair: second alone")
            << QStringList{"sets _Website2 \"w\""} << QStringList{"edSite=", "edSite2=w"}
            << QStringList{} << 1;
        // The numbered name beats the plain one for the first field. "old" is dropped, and the two
        // numbered rows are held.
        QTest::newRow("pair: plain, first and second")
            << QStringList{"sets _Admin \"old\"", "sets _Admin1 \"A\"", "sets _Admin2 \"B\""}
            << QStringList{"edAdmin=A", "edAdmin2=B"}
            << QStringList{"1: The Server Info page takes Administrator from _Admin1 and writes "
                           "no _Admin."}
            << 2;
        // Shows that the numbered name wins by name and not by position: _Admin comes later here
        // and still loses. With the second field empty, _Admin1 is not how the page writes it
        // either, so no row is held.
        QTest::newRow("pair: first before plain, no second")
            << QStringList{"sets _Admin1 \"A\"", "sets _Admin \"old\""}
            << QStringList{"edAdmin=A", "edAdmin2="}
            << QStringList{"1: The Server Info page writes this value as _Admin, since "
                           "\"Administrator 2\" is empty.",
                           "2: The Server Info page takes Administrator from _Admin1 and writes "
                           "no _Admin."}
            << 0;

        QTest::newRow("banned addresses: the row's own space")
            << QStringList{"set g_banIPs \"1.2.3.4 \""} << QStringList{"edBanip=1.2.3.4"}
            << QStringList{} << 1;
        // Gives the same field text as the row before, but the page would write it with a space at
        // the end, so the line differs and is marked.
        QTest::newRow("banned addresses: no space after the last")
            << QStringList{"set g_banIPs \"1.2.3.4\""} << QStringList{"edBanip=1.2.3.4"}
            << QStringList{"1: The Server Options page writes g_banIPs \"1.2.3.4 \": the game "
                           "reads the last entry only when a space follows it."}
            << 0;
        // Two spaces both stay in the field. Were one removed, writing would not add it again, and
        // the line would come back one space shorter.
        QTest::newRow("banned addresses: two spaces")
            << QStringList{"set g_banIPs \"1.2.3.4  \""} << QStringList{"edBanip=1.2.3.4  "}
            << QStringList{} << 1;
        // Removing this space would leave the field empty, and an empty field writes no row, so it
        // is kept.
        QTest::newRow("banned addresses: a lone space")
            << QStringList{"set g_banIPs \" \""} << QStringList{"edBanip= "} << QStringList{} << 1;

        // A single weapon row is enough to tick edAddW. A box without a row is ticked, like cbA1
        // here. The 2 ticks its box too, but a ticked box does not write 2, so that line is marked
        // and two rows are held.
        QTest::newRow("weapons: 0, 1, 2 and absent")
            << QStringList{"set scr_allow_bar \"0\"", "set scr_allow_sten \"1\"",
                           "set scr_allow_mp44 \"2\""}
            << QStringList{"edAddW", "!cbA4", "cbB2", "cbG3", "cbA1"}
            << QStringList{"3: No Weapons box writes scr_allow_mp44 \"2\"; the box is ticked."}
            << 2;
        // Boxes follow scriptReadsAsZero: "yes" and " -0" read as 0 and clear the box, while an
        // empty value leaves it ticked. None of the three is a value a box writes, so no row is
        // held.
        QTest::newRow("weapons: text reads as 0, empty as the scripts' default")
            << QStringList{"set scr_allow_bar \"yes\"", "set scr_allow_ppsh \"\"",
                           "set scr_allow_g43 \" -0\""}
            << QStringList{"edAddW", "!cbA4", "cbR3", "!cbG5"}
            << QStringList{"1: No Weapons box writes scr_allow_bar \"yes\"; the box is cleared.",
                           "2: No Weapons box writes scr_allow_ppsh \"\"; the box is ticked.",
                           "3: No Weapons box writes scr_allow_g43 \" -0\"; the box is cleared."}
            << 0;
        // Without a weapon row edAddW stays off, and the boxes keep their ticks. The one held row
        // is sv_hostname.
        QTest::newRow("weapons: none")
            << QStringList{"set sv_hostname \"x\""} << QStringList{"!edAddW", "cbA1", "cbO3"}
            << QStringList{} << 1;

        QTest::newRow("a rotation with glued words, unquoted")
            << QStringList{"set sv_mapRotation \"map mp_customgametype dm map mp_toujane \"",
                           "set sv_maprotation gametype sd   map mp_decoy"}
            << QStringList{"edRotation=gametype sd map mp_decoy"}
            << QStringList{"1: Line 2 sets sv_mapRotation again; the pages take that value."} << 1;
        // mp_customgametype stays one word, and the space at the end stays in the field: the
        // removal done for g_banIPs does not apply here.
        QTest::newRow("a glued rotation alone")
            << QStringList{"set sv_mapRotation \"map mp_customgametype dm map mp_toujane \""}
            << QStringList{"edRotation=map mp_customgametype dm map mp_toujane "} << QStringList{}
            << 1;

        QTest::newRow("commands, comments and cvars of no page")
            << QStringList{"//Server Information",
                           " ",
                           "// my own note",
                           "exec other.cfg",
                           "set sv_punkbuster \"1\"",
                           "map_rotate",
                           "",
                           "  //Map Rotation"}
            << QStringList{}
            << QStringList{"3: No page writes comments of your own.", "4: No page writes exec.",
                           "5: No page writes sv_punkbuster.", "6: No page writes map_rotate."}
            << 0;
        QTest::newRow("a trailing comment, and two rows on one line")
            << QStringList{"set sv_fps \"20\" // fast", "set sv_fps 20; set sv_fps 30"}
            << QStringList{"edFps=30"}
            << QStringList{"1: Line 2 sets sv_fps again; the pages take that value.",
                           "2: This line sets sv_fps again; the pages take the later value."}
            << 1;
    }
    void handWrittenRowsGiveTheirSettingsAndMarks() {
        QFETCH(QStringList, config);
        QFETCH(QStringList, settings);
        QFETCH(QStringList, marks);
        QFETCH(int, heldRows);
        const Taken taken = take(config);
        for (const QString& setting : settings) {
            // Splits at the first equals sign, so a value may contain more of them. "edFps="
            // expects an empty text, and an entry without the sign is a box or button.
            const qsizetype equals = setting.indexOf(u'=');
            if (equals >= 0) {
                const QString name = setting.left(equals);
                QCOMPARE(taken.state.of(pageOf(name)).text(name), setting.mid(equals + 1));
            } else {
                // A leading ! expects the control to be unticked; the name starts after it.
                const bool ticked = !setting.startsWith(u'!');
                const QString name = ticked ? setting : setting.mid(1);
                QVERIFY2(taken.state.of(pageOf(name)).isChecked(name) == ticked,
                         qPrintable(setting));
            }
        }
        QStringList shown;
        // Keys count from 0 and the tables from 1, hence the + 1. The lists are compared in order,
        // so the marks have to come out by ascending line.
        for (auto mark = taken.holding.notHeld.begin(); mark != taken.holding.notHeld.end(); ++mark)
            shown.append(QStringLiteral("%1: %2").arg(mark.key() + 1).arg(mark.value()));
        QCOMPARE(shown, marks);
        QCOMPARE(taken.holding.heldRows, heldRows);
    }

    // Nothing of the pages in it: every page writes nothing, as if the user had emptied it.
    void aConfigNoPageWroteLeavesEveryPageEmpty() {
        const QStringList config{"// a server of my own", "set sv_punkbuster \"1\"",
                                 "seta cl_maxpackets 100", "/* old */", "bind x quit"};
        const Taken taken = take(config);
        // Headers are off, so a line found here could only be a row that some page writes.
        QCOMPARE(taken.state.script(cfg::SectionHeaders::Off).lines(), QStringList());
        // All five lines are marked, the block comment and the bind included; the keys are line
        // indexes from 0.
        QCOMPARE(taken.holding.notHeld.keys(), QList<int>({0, 1, 2, 3, 4}));
        QCOMPARE(taken.holding.heldRows, 0);
        QCOMPARE(taken.holding.summary(), "The pages hold 0 rows; 5 lines are only in the text.");
        for (qsizetype i = 0; i < pageDefinitions().size(); ++i) {
            const pages::PageDefinition& page = *pageDefinitions().at(i);
            // Taken as the reference for check boxes, which keep their starting ticks when no row
            // speaks of them. Text fields and choices are compared with their empty state instead.
            const cfg::MemorySettingValues start = page.initialValues();
            // A page with a gate writes nothing while the gate is off, so its boxes may stay
            // ticked without adding rows.
            if (page.gate)
                QVERIFY(!taken.state.of(i).isChecked(page.gate->name));
            for (const cfg::Setting& setting : page.table) {
                std::visit(cfg::Overloaded{
                               [&](const cfg::TextSetting& s) {
                                   QCOMPARE(taken.state.of(i).text(s.name), QString());
                               },
                               [&](const cfg::ChoiceGroup& g) {
                                   // In each group the ticked button is the one without a value,
                                   // the choice that writes no row; the buttons that have a value
                                   // are all off.
                                   for (const cfg::ChoiceButton& b : g.buttons)
                                       QCOMPARE(taken.state.of(i).isChecked(b.name), !b.value);
                               },
                               [&](const cfg::CheckSetting& c) {
                                   QCOMPARE(taken.state.of(i).isChecked(c.name),
                                            start.isChecked(c.name));
                               },
                           },
                           setting);
            }
        }
    }

    // Covers the wordings that depend on a number: "row" or "rows", "line is" or "lines are", and
    // "no line is" for zero.
    void theOpenMessageCountsRowsAndLines_data() {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("only");
        QTest::addColumn<QString>("summary");
        QTest::newRow("many") << 61 << 9 << "The pages hold 61 rows; 9 lines are only in the text.";
        QTest::newRow("one each") << 1 << 1 << "The pages hold 1 row; 1 line is only in the text.";
        QTest::newRow("every line held")
            << 3 << 0 << "The pages hold 3 rows; no line is only in the text.";
    }
    void theOpenMessageCountsRowsAndLines() {
        QFETCH(int, held);
        QFETCH(int, only);
        QFETCH(QString, summary);
        // Filled by hand, without a config. The summary goes by how many lines are marked, so the
        // reason can be the same for each; with 0 nothing is inserted.
        pages::LineHolding holding;
        holding.heldRows = held;
        for (int line = 0; line < only; ++line)
            holding.notHeld.insert(line, QStringLiteral("why"));
        QCOMPARE(holding.summary(), summary);
    }

    // atoi skips leading white space, takes a sign and stops at the first character that is no
    // digit: "0.9" gives 0, " \t 3" gives 3, and "x1" gives 0 because no digit comes first.
    void theScriptsReadWholeNumbersAsAtoiDoes_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("zero");
        QTest::newRow("0") << "0" << true;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("2") << "2" << false;
        QTest::newRow("leading zeros") << "007" << false;
        QTest::newRow("negative") << "-1" << false;
        QTest::newRow("minus zero") << "-0" << true;
        QTest::newRow("a fraction under one") << "0.9" << true;
        QTest::newRow("spaces before") << " \t 3" << false;
        QTest::newRow("text") << "yes" << true;
        QTest::newRow("a digit after text") << "x1" << true;
        // C does not define what atoi gives for a number beyond int, so this row fixes the answer:
        // it does not count as zero.
        QTest::newRow("too large for an int") << "99999999999" << false;
        // The one departure from atoi, which would give 0: an empty value leaves the scripts'
        // default in force, so it does not count as zero.
        QTest::newRow("empty: the scripts' default") << "" << false;
    }
    void theScriptsReadWholeNumbersAsAtoiDoes() {
        QFETCH(QString, value);
        QFETCH(bool, zero);
        QCOMPARE(cfg::scriptReadsAsZero(value), zero);
    }

private:
    // Whether every setting of the page came back; false when some row was not read as shown.
    static bool compareSettings(const pages::PageDefinition& page,
                                const cfg::MemorySettingValues& written,
                                const cfg::MemorySettingValues& taken, const QString& where) {
        // Reports just whether all texts could be compared. Differences are recorded as test
        // failures, so a caller has to look at both.
        bool allShown = true;
        if (page.gate) {
            const bool gate = written.isChecked(page.gate->name);
            // QVERIFY2 returns without a value when it fails, which a function returning bool does
            // not allow, so it is wrapped in a lambda that is called at once.
            [&] { QVERIFY2(taken.isChecked(page.gate->name) == gate, qPrintable(where)); }();
            // Closed, the page writes nothing that could come back.
            if (!gate)
                return true;
        }
        for (const cfg::Setting& setting : page.table) {
            std::visit(
                cfg::Overloaded{
                    [&](const cfg::TextSetting& s) {
                        const QString text = written.text(s.name);
                        // Such a text is left out of the comparison. The return ends only this
                        // branch, and the loop goes on with the page's next setting.
                        if (!readAsShown(text)) {
                            allShown = false;
                            return;
                        }
                        const QString back = taken.text(s.name);
                        const bool same = back == text || (s.endsInSpace && back + u' ' == text);
                        QVERIFY2(same, qPrintable(QStringLiteral("%1: %2 wrote \"%3\", took \"%4\"")
                                                      .arg(where, s.name, text, back)));
                    },
                    [&](const cfg::ChoiceGroup& g) {
                        // Each button is compared, the unticked ones too, so a group that comes
                        // back with a second button ticked fails.
                        for (const cfg::ChoiceButton& b : g.buttons)
                            QVERIFY2(taken.isChecked(b.name) == written.isChecked(b.name),
                                     qPrintable(where + u' ' + b.name));
                    },
                    [&](const cfg::CheckSetting& c) {
                        QVERIFY2(taken.isChecked(c.name) == written.isChecked(c.name),
                                 qPrintable(where + u' ' + c.name));
                    },
                },
                setting);
        }
        return allShown;
    }
};

// Creates a QCoreApplication and no GUI, so the test runs without a display. A test that needs a
// widget cannot be added here without changing this macro.
QTEST_GUILESS_MAIN(TestTakingValues)
#include "tst_taking_values.moc"
