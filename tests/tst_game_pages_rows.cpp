/*
 * Checks the config rows that the option pages write, without opening a window: a page's table is
 * run over values held in memory, and the lines that come out are compared with the expected text.
 * The tests of edited values begin with the page's initialValues(), change some of them by control
 * name, and expect the start-up rows with just the matching ones replaced, dropped or added. Rows
 * are mostly compared as whole lists, so their order is part of what is checked. The map rotation
 * buttons are tested apart from this, by applying their effect to a text.
 */
#include <cfg/cfg_text.h>
#include <cfg/settings/memory_setting_values.h>
#include <pages/game_options/game_options_table.h>
#include <pages/gametypes/gametypes_table.h>
#include <pages/map_rotation/map_rotation_table.h>
#include <pages/weapons/weapons_table.h>
#include <QTest>

using namespace cfg;
using namespace pages;

namespace {

// The text starts empty, so the lines returned are those of this page's section alone.
QStringList rowsOf(const PageDefinition& page, const MemorySettingValues& values) {
    CfgText text;
    page.writeSection(values, text);
    return text.lines();
}

QStringList startUpRows(const PageDefinition& page) {
    return rowsOf(page, page.initialValues());
}

// Builds the expected rows from each setting's own rowFor(), going round writeSection() and so
// round the gate that can hold the section back. Any value but "1" means unticked. The std::get
// throws if the table ever holds a setting that is not a CheckSetting.
QStringList weaponRows(const QString& value) {
    QStringList rows;
    for (const Setting& setting : weaponsPage().table)
        rows.append(std::get<CheckSetting>(setting).rowFor(value == "1").text());
    return rows;
}

// The reference points into the page's own definition, so it stays valid after the call. An
// unknown name ends the whole test program through qFatal(), which is why nothing is returned
// after the loops.
const PageAction& actionNamed(const QString& name) {
    for (const ActionBox& box : mapRotationPage().actions) {
        for (const PageAction& action : box.buttons) {
            if (action.name == name)
                return action;
        }
    }
    qFatal("no button %s", qPrintable(name));
}

// Each click works on the result of the one before, so the order of the names matters. A button
// whose effect is not AppendWords makes std::get throw.
QString afterClicks(QString text, const QStringList& buttons) {
    for (const QString& name : buttons)
        text = std::get<AppendWords>(actionNamed(name).effect).appliedTo(text);
    return text;
}

} // namespace

// Lets a pointer to a page be the type of a test data column; it must stand before the first
// addColumn() that uses it.
Q_DECLARE_METATYPE(const PageDefinition*)

