#include <cfg_text.h>
#include <map_setting_values.h>
#include <QTest>
#include <row_writer.h>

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

QStringList rowsOf(const MapSettingValues& values, const CvarOf& cvarOf = {}) {
    CfgText text;
    writeRows(table(), values, text, cvarOf);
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
        MapSettingValues values(table());
        values.setText("edName", text);
        values.select(button);
        values.setChecked("cbGun", ticked);
        QCOMPARE(rowsOf(values), rows);
    }

    void selectingAButtonDeselectsItsGroup() {
        MapSettingValues values(table());
        QVERIFY(values.isChecked("rbY"));
        values.select("rbDo");
        QVERIFY(!values.isChecked("rbY") && values.isChecked("rbDo"));
        QVERIFY(values.isChecked("cbGun"));
    }

    void pageMayChooseATextSettingsCvar() {
        const MapSettingValues values(table());
        QCOMPARE(rowsOf(values, [](const TextSetting& s) { return s.cvar + "1"; }).first(),
                 R"(sets _Name1 "start")");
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
