/*
 * Checks the rows that the two option pages write, straight from their setting tables and without
 * a window. Values are held in memory, a page's writer turns them into text, and the resulting
 * lines are compared whole and in order. Most checks change one setting and compare with the rows
 * of untouched values, so a side effect on another setting shows up too. The hint tests read the
 * same tables but write no rows.
 */
#include <cfg/cfg_text.h>
#include <cfg/settings/memory_setting_values.h>
#include <pages/network_options/network_options_table.h>
#include <pages/server_options/server_options_table.h>
#include <QTest>

using namespace cfg;
using namespace pages;

namespace {

enum class Page { ServerOptions, NetworkOptions };

// Any value but ServerOptions gives the network page, so a further enumerator needs a branch of
// its own here.
const PageDefinition& definitionOf(Page page) {
    return page == Page::ServerOptions ? serverOptionsPage() : networkOptionsPage();
}

const SettingTable& tableOf(Page page) {
    return definitionOf(page).table;
}

// Each call writes into a new CfgText, so the result holds the rows of this one section and
// nothing from an earlier call.
QStringList rowsOf(Page page, const MemorySettingValues& values) {
    CfgText text;
    definitionOf(page).writeSection(values, text);
    return text.lines();
}

// The baseline for the other tests: values built from the table, with nothing selected or typed
// since.
QStringList rowsAtStartUp(Page page) {
    return rowsOf(page, MemorySettingValues(tableOf(page)));
}

// Takes the list by value, so the caller's rows stay whole. The space after the cvar ends the
// name: without it, dropping sv_voice would also drop sv_voiceQuality, and g_log would take
// g_logSync with it.
QStringList withoutCvar(QStringList rows, const QString& cvar) {
    rows.removeIf([&](const QString& row) { return row.startsWith("set " + cvar + " "); });
    return rows;
}

// Searches both pages, since a button's name alone doesn't tell which page holds it; the first
// group with that name wins. The result refers into the page's table and is not a copy.
const ChoiceGroup& groupOf(const QString& buttonName) {
    for (Page page : {Page::ServerOptions, Page::NetworkOptions}) {
        for (const Setting& setting : tableOf(page)) {
            // A table mixes kinds of settings; get_if gives null for those that are no choice
            // group, and the test of the pointer skips them.
            const auto* group = std::get_if<ChoiceGroup>(&setting);
            if (group && std::any_of(group->buttons.begin(), group->buttons.end(),
                                     [&](const ChoiceButton& b) { return b.name == buttonName; }))
                return *group;
        }
    }
    // Ends the program, so a misspelt name in a test stops here and no return value is needed.
    qFatal("no group holds %s", qPrintable(buttonName));
}

const ChoiceButton& buttonOf(const QString& name) {
    const ChoiceGroup& group = groupOf(name);
    // Needs no check for the end of the list: groupOf() returns only a group that holds a button
    // of this name.
    return *std::find_if(group.buttons.begin(), group.buttons.end(),
                         [&](const ChoiceButton& b) { return b.name == name; });
}

} // namespace

// Lets Page serve as a column type of the test data. The macro must stand outside any namespace,
// hence after the closing brace above.
Q_DECLARE_METATYPE(Page)

