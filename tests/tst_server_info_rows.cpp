/*
 * Checks the rows that the Server Info page writes for given field values, with no window
 * involved. A row test sets fields by name in a MemorySettingValues, lets the page's writeSection
 * turn them into a CfgText and compares the resulting lines with the expected ones. Cases start
 * either from the initial values in the page's table or from the same values with the server name
 * cleared, so that only the fields under test show. The last test looks at the list of location
 * names instead.
 */
#include <cfg/cfg_text.h>
#include <cfg/settings/memory_setting_values.h>
#include <pages/server_info/location_names.h>
#include <pages/server_info/server_info_table.h>
#include <QTest>

using namespace cfg;
using namespace pages;

namespace {

// The tests compare the returned list whole, so an extra, missing or misplaced row fails them.
QStringList rowsOf(const MemorySettingValues& values) {
    CfgText text;
    serverInfoPage().writeSection(values, text);
    return text.lines();
}

// Built from the page's own table, so a default changed there shows up in the tests that start
// from it.
MemorySettingValues startUpValues() {
    return MemorySettingValues(serverInfoPage().table);
}

// Every field empty, so that only what a case sets shows.
MemorySettingValues emptyValues() {
    MemorySettingValues values = startUpValues();
    // This is the one field that starts with text, as the single row in
    // startUpGivesTheServerNameAlone shows. If another field gains an initial value, it has to be
    // cleared here too, or its row turns up in the cases built on this.
    values.setText("edCodhost", "");
    return values;
}

} // namespace