class TestGamePagesRows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startUpGivesThePagesRows_data() {
        QTest::addColumn<const PageDefinition*>("page");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("Game Options")
            << &gameOptionsPage()
            << QStringList{R"(set g_gametype "dm")",      R"(set g_allowvote "1")",
                           R"(set scr_drawfriend "1")",   R"(set scr_forcerespawn "1")",
                           R"(set g_deadchat "0")",       R"(set scr_friendlyfire "0")",
                           R"(set scr_killcam "1")",      R"(set scr_spectatefree "0")",
                           R"(set scr_spectateenemy "0")"};
        QTest::newRow("Gametypes")
            << &gametypesPage()
            << QStringList{R"(set scr_dm_scorelimit "50")",   R"(set scr_dm_timelimit "30")",
                           R"(set scr_tdm_scorelimit "100")", R"(set scr_tdm_timelimit "30")",
                           R"(set scr_hq_scorelimit "450")",  R"(set scr_hq_timelimit "30")",
                           R"(set scr_ctf_scorelimit "5")",   R"(set scr_ctf_timelimit "30")",
                           R"(set scr_sd_scorelimit "10")",   R"(set scr_sd_timelimit "0")",
                           R"(set scr_sd_graceperiod "15")",  R"(set scr_sd_roundlength "4")",
                           R"(set scr_sd_roundlimit "0")",    R"(set scr_sd_bombtimer "60")"};
        // The rotation text is empty at start-up, and an empty text writes no row at all, not a
        // row with an empty value.
        QTest::newRow("Map Rotation") << &mapRotationPage() << QStringList{};
        QTest::newRow("Weapons") << &weaponsPage() << weaponRows("1");
    }
    void startUpGivesThePagesRows() {
        QFETCH(const PageDefinition*, page);
        QFETCH(QStringList, rows);
        QCOMPARE(startUpRows(*page), rows);
    }

    // The names are written out here because weaponRows() takes them from the table itself: the
    // tests that compare with it would go on passing if a name were misspelt or two weapons
    // changed places. Only this list would show it.
    void weaponRowsAreTheGamesNamesInColumnOrder() {
        QCOMPARE(weaponRows("1").join(u'\n'), QStringLiteral(R"(set scr_allow_m1carbine "1"
set scr_allow_m1garand "1"
set scr_allow_thompson "1"
set scr_allow_bar "1"
set scr_allow_greasegun "1"
set scr_allow_springfield "1"
set scr_allow_enfield "1"
set scr_allow_sten "1"
set scr_allow_bren "1"
set scr_allow_enfieldsniper "1"
set scr_allow_kar98k "1"
set scr_allow_mp40 "1"
set scr_allow_mp44 "1"
set scr_allow_kar98ksniper "1"
set scr_allow_g43 "1"
set scr_allow_nagant "1"
set scr_allow_pps42 "1"
set scr_allow_ppsh "1"
set scr_allow_nagantsniper "1"
set scr_allow_svt40 "1"
set scr_allow_shotgun "1"
set scr_allow_fraggrenades "1"
set scr_allow_smokegrenades "1")"));
    }

    // The place is the index of the group's row among the start-up rows, and an empty row stands
    // for a button that writes nothing. For example rbFFShare has place 5, where scr_friendlyfire
    // "0" stands at start-up, and turns it into "3".
    void choiceButtonReplacesOnlyItsGroupsRow_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("row");
        const auto add = [](const char* button, int place, const char* row) {
            QTest::newRow(button) << QString(button) << place << QString(row);
        };
        add("rbTdm", 0, R"(set g_gametype "tdm")");
        add("rbSd", 0, R"(set g_gametype "sd")");
        add("rbHq", 0, R"(set g_gametype "hq")");
        add("rbCtf", 0, R"(set g_gametype "ctf")");
        add("RzRadioButton17", 0, "");
        add("rbVoteN", 1, R"(set g_allowvote "0")");
        add("RzRadioButton20", 1, "");
        add("rbIconsN", 2, R"(set scr_drawfriend "0")");
        add("RzRadioButton23", 2, "");
        add("rbForceN", 3, R"(set scr_forcerespawn "0")");
        add("RzRadioButton26", 3, "");
        add("rbChatY", 4, R"(set g_deadchat "1")");
        add("RzRadioButton29", 4, "");
        add("rbFFOn", 5, R"(set scr_friendlyfire "1")");
        add("rbFFReflect", 5, R"(set scr_friendlyfire "2")");
        add("rbFFShare", 5, R"(set scr_friendlyfire "3")");
        add("RzRadioButton18", 5, "");
        add("rbKillcamN", 6, R"(set scr_killcam "0")");
        add("RzRadioButton21", 6, "");
        add("rbSpectateY", 7, R"(set scr_spectatefree "1")");
        add("RzRadioButton25", 7, "");
        add("rbSenemyY", 8, R"(set scr_spectateenemy "1")");
        add("RzRadioButton30", 8, "");
    }
    void choiceButtonReplacesOnlyItsGroupsRow() {
        QFETCH(QString, button);
        QFETCH(int, place);
        QFETCH(QString, row);
        MemorySettingValues values = gameOptionsPage().initialValues();
        // Only the new button is named; the group's former choice has to give way by itself, or
        // its row would still be written.
        values.select(button);
        QStringList expected = startUpRows(gameOptionsPage());
        // A dropped row leaves no gap: with RzRadioButton17 the g_gametype row goes and
        // g_allowvote becomes the first line.
        if (row.isEmpty())
            expected.removeAt(place);
        else
            expected[place] = row;
        QCOMPARE(rowsOf(gameOptionsPage(), values), expected);
    }

    void nothingAddedGivesNoRows() {
        MemorySettingValues values = gameOptionsPage().initialValues();
        // The last button of each group is the one that adds no row. Settings of other types are
        // passed over; the text field among them is empty from the start and so writes nothing
        // either.
        for (const Setting& setting : gameOptionsPage().table) {
            if (const auto* group = std::get_if<ChoiceGroup>(&setting))
                values.select(group->buttons.last().name);
        }
        QCOMPARE(rowsOf(gameOptionsPage(), values), QStringList());
    }

    void textIsWrittenUnchanged_data() {
        QTest::addColumn<const PageDefinition*>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("row");
        const auto add = [](const PageDefinition* page, const char* field, const QString& value,
                            const QString& row) {
            // A field can come up several times, as edMaxDiffTeams does, so the value is made part
            // of the row's name to tell the cases apart.
            QTest::addRow("%s = [%s]", field, qPrintable(value))
                << page << QString(field) << value << row;
        };
        const PageDefinition* game = &gameOptionsPage();
        // A single space counts as content: the row is written, whereas an empty field would drop
        // it.
        add(game, "edMaxDiffTeams", " ", R"(set scr_teambalance " ")");
        add(game, "edMaxDiffTeams", "0", R"(set scr_teambalance "0")");
        // Quotes inside the value are neither escaped nor removed, so the row holds four of them.
        add(game, "edMaxDiffTeams", "-2 \"x\"", R"(set scr_teambalance "-2 "x"")");
        const PageDefinition* types = &gametypesPage();
        add(types, "edDmTL", "5000", R"(set scr_dm_timelimit "5000")");
        add(types, "edTdmSL", "lots", R"(set scr_tdm_scorelimit "lots")");
        add(types, "edSdBt", " ", R"(set scr_sd_bombtimer " ")");
        add(types, "edSdRL", "7", R"(set scr_sd_roundlength "7")");
        const PageDefinition* rotation = &mapRotationPage();
        add(rotation, "edRotation", " ", R"(set sv_mapRotation " ")");
        add(rotation, "edRotation", "map \"x\" ", R"(set sv_mapRotation "map "x" ")");
    }
    void textIsWrittenUnchanged() {
        QFETCH(const PageDefinition*, page);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, row);
        MemorySettingValues values = page->initialValues();
        values.setText(field, value);
        QStringList rows = rowsOf(*page, values);
        QCOMPARE(rows.count(row), 1);
        // Every other row stays as it was at start-up.
        const QString prefix = row.section(u' ', 0, 1) + u' ';
        const auto others = [&](QStringList list) {
            list.removeIf([&](const QString& r) { return r.startsWith(prefix); });
            return list;
        };
        // The filter is applied to both lists because the cvar may or may not have a row at
        // start-up: scr_dm_timelimit has one with "30", while scr_teambalance and sv_mapRotation
        // have none.
        QCOMPARE(others(rows), others(startUpRows(*page)));
    }

    void emptyingAFieldDropsItsRowAlone_data() {
        QTest::addColumn<QString>("field");
        for (const Setting& setting : gametypesPage().table) {
            const QString name = std::get<TextSetting>(setting).name;
            QTest::newRow(qPrintable(name)) << name;
        }
    }
    void emptyingAFieldDropsItsRowAlone() {
        QFETCH(QString, field);
        MemorySettingValues values = gametypesPage().initialValues();
        values.setText(field, "");
        QStringList expected = startUpRows(gametypesPage());
        // The index in the table can serve as the index in the rows because each of these fields
        // is filled at start-up and writes one row, in table order. For edSdTL it is 9, which is
        // the scr_sd_timelimit row.
        const qsizetype index =
            std::find_if(gametypesPage().table.begin(), gametypesPage().table.end(),
                         [&](const Setting& s) { return std::get<TextSetting>(s).name == field; }) -
            gametypesPage().table.begin();
        expected.removeAt(index);
        QCOMPARE(rowsOf(gametypesPage(), values), expected);
    }

    void everyGametypeFieldInTabOrder() {
        MemorySettingValues values = gametypesPage().initialValues();
        QStringList names;
        for (const Setting& setting : gametypesPage().table) {
            names.append(std::get<TextSetting>(setting).name);
            // Each field is given its own name as text, so that a written row tells which field it
            // came from.
            values.setText(names.last(), names.last());
        }
        QCOMPARE(names, (QStringList{"edDmSL", "edDmTL", "edTdmSL", "edTdmTL", "edHqSL", "edHqTL",
                                     "edCtfSL", "edCtfTL", "edSdSL", "edSdTL", "edSdGrace",
                                     "edSdRL", "edSdRLi", "edSdBt"}));
        // Guards against a mix-up of edSdRL and edSdRLi, whose names differ by one letter: the
        // round length must come from the first.
        QVERIFY(rowsOf(gametypesPage(), values).contains(R"(set scr_sd_roundlength "edSdRL")"));
    }

    // An unticked weapon is still written, with "0"; only the gate leaves rows out, and it does so
    // whatever the boxes say.
    void gateDecidesWhetherWeaponsAreWritten_data() {
        QTest::addColumn<bool>("gate");
        QTest::addColumn<bool>("boxes");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("gate on, all ticked") << true << true << weaponRows("1");
        QTest::newRow("gate on, none ticked") << true << false << weaponRows("0");
        QTest::newRow("gate off, all ticked") << false << true << QStringList{};
        QTest::newRow("gate off, none ticked") << false << false << QStringList{};
    }
    void gateDecidesWhetherWeaponsAreWritten() {
        QFETCH(bool, gate);
        QFETCH(bool, boxes);
        QFETCH(QStringList, rows);
        MemorySettingValues values = weaponsPage().initialValues();
        // The gate is not an entry of the weapons table, so the loop below leaves it as set here.
        values.setChecked("edAddW", gate);
        for (const Setting& setting : weaponsPage().table)
            values.setChecked(std::get<CheckSetting>(setting).name, boxes);
        QCOMPARE(rowsOf(weaponsPage(), values), rows);
    }

    void oneUntickedWeaponKeepsItsPlace() {
        MemorySettingValues values = weaponsPage().initialValues();
        values.setChecked("cbR3", false);
        QStringList expected = weaponRows("1");
        // Counting from 0, scr_allow_ppsh is row 17 of the list. Its value changes, but the row
        // neither disappears nor moves.
        expected[17] = R"(set scr_allow_ppsh "0")";
        QCOMPARE(rowsOf(weaponsPage(), values), expected);
    }

    // Every group of words ends with a space, so the next click can follow on directly.
    void rotationButtonsAppendTheirWords_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("words");
        const std::pair<const char*, const char*> buttons[] = {
            {"RzButton1", "gametype dm "},       {"RzButton2", "gametype tdm "},
            {"RzButton3", "gametype hq "},       {"RzButton4", "gametype ctf "},
            {"RzButton5", "gametype sd "},       {"RzButton6", "map mp_breakout "},
            {"RzButton7", "map mp_dawnville "},  {"RzButton8", "map mp_carentan "},
            {"RzButton9", "map mp_burgundy "},   {"RzButton10", "map mp_brecourt "},
            {"RzButton11", "map mp_farmhouse "}, {"RzButton12", "map mp_trainstation "},
            {"RzButton13", "map mp_decoy "},     {"RzButton14", "map mp_leningrad "},
            {"RzButton15", "map mp_matmata "},   {"RzButton16", "map mp_downtown "},
            {"RzButton17", "map mp_railyard "},  {"RzButton18", "map mp_toujane "},
        };
        for (const auto& [button, words] : buttons)
            QTest::newRow(button) << QString(button) << QString(words);
    }
    void rotationButtonsAppendTheirWords() {
        QFETCH(QString, button);
        QFETCH(QString, words);
        // An empty text gets no space in front of the words, and a text that already ends with one
        // gets no second.
        QCOMPARE(afterClicks("", {button}), words);
        QCOMPARE(afterClicks("map mp_x ", {button}), "map mp_x " + words);
        const PageAction& action = actionNamed(button);
        // A map button's caption is the map's name alone: mid(4) cuts off "map " and trimmed() the
        // last space, so "map mp_decoy " gives "mp_decoy". Captions of the gametype buttons are
        // not compared.
        if (words.startsWith("map "))
            QCOMPARE(action.caption, words.mid(4).trimmed());
    }

    // A space is put before the new words only if the text is not empty and does not end with a
    // space already. Thus "mp_custom" and "mp_custom " lead to the same result.
    void rotationButtonsNeverGlueWords_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("text");
        QTest::newRow("the example") << "" << QStringList{"RzButton1", "RzButton6", "RzButton18"}
                                     << "gametype dm map mp_breakout map mp_toujane ";
        QTest::newRow("typed name without a space")
            << "mp_custom" << QStringList{"RzButton1"} << "mp_custom gametype dm ";
        QTest::newRow("typed name with a space")
            << "mp_custom " << QStringList{"RzButton1"} << "mp_custom gametype dm ";
        // Only the space character counts as a separator here, so a space is added even after the
        // tab.
        QTest::newRow("tab is not a space")
            << "map mp_x\t" << QStringList{"RzButton2"} << "map mp_x\t gametype tdm ";
        QTest::newRow("duplicates are kept")
            << "" << QStringList{"RzButton13", "RzButton13"} << "map mp_decoy map mp_decoy ";
        QTest::newRow("no order is enforced")
            << "" << QStringList{"RzButton7", "RzButton3", "RzButton4"}
            << "map mp_dawnville gametype hq gametype ctf ";
    }
    void rotationButtonsNeverGlueWords() {
        QFETCH(QString, typed);
        QFETCH(QStringList, buttons);
        QFETCH(QString, text);
        QCOMPARE(afterClicks(typed, buttons), text);
    }

    void buttonHintsCarryTheirValue_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("hint");
        QTest::newRow("rbDm") << "rbDm"
                              << R"(Select default gametype. (g_gametype "dm"))";
        QTest::newRow("rbForceY")
            << "rbForceY"
            << R"(Force players to respawn after dying. (scr_forcerespawn "1"))";
        QTest::newRow("rbFFShare")
            << "rbFFShare"
            << R"(Whether players can damage teammates. (scr_friendlyfire "3"))";
        // The hint spells the name g_deadChat, while the row that is written has g_deadchat. The
        // comparison minds the case, so the two spellings must be kept apart.
        QTest::newRow("rbChatN")
            << "rbChatN"
            << R"(Allow dead players to talk to alive players. (g_deadChat "0"))";
        // A button that writes no row has no value to show; its hint is the fixed text.
        QTest::newRow("RzRadioButton30") << "RzRadioButton30" << QString(kDoNotAddHint);
    }
    void buttonHintsCarryTheirValue() {
        QFETCH(QString, button);
        QFETCH(QString, hint);
        for (const Setting& setting : gameOptionsPage().table) {
            const auto* group = std::get_if<ChoiceGroup>(&setting);
            // A setting that is not a choice group gives an empty list, so the inner loop is
            // simply skipped for it.
            for (const ChoiceButton& choice : group ? group->buttons : QList<ChoiceButton>()) {
                if (choice.name == button) {
                    QCOMPARE(group->hintOf(choice), hint);
                    return;
                }
            }
        }
        // Reached only when no group holds the button; without it a misspelt name in the data
        // would pass unnoticed.
        QFAIL("no such button");
    }
};

// No application object is created, so the page definitions must work without one.
QTEST_APPLESS_MAIN(TestGamePagesRows)
#include "tst_game_pages_rows.moc"
