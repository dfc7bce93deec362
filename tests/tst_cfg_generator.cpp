/*
 * Checks the config text that CfgGenerator builds from a list of sections, along with the text of
 * a setting row, a comment line, the blank line and the joining of lines. Stub sections take the
 * place of real ones: a test keeps them in a list, hands pointers to them to the generator and
 * compares the lines that come back. The list has to outlive the generate call, and the stubs
 * count their writes so that a test can ask afterwards.
 */
#include <cfg/cfg_line.h>
#include <cfg/writing/cfg_generator.h>
#include <QTest>

using namespace cfg;

namespace {

// A section that writes the rows it is given.
class FixedSection : public CfgSection {
public:
    FixedSection(QString title, QStringList rows)
        : m_title(std::move(title))
        , m_rows(std::move(rows)) {}
    QString sectionTitle() const override { return m_title; }
    void writeSection(CfgText& out) const override {
        ++calls;
        for (const QString& row : m_rows)
            out.append(row);
    }
    // Mutable because writeSection is const. A copy carries its own count, so a test has to read
    // it from the very sections it gave to the generator.
    mutable int calls = 0;

private:
    QString m_title;
    QStringList m_rows;
};

const QStringList kTitles = {"Server Information", "Server Options",          "Network Options",
                             "Game Options",       "Gametypes Configuration", "Map Rotation",
                             "Allowed Weapons"};

QList<FixedSection> emptySections() {
    QList<FixedSection> sections;
    for (const QString& title : kTitles)
        sections.append(FixedSection(title, {}));
    return sections;
}

// The pointers lead into the list's own storage: the caller must keep the list in a variable and
// must not append to it or detach it while they are in use.
QList<const CfgSection*> pointersTo(const QList<FixedSection>& sections) {
    QList<const CfgSection*> pointers;
    for (const FixedSection& section : sections)
        pointers.append(&section);
    return pointers;
}

} // namespace

class TestCfgGenerator : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void settingRowHoldsTheValueExactly_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("row");
        QTest::newRow("plain") << "CoD2Host"
                               << R"(set sv_hostname "CoD2Host")";
        QTest::newRow("one space") << " "
                                   << R"(set sv_hostname " ")";
        // A quote inside the value goes out unescaped, so this row holds three quotes.
        QTest::newRow("double quote") << "a\"b"
                                      << "set sv_hostname \"a\"b\"";
        QTest::newRow("outer spaces kept") << "  x  "
                                           << R"(set sv_hostname "  x  ")";
        QTest::newRow("semicolon and slashes") << "a;b//c"
                                               << R"(set sv_hostname "a;b//c")";
    }
    void settingRowHoldsTheValueExactly() {
        QFETCH(QString, value);
        QFETCH(QString, row);
        // The outer parentheses keep the commas between the braces from splitting the macro's
        // arguments.
        QCOMPARE((SettingRow{.keyword = "set", .cvar = "sv_hostname", .value = value}.text()), row);
    }

    void rowAndCommentFollowTheGrammar() {
        QCOMPARE((SettingRow{.keyword = "sets", .cvar = "_Admin", .value = "x"}.text()),
                 R"(sets _Admin "x")");
        QCOMPARE(commentLine("Server Options"), "//Server Options");
        QCOMPARE(blankLine, " ");
    }

    void skeletonWhenNoSectionYieldsARow() {
        const QList<FixedSection> sections = emptySections();
        const CfgText text = CfgGenerator(pointersTo(sections)).generate(SectionHeaders::On);

        QStringList expected = {"//Server Information", " "};
        for (const QString& title : kTitles.mid(1))
            expected << " "
                     << " "
                     << "//" + title << " ";
        // The first header takes 2 lines, itself and a blank; the other six take 4, with two
        // blanks ahead: 2 + 6 * 4 = 26.
        QCOMPARE(text.lines().size(), 26);
        QCOMPARE(text.lines(), expected);
    }

    void noHeadersAndNoRowsGiveAnEmptyText() {
        const QList<FixedSection> sections = emptySections();
        QVERIFY(CfgGenerator(pointersTo(sections)).generate(SectionHeaders::Off).isEmpty());
    }

    void eachSectionIsWrittenOnceRightAfterItsHeader_data() {
        QTest::addColumn<bool>("headers");
        QTest::addColumn<QStringList>("expected");
        // B writes no row, so the blank after its header meets the two ahead of C, which makes
        // three in a row.
        QTest::newRow("with headers")
            << true << QStringList{"//A", " ", "a1", "a2",  " ", " ", "//B",
                                   " ",   " ", " ",  "//C", " ", "c1"};
        QTest::newRow("without headers") << false << QStringList{"a1", "a2", "c1"};
    }
    void eachSectionIsWrittenOnceRightAfterItsHeader() {
        QFETCH(bool, headers);
        QFETCH(QStringList, expected);
        const QList<FixedSection> sections = {FixedSection("A", {"a1", "a2"}),
                                              FixedSection("B", {}), FixedSection("C", {"c1"})};
        const CfgText text = CfgGenerator(pointersTo(sections))
                                 .generate(headers ? SectionHeaders::On : SectionHeaders::Off);
        QCOMPARE(text.lines(), expected);
        for (const FixedSection& section : sections)
            QCOMPARE(section.calls, 1);
    }

    void joinedEndsEveryLineTheLastIncluded() {
        CfgText text;
        // An empty text joins to an empty string, not to a lone line end.
        QCOMPARE(text.joined(u"\r\n"), QString());
        text.append("a");
        text.append(" ");
        QCOMPARE(text.joined(u"\r\n"), "a\r\n \r\n");
    }
};

QTEST_APPLESS_MAIN(TestCfgGenerator)
#include "tst_cfg_generator.moc"
