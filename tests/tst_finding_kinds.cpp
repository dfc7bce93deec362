/*
 * Holds the table of finding kinds to what a user meets. Each kind's example config goes through
 * the reader, then through the program's --check run as a separate process, then through the
 * editor's line marks, and the three must agree on code and severity. The reader comes first
 * because its number of findings is the number of lines expected from the process. Separate tests
 * check the form of the codes and look each one up in the manual page. A temporary folder and one
 * window fixture are shared by the tests.
 */
#include <app/editor/marks/line_marks.h>
#include <app/startup.h>
#include <cfg/reading/config_reader.h>
#include <cfg/reading/findings/finding_kinds.h>
#include <cfg/windows1252.h>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <tests/window_fixture.h>

using cfg::FindingKindInfo;
using cfg::FindingKinds;

namespace {

bool isError(const FindingKindInfo& kind) {
    return kind.severity == cfg::Finding::Severity::Error;
}

// What `tolvane --check` prints of a file, and its exit status; run as installed, without a
// display.
std::pair<int, QStringList> checked(const QString& path) {
    // A test run often sets QT_QPA_PLATFORM to offscreen; if the child inherited that, a --check
    // that needs a display would still pass.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    QProcess tolvane;
    tolvane.setProcessEnvironment(environment);
    tolvane.start(TOLVANE_BINARY, {"--check", path});
    // A program that cannot start ends here too. The status -1 then fails the caller's comparison
    // with 1.
    if (!tolvane.waitForFinished(30'000))
        return {-1, {}};
    return {tolvane.exitCode(),
            QString::fromUtf8(tolvane.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)};
}

} // namespace

class TestFindingKinds : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        app::initApplication(*qApp);
        QVERIFY(m_folder.isValid());
    }

    // A code is words of small letters joined by hyphens, so that it can never be a cvar's
    // name, and names one kind only.
    void codesAreHyphenatedAndUnique() {
        static const QRegularExpression form(QStringLiteral("^[a-z]+(-[a-z]+)+$"));
        QSet<QString> codes;
        for (const FindingKindInfo& kind : FindingKinds::all()) {
            const QString code = QString::fromLatin1(kind.code);
            QVERIFY2(form.match(code).hasMatch(), kind.code);
            QVERIFY2(!codes.contains(code), kind.code);
            codes.insert(code);
            // Addresses are compared, so both lookups must return the table's own entry and not an
            // equal copy. The upper-case code shows that byCode() ignores case.
            QCOMPARE(&FindingKinds::of(kind.kind), &kind);
            QCOMPARE(FindingKinds::byCode(code.toUpper()), &kind);
        }
    }

    // Every kind's example gives that kind and no other, with its code and severity, wherever
    // findings are shown; a kind whose example gives nothing fails here.
    void exampleGivesItsKind_data() {
        QTest::addColumn<int>("index");
        for (qsizetype i = 0; i < FindingKinds::all().size(); ++i)
            QTest::newRow(FindingKinds::all()[i].code) << int(i);
    }
    void exampleGivesItsKind() {
        QFETCH(int, index);
        const FindingKindInfo& kind = FindingKinds::all()[index];
        const QByteArray example = kind.exampleConfig();

        const QList<cfg::Finding> findings = cfg::ConfigReader::read(example).findings;
        QVERIFY(!findings.isEmpty());
        for (const cfg::Finding& finding : findings) {
            QCOMPARE(finding.code(), QString::fromLatin1(kind.code));
            QCOMPARE(finding.severity(), kind.severity);
            // A brace would be a placeholder left unfilled in the sentence.
            QVERIFY2(!finding.sentence().contains(u'{'), qPrintable(finding.sentence()));
        }

        const QString path = m_folder.filePath(QStringLiteral("%1.cfg").arg(index));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(example) == example.size());
        // Closing flushes the buffered bytes before the other process reads the file.
        file.close();
        const auto [status, lines] = checked(path);
        // The status is 1 for a warning as well as for an error.
        QCOMPARE(status, 1);
        QCOMPARE(lines.size(), findings.size());
        const QString severity =
            isError(kind) ? QStringLiteral(": error: ") : QStringLiteral(": warning: ");
        for (const QString& line : lines) {
            QVERIFY2(line.contains(severity), qPrintable(line));
            QVERIFY2(line.endsWith(QStringLiteral(" [%1]").arg(kind.code)), qPrintable(line));
        }

        // The Editor never holds a NUL: opening refuses a file with one.
        if (kind.kind == cfg::FindingKind::NulByte)
            return;
        m_ui.open();
        m_ui.click("btnFinish");
        m_ui.editor()->setPlainText(cfg::Windows1252::decode(example));
        // Without this count, a document with no marks at all would pass, as the inner checks
        // would never run.
        int marked = 0;
        for (QTextBlock block = m_ui.editor()->document()->begin(); block.isValid();
             block = block.next()) {
            for (const app::LineMark& mark : app::LineMarks::marksOf(block)) {
                QCOMPARE(mark.kind, isError(kind) ? app::MarkKind::Error : app::MarkKind::Warning);
                QVERIFY2(mark.sentence.endsWith(QStringLiteral(" [%1]").arg(kind.code)),
                         qPrintable(mark.sentence));
                ++marked;
            }
        }
        QVERIFY(marked > 0);
        m_ui.close();
    }

    // The manual lists every code, made from the same table.
    void manualListsEveryCode() {
        QFile manual(QStringLiteral(TOLVANE_MAN_PAGE));
        QVERIFY(manual.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(manual.readAll());
        QVERIFY(!page.contains(QStringLiteral(".\\\" The codes of the findings stand here.")));
        for (const FindingKindInfo& kind : FindingKinds::all()) {
            // The page writes a hyphen as \-, so a code a-b is sought as ".B a\-b". The line end
            // in the entry keeps a longer code that starts with the same words from matching.
            const QString entry = QStringLiteral(".B %1\n").arg(
                QString::fromLatin1(kind.code).replace(u'-', QStringLiteral("\\-")));
            QVERIFY2(page.contains(entry), kind.code);
        }
    }

private:
    QTemporaryDir m_folder;
    WindowFixture m_ui;
};

QTEST_MAIN(TestFindingKinds)
#include "tst_finding_kinds.moc"
