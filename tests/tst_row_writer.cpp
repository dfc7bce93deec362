#include <cfg/cfg_text.h>
#include <cfg/settings/memory_setting_values.h>
#include <cfg/writing/row_writer.h>
#include <QTest>

using namespace cfg;

namespace {

// One setting of each kind, as a page table would hold them.
const SettingTable& table() {
    static const SettingTable settings = {
        TextSetting{.name = "edName",
                    .caption = "Name:",
                    .keyword = kSets,
                    .cvar = "_Name",
                    .place = {},
                    .hint = {},
                    .initial = "start"},
        yesNoGroup("Pure:", "sv_pure", {}, "Pure files. (sv_pure) Default = yes. 1",
                   {"rbY", "rbN", "rbDo"}, YesNo::Yes),
        CheckSetting{.name = "cbGun", .caption = "Gun", .cvar = "scr_allow_gun", .place = {}},
    };
    return settings;
}

QStringList rowsOf(const MemorySettingValues& values) {
    CfgText text;
    writeRows(table(), values, text);
    return text.lines();
}

} // namespace

class TestRowWriter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachKindYieldsItsRow_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("start") << "start"
                               << "rbY" << true
                               << QStringList{R"(sets _Name "start")", R"(set sv_pure "1")",
                                              R"(set scr_allow_gun "1")"};
        QTest::newRow("empty text, No, unticked")
            << ""
            << "rbN" << false << QStringList{R"(set sv_pure "0")", R"(set scr_allow_gun "0")"};
        QTest::newRow("one space, Do not add")
            << " "
            << "rbDo" << true << QStringList{R"(sets _Name " ")", R"(set scr_allow_gun "1")"};
    }
    void eachKindYieldsItsRow() {
        QFETCH(QString, text);
        QFETCH(QString, button);
        QFETCH(bool, ticked);
        QFETCH(QStringList, rows);
        MemorySettingValues values(table());
        values.setText("edName", text);
        values.select(button);
        values.setChecked("cbGun", ticked);
        QCOMPARE(rowsOf(values), rows);
    }

    // The rows stay values next to their text: a quote inside a value is the value's, whatever
    // the game makes of the row.
    void rowsAreKeptAsTheValuesTheyWereWrittenFrom() {
        MemorySettingValues values(table());
        values.setText("edName", R"(a "b" c)");
        values.select("rbN");
        values.setChecked("cbGun", true);
        CfgText text;
        text.append(QStringLiteral("//Before"));
        writeRows(table(), values, text);
        const QList<SettingRow> expected = {
            {.keyword = "sets", .cvar = "_Name", .value = R"(a "b" c)"},
            {.keyword = "set", .cvar = "sv_pure", .value = "0"},
            {.keyword = "set", .cvar = "scr_allow_gun", .value = "1"},
        };
        QCOMPARE(text.rows(), expected);
        QCOMPARE(text.lines(), (QStringList{"//Before", R"(sets _Name "a "b" c")",
                                            R"(set sv_pure "0")", R"(set scr_allow_gun "1")"}));
    }

    void selectingAButtonDeselectsItsGroup() {
        MemorySettingValues values(table());
        QVERIFY(values.isChecked("rbY"));
        values.select("rbDo");
        QVERIFY(!values.isChecked("rbY") && values.isChecked("rbDo"));
        QVERIFY(values.isChecked("cbGun"));
    }

    void numberedWhileItsPartnerHoldsText_data() {
        QTest::addColumn<QString>("partner");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("partner empty") << "" << QStringList{R"(sets _Name "start")"};
        QTest::newRow("partner filled")
            << "second" << QStringList{R"(sets _Name1 "start")", R"(sets _Name2 "second")"};
        QTest::newRow("partner one space")
            << " " << QStringList{R"(sets _Name1 "start")", R"(sets _Name2 " ")"};
    }
    void numberedWhileItsPartnerHoldsText() {
        QFETCH(QString, partner);
        QFETCH(QStringList, rows);
        const SettingTable pair = {
            TextSetting{.name = "edName",
                        .caption = {},
                        .keyword = kSets,
                        .cvar = "_Name",
                        .place = {},
                        .hint = {},
                        .initial = "start",
                        .numberedBy = "edName2"},
            TextSetting{.name = "edName2",
                        .caption = {},
                        .keyword = kSets,
                        .cvar = "_Name2",
                        .place = {},
                        .hint = {}},
        };
        MemorySettingValues values(pair);
        values.setText("edName2", partner);
        CfgText text;
        writeRows(pair, values, text);
        QCOMPARE(text.lines(), rows);
    }

    void aListOfWordsEndsInASpace_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("one word") << "1.2.3.4" << QStringList{R"(set g_banIPs "1.2.3.4 ")"};
        QTest::newRow("ends in a space")
            << "1.2.3.4 5.6.7.8 " << QStringList{R"(set g_banIPs "1.2.3.4 5.6.7.8 ")"};
        QTest::newRow("one space") << " " << QStringList{R"(set g_banIPs " ")"};
        QTest::newRow("ends in a tab") << "1.2.3.4\t" << QStringList{"set g_banIPs \"1.2.3.4\t \""};
    }
    void aListOfWordsEndsInASpace() {
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        const SettingTable list = {TextSetting{.name = "edBanip",
                                               .caption = {},
                                               .cvar = "g_banIPs",
                                               .place = {},
                                               .hint = {},
                                               .endsInSpace = true}};
        MemorySettingValues values(list);
        values.setText("edBanip", text);
        CfgText out;
        writeRows(list, values, out);
        QCOMPARE(out.lines(), rows);
    }

    void buttonHintsFollowTheLabel() {
        const auto& group = std::get<ChoiceGroup>(table().at(1));
        QCOMPARE(group.hintOf(group.buttons.at(0)), "Pure files. (sv_pure \"1\")");
        QCOMPARE(group.hintOf(group.buttons.at(1)), "Pure files. (sv_pure \"0\")");
        QCOMPARE(group.hintOf(group.buttons.at(2)), kDoNotAddHint);
    }
};

QTEST_APPLESS_MAIN(TestRowWriter)
#include "tst_row_writer.moc"