class TestServerInfoRows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startUpGivesTheServerNameAlone() {
        QCOMPARE(rowsOf(startUpValues()), QStringList{R"(set sv_hostname "CoD2Host")"});
    }

    // Guards emptyValues() as well: a row left over here would also spoil the whole-list
    // comparisons below.
    void everyFieldEmptyGivesNoRow() { QCOMPARE(rowsOf(emptyValues()), QStringList()); }

    // Two fields share one cvar, and its suffix depends on which of them are filled. For _Admin,
    // "one" in the first field alone gives sets _Admin "one"; "one" and "two" give _Admin1 and
    // _Admin2; "two" in the second alone gives _Admin2; two empty fields give no row. Four pairs
    // with four cases each make 16 data rows.
    void pairRule_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("cvar");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QString>("secondText");
        QTest::addColumn<QStringList>("rows");
        struct Pair {
            const char *first, *second, *cvar;
        };
        const Pair pairs[] = {{"edAdmin", "edAdmin2", "_Admin"},
                              {"edMail", "edMail2", "_Email"},
                              {"edIRC", "edIRC2", "_IRC"},
                              {"edSite", "edSite2", "_Website"}};
        for (const Pair& p : pairs) {
            // addRow needs the plain C string for its %s, while joining the expected rows with +
            // needs a QString on one side.
            const QString cvar = p.cvar;
            QTest::addRow("%s: both empty", p.cvar) << p.first << p.second << cvar << ""
                                                    << "" << QStringList{};
            QTest::addRow("%s: first alone", p.cvar)
                << p.first << p.second << cvar << "one"
                << "" << QStringList{"sets " + cvar + R"( "one")"};
            QTest::addRow("%s: both", p.cvar)
                << p.first << p.second << cvar << "one"
                << "two"
                << QStringList{"sets " + cvar + R"(1 "one")", "sets " + cvar + R"(2 "two")"};
            // The second field keeps its number when it stands alone, whereas the first drops its
            // 1.
            QTest::addRow("%s: second alone", p.cvar)
                << p.first << p.second << cvar << ""
                << "two" << QStringList{"sets " + cvar + R"(2 "two")"};
        }
    }
    void pairRule() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, firstText);
        QFETCH(QString, secondText);
        QFETCH(QStringList, rows);
        MemorySettingValues values = emptyValues();
        values.setText(first, firstText);
        values.setText(second, secondText);
        QCOMPARE(rowsOf(values), rows);
    }

    // edMail is set between the two admin fields, yet its row comes last: the order is the page's,
    // not that of the calls. With edMail2 empty, the mail row stays unnumbered beside the numbered
    // admin rows, as each pair is judged by itself.
    void pairsAreWrittenTogetherInTheirOrder() {
        MemorySettingValues values = emptyValues();
        values.setText("edAdmin", "Ann");
        values.setText("edMail", "ann@example.org");
        values.setText("edAdmin2", "Bob");
        // The outer parentheses keep the macro from taking the commas inside the braces as
        // separators of its own arguments.
        QCOMPARE(rowsOf(values), (QStringList{R"(sets _Admin1 "Ann")", R"(sets _Admin2 "Bob")",
                                              R"(sets _Email "ann@example.org")"}));
    }

    void everyFieldInEmissionOrder() {
        MemorySettingValues values = startUpValues();
        const QStringList names = {"edCodhost", "edAdmin",     "edAdmin2",  "edMail",
                                   "edMail2",   "edIRC",       "edIRC2",    "edSite",
                                   "edSite2",   "edTeamspeak", "edLocation"};
        // Each field gets its own name without the leading "ed", so edMail2 holds "Mail2". As all
        // the texts differ, a value that lands in the wrong row is noticed.
        for (const QString& name : names)
            values.setText(name, name.mid(2));
        QCOMPARE(rowsOf(values), (QStringList{
                                     R"(set sv_hostname "Codhost")",
                                     R"(sets _Admin1 "Admin")",
                                     R"(sets _Admin2 "Admin2")",
                                     R"(sets _Email1 "Mail")",
                                     R"(sets _Email2 "Mail2")",
                                     R"(sets _IRC1 "IRC")",
                                     R"(sets _IRC2 "IRC2")",
                                     R"(sets _Website1 "Site")",
                                     R"(sets _Website2 "Site2")",
                                     R"(sets _Teamspeak "Teamspeak")",
                                     R"(sets _Location "Location")",
                                 }));
    }

    void valuesGoInExactlyAsTyped_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("row");
        // A single space counts as text: it is not trimmed away, and the field gets its row.
        QTest::newRow("one space") << "edTeamspeak"
                                   << " "
                                   << R"(sets _Teamspeak " ")";
        QTest::newRow("double quote") << "edCodhost"
                                      << R"(^1My "best")"
                                      << R"(set sv_hostname "^1My "best"")";
        QTest::newRow("typed location") << "edLocation"
                                        << "Mars"
                                        << R"(sets _Location "Mars")";
    }
    void valuesGoInExactlyAsTyped() {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, row);
        MemorySettingValues values = emptyValues();
        values.setText(field, value);
        QCOMPARE(rowsOf(values), QStringList{row});
    }

    void locationListHoldsEveryPlaceOnceAndNoBackslash() {
        const QStringList& names = locationNames();
        // Adding or removing a place means changing this count too.
        QCOMPARE(names.size(), 235);
        // A set drops duplicates, so equal sizes mean that no name occurs twice.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        for (const QString& name : names)
            QVERIFY2(!name.contains(u'\\'), qPrintable(name));
        QCOMPARE(names.first(), "Afghanistan");
        QCOMPARE(names.last(), "Zimbabwe");
        // Places that once ran together in one entry stand apart, each in its place.
        const QStringList inOrder = {"Bosnia and Herzegovina",
                                     "Botswana",
                                     "Bouvet Island",
                                     "Brazil",
                                     "Costa Rica",
                                     "Cote d'Ivoire (Ivory Coast)",
                                     "Croatia (Hrvatska)",
                                     "Cuba",
                                     "Cyprus",
                                     "Czech Republic",
                                     "Denmark",
                                     "Greece",
                                     "Greenland",
                                     "Grenada",
                                     "Guadeloupe",
                                     "Guam",
                                     "Guatemala",
                                     "Kuwait",
                                     "Kyrgyzstan",
                                     "Laos",
                                     "Latvia",
                                     "Myanmar",
                                     "Namibia",
                                     "Nauru",
                                     "Nepal",
                                     "Netherlands Antilles",
                                     "Romania",
                                     "Russian Federation",
                                     "Rwanda",
                                     "Saint Helena",
                                     "Sudan",
                                     "Suriname",
                                     "Svalbard and Jan Mayen Islands",
                                     "Swaziland",
                                     "Vanuatu",
                                     "Vatican City",
                                     "Venezuela",
                                     "Vietnam"};
        // Presence is checked first because indexOf gives -1 for a missing name, which the loop
        // below would accept as standing before any name that is found.
        for (const QString& name : inOrder)
            QVERIFY2(names.contains(name), qPrintable(name));
        // Starts at 1 to compare each name with the one before it. Only their relative order
        // counts; other places may lie between them.
        for (int i = 1; i < inOrder.size(); ++i)
            QVERIFY2(names.indexOf(inOrder.at(i - 1)) < names.indexOf(inOrder.at(i)),
                     qPrintable(inOrder.at(i)));
        // Whole entries are matched, upper and lower case included, so any other spelling of these
        // names fails.
        for (const char* spelt :
             {"Anguilla", "Azerbaijan", "Belgium", "Malaysia", "Marshall Islands", "Mauritius",
              "Northern Mariana Islands", "Trinidad and Tobago"})
            QVERIFY2(names.contains(spelt), spelt);
    }
};

// Makes no application object, which is enough for plain values and strings; a test that creates
// widgets could not run here.
QTEST_APPLESS_MAIN(TestServerInfoRows)
#include "tst_server_info_rows.moc"