class TestOptionPagesRows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startUpRows_data() {
        QTest::addColumn<Page>("page");
        QTest::addColumn<QStringList>("rows");
        // Only the seven choice groups write a row at start-up. The page's eleven text settings
        // are empty then and give none, not even a row with an empty value.
        QTest::newRow("Server Options")
            << Page::ServerOptions
            << QStringList{R"(set sv_pure "1")",   R"(set sv_allowDownload "1")",
                           R"(set sv_cheats "0")", R"(set sv_floodProtect "1")",
                           R"(set g_logSync "1")", R"(set sv_allowAnonymous "0")",
                           R"(set sv_voice "1")"};
        // Unlike the groups of the server page, the console group writes no row until one of its
        // buttons is selected.
        QTest::newRow("Network Options") << Page::NetworkOptions << QStringList{};
    }
    void startUpRows() {
        QFETCH(Page, page);
        QFETCH(QStringList, rows);
        QCOMPARE(rowsAtStartUp(page), rows);
    }

    void choiceButtonGivesItsRowAndNothingElseChanges_data() {
        QTest::addColumn<Page>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("cvar");
        QTest::addColumn<QString>("row");
        // An empty row means that the button must leave its cvar out of the file, as the
        // "RzRadioButton" entries do.
        const auto add = [](Page page, const char* button, const char* cvar, const char* row) {
            QTest::newRow(button) << page << QString(button) << QString(cvar) << QString(row);
        };
        const Page so = Page::ServerOptions;
        add(so, "rbPureY", "sv_pure", R"(set sv_pure "1")");
        add(so, "rbPureN", "sv_pure", R"(set sv_pure "0")");
        add(so, "RzRadioButton1", "sv_pure", "");
        add(so, "rbClientdlY", "sv_allowDownload", R"(set sv_allowDownload "1")");
        add(so, "rbClientdlN", "sv_allowDownload", R"(set sv_allowDownload "0")");
        add(so, "RzRadioButton2", "sv_allowDownload", "");
        add(so, "rbCheatsY", "sv_cheats", R"(set sv_cheats "1")");
        add(so, "rbCheatsN", "sv_cheats", R"(set sv_cheats "0")");
        add(so, "RzRadioButton3", "sv_cheats", "");
        add(so, "rbFloodY", "sv_floodProtect", R"(set sv_floodProtect "1")");
        add(so, "rbFloodN", "sv_floodProtect", R"(set sv_floodProtect "0")");
        add(so, "RzRadioButton4", "sv_floodProtect", "");
        add(so, "rbLogB", "g_logSync", R"(set g_logSync "0")");
        add(so, "rbLogW", "g_logSync", R"(set g_logSync "1")");
        add(so, "RzRadioButton5", "g_logSync", "");
        add(so, "rbAnonymY", "sv_allowAnonymous", R"(set sv_allowAnonymous "1")");
        add(so, "rbAnonymN", "sv_allowAnonymous", R"(set sv_allowAnonymous "0")");
        add(so, "RzRadioButton6", "sv_allowAnonymous", "");
        add(so, "rbVoiceY", "sv_voice", R"(set sv_voice "1")");
        add(so, "rbVoiceN", "sv_voice", R"(set sv_voice "0")");
        add(so, "RzRadioButton7", "sv_voice", "");
        const Page no = Page::NetworkOptions;
        add(no, "rbConsoleY", "sv_disableClientConsole", R"(set sv_disableClientConsole "1")");
        add(no, "rbConsoleN", "sv_disableClientConsole", R"(set sv_disableClientConsole "0")");
        add(no, "RzRadioButton13", "sv_disableClientConsole", "");
    }
    void choiceButtonGivesItsRowAndNothingElseChanges() {
        QFETCH(Page, page);
        QFETCH(QString, button);
        QFETCH(QString, cvar);
        QFETCH(QString, row);
        MemorySettingValues values(tableOf(page));
        values.select(button);
        const QStringList rows = rowsOf(page, values);
        const QStringList before = rowsAtStartUp(page);

        // Everything but the chosen cvar must match the baseline, order included. For "rbCheatsY"
        // both sides lose their sv_cheats row and the six others are compared.
        QCOMPARE(withoutCvar(rows, cvar), withoutCvar(before, cvar));
        // Comparing the list of matching rows, not just looking for one, also catches a row
        // written twice, or one that is still there when none is expected.
        const QStringList own = rows.filter("set " + cvar + " ");
        QCOMPARE(own, row.isEmpty() ? QStringList{} : QStringList{row});
        // Finds where the cvar stood at start-up, so that a changed value must keep its place:
        // sv_cheats is at index 2 before, and must be there after "rbCheatsY". The index is -1 for
        // the console group, which has no row at start-up, and the check is then skipped.
        const qsizetype startIndex = before.indexOf(QRegularExpression("^set " + cvar + " .*"));
        if (!row.isEmpty() && startIndex >= 0)
            QCOMPARE(rows.indexOf(row), startIndex);
    }

    void textSettingGivesItsRowExactly_data() {
        QTest::addColumn<Page>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("row");
        const auto add = [](Page page, const char* field, const QString& value,
                            const QString& row) {
            // The value is part of the row's name because edBanip and edVoice occur twice; the
            // brackets make a trailing space visible in the test's output.
            QTest::addRow("%s = [%s]", field, qPrintable(value))
                << page << QString(field) << value << row;
        };
        const Page so = Page::ServerOptions;
        add(so, "edRcon", "s3cret", R"(set rcon_Password "s3cret")");
        add(so, "edPw", "pa ss", R"(set g_password "pa ss")");
        // A single space counts as text and is written as it is; only an empty field gives no row.
        add(so, "edPvtpw", " ", R"(set sv_privatePassword " ")");
        add(so, "edReserved", "2", R"(set sv_privateClients "2")");
        add(so, "edPlayers", "24", R"(set sv_maxclients "24")");
        add(so, "edLog", "games_mp.log", R"(set g_log "games_mp.log")");
        // The game bans an address only when a space follows it.
        add(so, "edBanip", "1.2.3.4 5.6.7.8", R"(set g_banIPs "1.2.3.4 5.6.7.8 ")");
        // The value already ends in a space, so no second one is added, whereas the entry above
        // gains one.
        add(so, "edBanip", "1.2.3.4 ", R"(set g_banIPs "1.2.3.4 ")");
        add(so, "edBandur", "600", R"(set sv_kickBanTime "600")");
        // A quote inside the value is written without an escape, and a value that is no number is
        // not refused.
        add(so, "edFps", "a\"b", "set sv_fps \"a\"b\"");
        add(so, "edVoice", "3", R"(set sv_voiceQuality "3")");
        // The drop-down list offers 1 to 5, yet any other text is passed on unchanged.
        add(so, "edVoice", "9 loud", R"(set sv_voiceQuality "9 loud")");
        add(so, "edChatdur", "500", R"(set g_voicechatTalkingDuration "500")");
        const Page no = Page::NetworkOptions;
        add(no, "edIP", "192.0.2.10", R"(set net_ip "192.0.2.10")");
        add(no, "edPort", "28961", R"(set net_port "28961")");
        add(no, "edRate", "25000", R"(set sv_maxRate "25000")");
        add(no, "edMaxPing", "250", R"(set sv_maxPing "250")");
        add(no, "edMinPing", " ", R"(set sv_minPing " ")");
        add(no, "edMaster", "master.example.org", R"(set sv_master1 "master.example.org")");
        add(no, "edReconnect", "3", R"(set sv_reconnectlimit "3")");
    }
    // The expected row must occur exactly once, and taking it out must leave the start-up rows.
    // This doesn't check where the row stands; everyRowInScreenOrder() does.
    void textSettingGivesItsRowExactly() {
        QFETCH(Page, page);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, row);
        MemorySettingValues values(tableOf(page));
        values.setText(field, value);
        QStringList rows = rowsOf(page, values);
        QCOMPARE(rows.count(row), 1);
        rows.removeOne(row);
        QCOMPARE(rows, rowsAtStartUp(page));
    }

    void everyRowInScreenOrder_data() {
        QTest::addColumn<Page>("page");
        QTest::addColumn<QStringList>("rows");
        // With every text setting filled, the seven start-up rows and eleven text rows make 18.
        // The order is that of the settings on screen, so moving an entry in the table changes the
        // file.
        QTest::newRow("Server Options, left column then right")
            << Page::ServerOptions
            << QStringList{R"(set sv_pure "1")",
                           R"(set rcon_Password "edRcon")",
                           R"(set g_password "edPw")",
                           R"(set sv_privatePassword "edPvtpw")",
                           R"(set sv_privateClients "edReserved")",
                           R"(set sv_maxclients "edPlayers")",
                           R"(set sv_allowDownload "1")",
                           R"(set sv_cheats "0")",
                           R"(set sv_floodProtect "1")",
                           R"(set g_log "edLog")",
                           R"(set g_logSync "1")",
                           R"(set g_banIPs "edBanip ")",
                           R"(set sv_kickBanTime "edBandur")",
                           R"(set sv_fps "edFps")",
                           R"(set sv_allowAnonymous "0")",
                           R"(set sv_voice "1")",
                           R"(set sv_voiceQuality "edVoice")",
                           R"(set g_voicechatTalkingDuration "edChatdur")"};
        QTest::newRow("Network Options, top to bottom")
            << Page::NetworkOptions
            << QStringList{R"(set net_ip "edIP")",
                           R"(set net_port "edPort")",
                           R"(set sv_maxRate "edRate")",
                           R"(set sv_maxPing "edMaxPing")",
                           R"(set sv_minPing "edMinPing")",
                           R"(set sv_master1 "edMaster")",
                           R"(set sv_reconnectlimit "edReconnect")",
                           R"(set sv_disableClientConsole "1")"};
    }
    void everyRowInScreenOrder() {
        QFETCH(Page, page);
        QFETCH(QStringList, rows);
        MemorySettingValues values(tableOf(page));
        for (const Setting& setting : tableOf(page)) {
            // Each field's own name is its value, so a field tied to the wrong cvar shows in the
            // row: edRcon must give rcon_Password "edRcon". The ban list still gains its space and
            // becomes "edBanip ".
            if (const auto* text = std::get_if<TextSetting>(&setting))
                values.setText(text->name, text->name);
        }
        // The console group is the one group without a start-up row, so a button must be selected
        // for its row to appear. This runs for the server page too, whose rows must not change by
        // it.
        values.select("rbConsoleY");
        QCOMPARE(rowsOf(page, values), rows);
    }

    void buttonHints_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("hint");
        QTest::newRow("rbPureY") << "rbPureY"
                                 << "Client package files must be pure to connect. (sv_pure \"1\")";
        QTest::newRow("rbLogB") << "rbLogB"
                                << "How to write the log file. (g_logSync \"0\")";
        QTest::newRow("rbLogW") << "rbLogW"
                                << "How to write the log file. (g_logSync \"1\")";
        // The hint spells the cvar in lower case, while the written row has
        // sv_disableClientConsole; the hint is text of its own and not built from the row's name.
        QTest::newRow("rbConsoleN")
            << "rbConsoleN"
            << "Disable a client's access to the console. (sv_disableclientconsole \"0\")";
        QTest::newRow("rbVoiceY") << "rbVoiceY"
                                  << "Allow players to use voice chat. (sv_voice \"1\")";
        // Hints belong to single buttons: "rbVoiceY" has one, while its neighbour in the same
        // group has none and must give an empty string.
        QTest::newRow("rbVoiceN") << "rbVoiceN"
                                  << "";
        QTest::newRow("Do not add") << "RzRadioButton13"
                                    << "Do not add this cvar/command to the cfg.";
    }
    void buttonHints() {
        QFETCH(QString, button);
        QFETCH(QString, hint);
        // hintOf() is asked of the group that holds the button, since the text comes from the
        // group's hint: "(g_logSync) Default = ..." becomes "(g_logSync "0")" for "rbLogB", with
        // the button's value put in and the default left out.
        QCOMPARE(groupOf(button).hintOf(buttonOf(button)), hint);
    }

    // The default named here is 0, although the page itself starts with g_logSync "1", as
    // startUpRows() expects; the two are separate facts and need not agree.
    void logsyncLabelNamesTheRealDefault() {
        QCOMPARE(groupOf("rbLogB").hint,
                 "How to write the log file. (g_logSync) Default = Buffered Writes. 0");
    }
};

// Runs without an application object, which is enough as long as no test here creates a widget or
// needs an event loop.
QTEST_APPLESS_MAIN(TestOptionPagesRows)
#include "tst_option_pages_rows.moc"
