/*
 * Drives the Editor page inside a real window and checks what it selects, counts, replaces and
 * paints. Before each test or data row, init() opens the window and builds a text of six lines in
 * five blocks, and cleanup() closes the window again. Tests act through widgets found by object
 * name or through the page's own methods. They then compare the selection, the labels and the
 * saved text with values worked out from the text's LF-separated lines, so an answer that counted
 * blocks would fail. Positions in that text and in the Editor's document are used interchangeably,
 * which holds because a block end and a Shift+Return break each take one character.
 */
#include <app/editor/editor_page.h>
#include <app/editor/marks/mark_margin.h>
#include <app/startup.h>
#include <app/status_bar_arbiter.h>
#include <cfg/file/cfg_file.h>
#include <pages/common/colours.h>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QTextBlock>
#include <tests/window_fixture.h>

using app::EditorPage;

namespace {

// Six lines in five blocks: the fifth line is typed after Shift+Return at the end of the
// fourth, and the third holds a no-break space, which the file keeps as byte 0xA0.
const QString kBeforeBreak = QStringLiteral("set sv_hostname \"Alpha\"\n"
                                            "set g_gametype \"tdm\"\n"
                                            "// alpha\u00A0beta\n"
                                            "set sv_maxclients \"20\"\n"
                                            "seta alpha 1");
const QString kTypedAfterBreak = QStringLiteral("set sv_hostname \"ALPHA\"");
// The Editor's text as it saves it, its lines ended by LF.
const QString kText = QStringLiteral("set sv_hostname \"Alpha\"\n"
                                     "set g_gametype \"tdm\"\n"
                                     "// alpha\u00A0beta\n"
                                     "set sv_maxclients \"20\"\n"
                                     "set sv_hostname \"ALPHA\"\n"
                                     "seta alpha 1");
// Number of lines in kText, one more than its block count. It goes together with kText: the
// expected CRLF count in replaceAll() is derived from it as 6 - 1 = 5.
constexpr int kLastLine = 6;

// Where a selection stands, by the file's lines: line from 1, column from 0.
struct Place {
    // 0 is no valid line, so a default Place equals no result of selection(), which counts from 1.
    int line = 0;
    int column = 0;
    // 0 means a bare text cursor with nothing selected, as in Place{1, 0, 0} at the start of the
    // text.
    int length = 0;
    bool operator==(const Place&) const = default;
};

// Ways to ask for another match: the bar's buttons, keys pressed in the find field, and the page's
// own methods. take() turns each one into the action, so a data row can list them in order.
enum class Step { Next, Previous, Return, ShiftReturn, F3, ShiftF3, PageNext, PagePrevious };

// Bytes that the text would have in the saved file. A text that cannot be saved ends the whole run
// through qFatal, because the function returns a value and so cannot use the QVERIFY macros, which
// leave the function with a bare return.
QByteArray fileBytes(const QString& text) {
    QString error;
    const std::optional<QByteArray> bytes = cfg::CfgFile::bytesOf(text, &error);
    if (!bytes)
        qFatal("the text cannot be saved: %s", qPrintable(error));
    return *bytes;
}

} // namespace

// Lets QTest carry these types in data columns through QVariant. The macro has to stand at global
// scope, outside the unnamed namespace, and QList<Step> needs no line of its own once Step is
// declared.
Q_DECLARE_METATYPE(Place)
Q_DECLARE_METATYPE(Step)

namespace QTest {
// Makes a failed QCOMPARE of two places print their numbers. QTest frees the returned string with
// delete[], hence the copy by qstrdup rather than a pointer into the temporary QByteArray.
template <> char* toString(const Place& place) {
    return qstrdup(QByteArray("line " + QByteArray::number(place.line) + ", column " +
                              QByteArray::number(place.column) + ", length " +
                              QByteArray::number(place.length)));
}
} // namespace QTest

// Find, replace and go to line in the window as the program builds it, on a text whose fifth
// line was made with Shift+Return.
class TestEditorFind : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first init(), so the application is set up before any window is
    // opened.
    void initTestCase() { app::initApplication(*qApp); }
    void init() {
        // Each data row gets a fresh window, so no needle, check box or bar is left over from the
        // row before.
        m_ui.open();
        m_ui.click("btnFinish");
        page()->setText(kBeforeBreak);
        // Blocks are numbered from 0, so block 3 is the fourth line. The cursor goes to its end,
        // where Shift+Return puts a line separator into the same block instead of starting a new
        // one.
        QTextCursor end(editor()->document()->findBlockByNumber(3));
        end.movePosition(QTextCursor::EndOfBlock);
        editor()->setTextCursor(end);
        editor()->setFocus();
        QTest::keyClick(editor(), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(editor(), kTypedAfterBreak);
        // Two guards on the fixture itself: the text reads as six lines while the document has
        // five blocks. If either failed, the line numbers expected by the other tests would mean
        // nothing.
        QCOMPARE(page()->text(), kText);
        QCOMPARE(editor()->document()->blockCount(), 5);
        editor()->moveCursor(QTextCursor::Start);
    }
    void cleanup() { m_ui.close(); }

    void barIsMadeWhenFirstAskedFor() {
        // Opens a second window because init() has already clicked the button, and the bar has to
        // be shown missing before that click as well as after it.
        m_ui.close();
        m_ui.open();
        // Asked through findChild, which gives null for a missing child, as the bar's absence is
        // the expected result here.
        QVERIFY(!m_ui.window()->findChild<QWidget*>("FindBar"));
        m_ui.click("btnFinish");
        QVERIFY(!m_ui.window()->findChild<QWidget*>("FindBar"));
        QVERIFY(!page()->findBar());
        // False means that there was nothing to close. The call must also cope with a bar that was
        // never made, and must not make one.
        QVERIFY(!page()->closeFindBar());
        page()->showFind();
        QVERIFY(bar()->isVisible());
        // Under the Editor.
        QVERIFY(bar()->geometry().top() > editor()->geometry().bottom());
        QCOMPARE(QApplication::focusWidget(), field("edFind"));
    }

    void find_data() {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<Place>("selected");
        QTest::addColumn<QString>("count");

        // "hostname" stands on line 1 and on line 5, the one made by Shift+Return.
        QTest::newRow("found as typed")
            << "hostname" << false << QList<Step>{} << Place{1, 7, 8} << "1 of 2";
        QTest::newRow("next") << "hostname" << false << QList<Step>{Step::Next} << Place{5, 7, 8}
                              << "2 of 2";
        QTest::newRow("next wraps to the first")
            << "hostname" << false << QList<Step>{Step::Next, Step::Next} << Place{1, 7, 8}
            << "1 of 2";
        QTest::newRow("previous wraps to the last")
            << "hostname" << false << QList<Step>{Step::Previous} << Place{5, 7, 8} << "2 of 2";
        QTest::newRow("previous after next")
            << "hostname" << false << QList<Step>{Step::Next, Step::Previous} << Place{1, 7, 8}
            << "1 of 2";
        QTest::newRow("Return in the field")
            << "hostname" << false << QList<Step>{Step::Return} << Place{5, 7, 8} << "2 of 2";
        QTest::newRow("Shift+Return in the field")
            << "hostname" << false << QList<Step>{Step::Return, Step::ShiftReturn} << Place{1, 7, 8}
            << "1 of 2";
        QTest::newRow("F3 in the field")
            << "hostname" << false << QList<Step>{Step::F3} << Place{5, 7, 8} << "2 of 2";
        QTest::newRow("Shift+F3 in the field")
            << "hostname" << false << QList<Step>{Step::F3, Step::ShiftF3} << Place{1, 7, 8}
            << "1 of 2";
        QTest::newRow("next as the menu asks")
            << "hostname" << false << QList<Step>{Step::PageNext, Step::PageNext} << Place{1, 7, 8}
            << "1 of 2";
        QTest::newRow("previous as the menu asks")
            << "hostname" << false << QList<Step>{Step::PagePrevious} << Place{5, 7, 8} << "2 of 2";
        // "Alpha", "alpha", "ALPHA" and "alpha" on lines 1, 3, 5 and 6.
        QTest::newRow("case ignored")
            << "alpha" << false << QList<Step>{} << Place{1, 17, 5} << "1 of 4";
        QTest::newRow("case ignored, third")
            << "alpha" << false << QList<Step>{Step::Next, Step::Next} << Place{5, 17, 5}
            << "3 of 4";
        QTest::newRow("match case")
            << "alpha" << true << QList<Step>{} << Place{3, 3, 5} << "1 of 2";
        QTest::newRow("match case, next")
            << "alpha" << true << QList<Step>{Step::Next} << Place{6, 5, 5} << "2 of 2";
        // With a single match, Previous wraps round to the match it started from, so the place and
        // "1 of 1" stay the same.
        QTest::newRow("match case, capitals")
            << "ALPHA" << true << QList<Step>{Step::Previous} << Place{5, 17, 5} << "1 of 1";
        // Text that is not there moves nothing: neither the text cursor nor the found text.
        QTest::newRow("not found")
            << "zulu" << false << QList<Step>{} << Place{1, 0, 0} << "Not found";
        // The needle is searched for after every letter typed. No line holds a "z", so not even
        // the first letter of "zulu" finds something and the cursor never leaves the start.
        QTest::newRow("not found, next") << "zulu" << false << QList<Step>{Step::Next, Step::F3}
                                         << Place{1, 0, 0} << "Not found";
        QTest::newRow("not found, previous")
            << "zulu" << false << QList<Step>{Step::Previous, Step::ShiftF3} << Place{1, 0, 0}
            << "Not found";
        QTest::newRow("not found after found")
            << "alphaz" << false << QList<Step>{} << Place{1, 17, 5} << "Not found";
        // No capital S stands in the text, so with match case on the first letter already fails
        // and the cursor stays at the start, unlike in the row above.
        QTest::newRow("not found in this case")
            << "SV_" << true << QList<Step>{Step::Next} << Place{1, 0, 0} << "Not found";
    }
    void find() {
        QFETCH(QString, needle);
        QFETCH(bool, matchCase);
        QFETCH(QList<Step>, steps);
        QFETCH(Place, selected);
        QFETCH(QString, count);
        page()->showFind();
        // Set before typing, so each letter is already searched for with the right case rule.
        // Typing first could leave the selection on a match that the rule excludes.
        m_ui.find<QCheckBox>("chkMatchCase")->setChecked(matchCase);
        QTest::keyClicks(field("edFind"), needle);
        for (const Step step : steps)
            take(step);
        QCOMPARE(selection(), selected);
        QCOMPARE(m_ui.find<QLabel>("lblMatches")->text(), count);
        // The keyboard stays in the find field for the next Return.
        QCOMPARE(QApplication::focusWidget(), field("edFind"));
    }

    // Matches follow one another, none overlapping the one before.
    void matchesDoNotOverlap() {
        // The "a" run starts at column 5 and is three long, so "aa" fits at 5 and at 6, but 6
        // shares a letter with the match before it. That leaves the matches at 5 and 9, hence "of
        // 2".
        page()->setText("seta aaa aa");
        page()->showFind();
        QTest::keyClicks(field("edFind"), "aa");
        QCOMPARE(selection(), (Place{1, 5, 2}));
        QCOMPARE(m_ui.find<QLabel>("lblMatches")->text(), "1 of 2");
        page()->findNext();
        QCOMPARE(selection(), (Place{1, 9, 2}));
        // Going back from 9 must land on 5. A plain backward search would stop at 6, the nearest
        // "aa" before it, and so disagree with the places that Next visits and the label counts.
        page()->findPrevious();
        QCOMPARE(selection(), (Place{1, 5, 2}));
    }

    void foundTextStandsInTheMiddleOfTheView() {
        QStringList lines;
        for (int i = 1; i <= 300; ++i)
            lines.append(QStringLiteral("set line%1 \"%1\"").arg(i));
        lines[249] = "set target \"250\"";
        lines[9] = "set target \"10\"";
        page()->setText(lines.join(u'\n'));
        page()->showFind();
        QTest::keyClicks(field("edFind"), "target");
        QCOMPARE(selection(), (Place{10, 4, 6}));
        QTest::keyClick(field("edFind"), Qt::Key_Return);
        QCOMPARE(selection(), (Place{250, 4, 6}));
        const QRect found = editor()->cursorRect();
        const int middle = editor()->viewport()->height() / 2;
        // Allows one row of difference, since the view scrolls by rows and the middle of a row
        // seldom falls exactly on the middle of the viewport.
        QVERIFY2(qAbs(found.center().y() - middle) <= found.height(),
                 qPrintable(QStringLiteral("%1 against %2").arg(found.center().y()).arg(middle)));

        // Not found: neither the view nor the found text moves.
        const int scrolled = editor()->verticalScrollBar()->value();
        // Makes the needle "targetzzz". The view is scrolled far down at this point, so a failed
        // search that jumped to the top or back to the first match would show in the scroll bar's
        // value.
        QTest::keyClicks(field("edFind"), "zzz");
        QCOMPARE(m_ui.find<QLabel>("lblMatches")->text(), "Not found");
        QCOMPARE(editor()->verticalScrollBar()->value(), scrolled);
        QCOMPARE(selection(), (Place{250, 4, 6}));
    }

    void countFollowsTheText() {
        page()->showFind();
        QTest::keyClicks(field("edFind"), "hostname");
        QCOMPARE(m_ui.find<QLabel>("lblMatches")->text(), "1 of 2");
        // The text cursor leaves the found text: the count stays, without a place.
        editor()->moveCursor(QTextCursor::End);
        // A place such as "1 of 2" is given while a match is selected. With the cursor at the end
        // none is, so the label falls back to the bare number.
        QCOMPARE(m_ui.find<QLabel>("lblMatches")->text(), "2 matches");
        // Changes the text behind the bar's back, without touching the find field: the count has
        // to go from 2 to 3 by following the document.
        editor()->insertPlainText("\nset sv_hostname \"x\"");
        QCOMPARE(m_ui.find<QLabel>("lblMatches")->text(), "3 matches");
        // An empty needle is not the same as one that is not found: the label goes blank instead
        // of saying "Not found", and the buttons that need a needle are disabled.
        field("edFind")->clear();
        QCOMPARE(m_ui.find<QLabel>("lblMatches")->text(), QString());
        QVERIFY(!m_ui.find<QPushButton>("btnFindNext")->isEnabled());
        QVERIFY(!m_ui.find<QPushButton>("btnReplaceAll")->isEnabled());
    }

    // What is selected in a line is what Find looks for; a selection over lines is not.
    void findStartsFromTheSelection_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("needle");
        QTest::newRow("a word") << 4 << 15 << "sv_hostname";
        QTest::newRow("over a block's end") << 20 << 30 << "earlier";
        QTest::newRow("over a Shift+Return break")
            << int(kText.indexOf("\"20\"")) << int(kText.indexOf("ALPHA")) << "earlier";
    }
    void findStartsFromTheSelection() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, needle);
        page()->showFind();
        // Leaves an older needle in the field. Its survival in the last two rows shows that a
        // selection over lines was ignored, rather than put in or used to clear the field.
        QTest::keyClicks(field("edFind"), "earlier");
        page()->closeFindBar();
        QTextCursor cursor(editor()->document());
        // The first call sets the anchor and the cursor together; KeepAnchor then moves the cursor
        // alone, which makes the selection.
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        editor()->setTextCursor(cursor);
        page()->showFind();
        QCOMPARE(field("edFind")->text(), needle);
        // The needle is selected in the field as well, so that typing replaces it instead of
        // adding to it.
        QCOMPARE(field("edFind")->selectedText(), needle);
    }

    void findNextWithoutATextOpensTheBar() {
        // With no needle there is nothing to step to, so the request turns into opening the bar,
        // and the text cursor must not move.
        page()->findNext();
        QVERIFY(bar()->isVisible());
        QCOMPARE(QApplication::focusWidget(), field("edFind"));
        QCOMPARE(selection(), (Place{1, 0, 0}));
    }

    // F3 from the Editor, once the bar is closed, still finds the last text.
    void findNextAfterTheBarClosed() {
        page()->showFind();
        QTest::keyClicks(field("edFind"), "hostname");
        QTest::keyClick(field("edFind"), Qt::Key_Escape);
        QVERIFY(!bar()->isVisible());
        page()->findNext();
        QCOMPARE(selection(), (Place{5, 7, 8}));
        QCOMPARE(QApplication::focusWidget(), editor());
        QCOMPARE(m_ui.find<QLabel>("lblMatches")->text(), "2 of 2");
    }

    // F8 from the bar goes to the finding with the keyboard, so that the bar shows its sentence
    // even while the pointer rests over the text.
    void findingKeyFromTheBarTakesTheKeyboard() {
        page()->setText(QStringLiteral("set sv_pure 1\nset sv_maxclients 100\n"));
        page()->showFind();
        QTest::keyClicks(field("edFind"), "pure");
        QTest::keyClick(field("edFind"), Qt::Key_F8);
        QCOMPARE(editor()->textCursor().blockNumber(), 1);
        QCOMPARE(QApplication::focusWidget(), editor());
        QVERIFY(m_ui.window()->statusBarArbiter()->shownText().contains("[value-refused]"));
    }

    void replaceOne_data() {
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("button") << false;
        QTest::newRow("Return in the field") << true;
    }
    // Replaces the two matches one at a time. Both rows must give the same results, whether the
    // button is clicked or Return is pressed in the replace field.
    void replaceOne() {
        QFETCH(bool, byReturn);
        page()->showReplace();
        QVERIFY(field("edReplace")->isVisible());
        QTest::keyClicks(field("edFind"), "hostname");
        QTest::keyClicks(field("edReplace"), "name");
        const auto replace = [&] {
            if (byReturn)
                QTest::keyClick(field("edReplace"), Qt::Key_Return);
            else
                m_ui.find<QPushButton>("btnReplace")->click();
        };
        replace();
        QCOMPARE(page()->text(), QString(kText).replace(4, 11, "sv_name"));
        QCOMPARE(selection(), (Place{5, 7, 8}));
        QCOMPARE(m_ui.find<QLabel>("lblMatches")->text(), "1 of 1");
        replace();
        QCOMPARE(page()->text(), QString(kText).replace("hostname", "name"));
        QCOMPARE(m_ui.find<QLabel>("lblMatches")->text(), "Not found");
        // Still two lines in one block.
        QCOMPARE(editor()->document()->blockCount(), 5);
    }

    // Replace with the text cursor elsewhere finds first and replaces nothing.
    void replaceFindsBeforeItReplaces() {
        page()->showReplace();
        QTest::keyClicks(field("edFind"), "hostname");
        QTest::keyClicks(field("edReplace"), "name");
        // Takes the selection off the match that typing had found. Replace acts on a selected
        // match, so this first click has to select one and leave the text as it was; a second
        // click would replace it.
        editor()->moveCursor(QTextCursor::Start);
        m_ui.find<QPushButton>("btnReplace")->click();
        QCOMPARE(page()->text(), kText);
        QCOMPARE(selection(), (Place{1, 7, 8}));
    }

    // Expected texts are written out in full instead of being computed with QString::replace, so a
    // mistake in the rule for case or for line ends cannot hide on both sides of the comparison.
    void replaceAll_data() {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("replaced");
        QTest::addColumn<QString>("count");

        QTest::newRow("case ignored") << "alpha" << false << "omega"
                                      << "set sv_hostname \"omega\"\n"
                                         "set g_gametype \"tdm\"\n"
                                         "// omega\u00A0beta\n"
                                         "set sv_maxclients \"20\"\n"
                                         "set sv_hostname \"omega\"\n"
                                         "seta omega 1"
                                      << "4 replaced";
        QTest::newRow("match case") << "alpha" << true << "omega"
                                    << "set sv_hostname \"Alpha\"\n"
                                       "set g_gametype \"tdm\"\n"
                                       "// omega\u00A0beta\n"
                                       "set sv_maxclients \"20\"\n"
                                       "set sv_hostname \"ALPHA\"\n"
                                       "seta omega 1"
                                    << "2 replaced";
        // The replacement contains the needle twice. Replacing must go on after the inserted text:
        // a search that looked into it again would find "alpha" there for ever, while the right
        // count stays at the 2 matches of the old text.
        QTest::newRow("replacement holds the text") << "alpha" << true << "alpha alpha"
                                                    << "set sv_hostname \"Alpha\"\n"
                                                       "set g_gametype \"tdm\"\n"
                                                       "// alpha alpha\u00A0beta\n"
                                                       "set sv_maxclients \"20\"\n"
                                                       "set sv_hostname \"ALPHA\"\n"
                                                       "seta alpha alpha 1"
                                                    << "2 replaced";
        QTest::newRow("replaced by nothing") << "sv_" << false << ""
                                             << "set hostname \"Alpha\"\n"
                                                "set g_gametype \"tdm\"\n"
                                                "// alpha\u00A0beta\n"
                                                "set maxclients \"20\"\n"
                                                "set hostname \"ALPHA\"\n"
                                                "seta alpha 1"
                                             << "3 replaced";
        QTest::newRow("at both ends of the broken line") << "\"" << false << "'"
                                                         << "set sv_hostname 'Alpha'\n"
                                                            "set g_gametype 'tdm'\n"
                                                            "// alpha\u00A0beta\n"
                                                            "set sv_maxclients '20'\n"
                                                            "set sv_hostname 'ALPHA'\n"
                                                            "seta alpha 1"
                                                         << "8 replaced";
        // The expected text is kText itself, which replaceAll() takes as the sign that nothing
        // changed and that no undo step may have been added.
        QTest::newRow("not there") << "zulu" << false << "x" << kText << "Not found";
    }
    void replaceAll() {
        QFETCH(QString, needle);
        QFETCH(bool, matchCase);
        QFETCH(QString, replacement);
        QFETCH(QString, replaced);
        QFETCH(QString, count);
        QTextDocument* document = editor()->document();
        const QByteArray bytesBefore = fileBytes(page()->text());
        page()->showReplace();
        m_ui.find<QCheckBox>("chkMatchCase")->setChecked(matchCase);
        QTest::keyClicks(field("edFind"), needle);
        field("edReplace")->setText(replacement);
        // Taken just before the click. The steps that init() left by typing are already in it, so
        // it is compared with a later count and not with 0.
        const int undoSteps = document->availableUndoSteps();

        m_ui.find<QPushButton>("btnReplaceAll")->click();

        QCOMPARE(page()->text(), replaced);
        QCOMPARE(m_ui.find<QLabel>("lblMatches")->text(), count);
        // Every line end is kept where it was, the one typed with Shift+Return too, and the
        // file's bytes are those of the replaced text: the no-break space is still 0xA0.
        QCOMPARE(document->blockCount(), 5);
        // page()->text() gives LF for both kinds of line end, so it cannot show whether the break
        // survived. The raw text still holds the separator itself, and there must be exactly one.
        QCOMPARE(document->toRawText().count(QChar::LineSeparator), 1);
        const QByteArray bytes = fileBytes(page()->text());
        QCOMPARE(bytes, fileBytes(replaced));
        // The file ends its lines with CRLF and has none after the last line, so six lines have
        // five ends.
        QCOMPARE(bytes.count("\r\n"), kLastLine - 1);
        QCOMPARE(bytes.count('\xA0'), 1);
        if (replaced == kText) {
            // Nothing for undo to take back.
            QCOMPARE(document->availableUndoSteps(), undoSteps);
            return;
        }
        // One undo takes all of it back.
        editor()->setFocus();
        // A single Ctrl+Z has to bring back every match, so all the replacements must form one
        // edit block. With one undo step per match, the row with "8 replaced" would still have
        // seven changes left here.
        QTest::keyClick(editor(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(page()->text(), kText);
        QCOMPARE(fileBytes(page()->text()), bytesBefore);
        QCOMPARE(document->blockCount(), 5);
    }

    void goToLine_data() {
        QTest::addColumn<QString>("typed");
        // Doubles as the switch in goToLine(): a positive value is the line that the cursor must
        // reach, and 0 means that the bar stays open and the cursor stays put.
        QTest::addColumn<int>("line"); // 0: refused
        QTest::newRow("first") << "1" << 1;
        QTest::newRow("last") << "6" << 6;
        QTest::newRow("before a Shift+Return break") << "4" << 4;
        QTest::newRow("made by Shift+Return") << "5" << 5;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("one past the last") << "7" << 0;
        // Nine digits still fit into an int, so this number is refused for lying outside the lines
        // and not because it cannot be read.
        QTest::newRow("far past the last") << "999999999" << 0;
        QTest::newRow("nothing typed") << "" << 0;
    }
    void goToLine() {
        QFETCH(QString, typed);
        QFETCH(int, line);
        QTextCursor start(editor()->document()->findBlockByNumber(1));
        start.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
        editor()->setTextCursor(start);
        page()->showGoToLine();
        QLineEdit* number = field("edGoToLine");
        QCOMPARE(QApplication::focusWidget(), number);
        // It offers the line of the text cursor.
        QCOMPARE(number->text(), "2");
        QCOMPARE(m_ui.find<QLabel>("lblLineRange")->text(), "of 6");
        QVERIFY(!field("edFind")->isVisible());
        number->clear();
        QTest::keyClicks(number, typed);
        QTest::keyClick(number, Qt::Key_Return);
        if (line == 0) {
            QCOMPARE(selection(), (Place{2, 3, 0}));
            QVERIFY(bar()->isVisible());
            // The message quotes the number as it was typed, so an empty field is left out of this
            // comparison.
            if (!typed.isEmpty())
                QCOMPARE(m_ui.find<QLabel>("lblLineRange")->text(),
                         QStringLiteral("No line %1 here: the lines run from 1 to 6.").arg(typed));
            return;
        }
        QCOMPARE(selection(), (Place{line, 0, 0}));
        QVERIFY(!bar()->isVisible());
        QCOMPARE(QApplication::focusWidget(), editor());
    }

    void goToLineTakesDigitsOnly() {
        page()->showGoToLine();
        QLineEdit* number = field("edGoToLine");
        number->clear();
        // Sign, letter and space are dropped one by one as they are typed, while the digits around
        // them are kept, so "-4x2 " becomes "42" rather than being refused as a whole.
        QTest::keyClicks(number, "-4x2 ");
        QCOMPARE(number->text(), "42");
    }

    // Each line's number stands where the line starts, as the check counts: the block of lines
    // 4 and 5 shows both.
    void marginNumbersLinesAsTheCheckCounts() {
        auto* margin = m_ui.find<app::MarkMargin>("MarkMargin");
        for (int line = 1; line <= kLastLine; ++line)
            QCOMPARE(margin->lineNumberAt(marginY(lineStart(line))), line);
        // Drawn in the numbers' column, beside the signs' one.
        const QImage image = margin->grab().toImage();
        const int y = marginY(lineStart(5));
        QVERIFY(inkIn(image, QRect(margin->signColumn().right() + 1, y - 3,
                                   margin->width() - margin->signColumn().width(), 7)));
        QVERIFY(!inkIn(image, QRect(0, y - 3, margin->signColumn().width(), 7)));
    }

    // A line wrapped on screen is one line: its number is drawn on its first row only.
    void wrappedRowsHaveNoNumber() {
        // 400 letters without a space are far wider than the Editor, so the first line takes
        // several rows on screen. The second line checks that these rows do not add to the
        // numbering.
        page()->setText(QStringLiteral("set a \"%1\"\nset b 1").arg(QString(400, u'x')));
        auto* margin = m_ui.find<app::MarkMargin>("MarkMargin");
        const int first = marginY(0);
        const int row =
            editor()->cursorRect(QTextCursor(editor()->document()->firstBlock())).height();
        QCOMPARE(margin->lineNumberAt(first), 1);
        // One row height below the middle of the first row is the middle of the second. 0 is the
        // margin's answer for a row where no line starts.
        QCOMPARE(margin->lineNumberAt(first + row), 0);
        QCOMPARE(margin->lineNumberAt(marginY(lineStart(2))), 2);
    }

    void marginWidensForTheDigits() {
        auto* margin = m_ui.find<app::MarkMargin>("MarkMargin");
        const int narrow = margin->width();
        // 1200 lines need four digits where the fixture's six need one. Going back to the short
        // text must give exactly the old width, so the margin shrinks as well as grows.
        page()->setText(QStringLiteral("set a 1\n").repeated(1200));
        QVERIFY(margin->width() > narrow);
        // The text starts beside it, not under it.
        QCOMPARE(editor()->viewport()->geometry().left(), margin->geometry().right() + 1);
        page()->setText(kText);
        QCOMPARE(margin->width(), narrow);
    }

    // The line of the text cursor, as the check counts lines, has a light ground across the
    // Editor; a mark's ground stays in front of it.
    void cursorLineIsShaded() {
        QTextCursor onFifth(editor()->document());
        onFifth.setPosition(lineStart(5) + 2);
        editor()->setTextCursor(onFifth);
        const QImage image = editor()->viewport()->grab().toImage();
        // A column close to the right edge, past the end of these short lines, so the pixel read
        // there is the ground and not a letter.
        const int right = editor()->viewport()->width() - 3;
        const auto colourAt = [&](int line) {
            QTextCursor cursor(editor()->document());
            cursor.setPosition(lineStart(line));
            // The grabbed image is measured in device pixels and cursorRect() in logical ones. At
            // a ratio of 2, logical row 50 is row 100 of the image, and without the factor another
            // line's colour would be read.
            const qreal ratio = image.devicePixelRatio();
            return QColor(image.pixel(int(right * ratio),
                                      int(editor()->cursorRect(cursor).center().y() * ratio)));
        };
        QCOMPARE(colourAt(5), pages::colours::kCurrentLine);
        QCOMPARE(colourAt(4), QColor(Qt::white));
        QCOMPARE(colourAt(6), QColor(Qt::white));
        // The cursor line's number is the darker one.
        auto* margin = m_ui.find<app::MarkMargin>("MarkMargin");
        const QImage numbers = margin->grab().toImage();
        const QRect column(margin->signColumn().right() + 1, 0,
                           margin->width() - margin->signColumn().width(), margin->height());
        QVERIFY(darkestIn(numbers, column, marginY(lineStart(5))) <
                darkestIn(numbers, column, marginY(lineStart(4))));

        // On a line that the check marks as an error, its ground still shows.
        page()->setText(QStringLiteral("set rcon_password \"%1\"").arg(QString(994, u'p')));
        editor()->moveCursor(QTextCursor::End);
        // Collects every colour in the view, since where the mark's ground ends and the cursor's
        // begins depends on how the line wraps. It is enough that both occur somewhere.
        QSet<QRgb> colours;
        const QImage marked = editor()->viewport()->grab().toImage();
        for (int y = 0; y < marked.height(); ++y) {
            for (int x = 0; x < marked.width(); ++x)
                colours.insert(marked.pixel(x, y));
        }
        QVERIFY(colours.contains(pages::colours::kErrorLine.rgb()));
        QVERIFY(colours.contains(pages::colours::kCurrentLine.rgb()));
    }

    // Escape has to work from any kind of control in the bar, not from the text fields alone: the
    // rows cover fields, a check box and buttons, the close button among them.
    void escapeInTheBarGivesTheKeyboardBack_data() {
        QTest::addColumn<bool>("replacing");
        QTest::addColumn<QString>("focused");
        QTest::newRow("find field") << false << "edFind";
        QTest::newRow("match case") << false << "chkMatchCase";
        QTest::newRow("next") << false << "btnFindNext";
        QTest::newRow("replace field") << true << "edReplace";
        QTest::newRow("replace all") << true << "btnReplaceAll";
        QTest::newRow("close button") << true << "btnCloseFind";
    }
    void escapeInTheBarGivesTheKeyboardBack() {
        QFETCH(bool, replacing);
        QFETCH(QString, focused);
        replacing ? page()->showReplace() : page()->showFind();
        QTest::keyClicks(field("edFind"), "hostname");
        auto* control = m_ui.find<QWidget>(focused);
        control->setFocus();
        // Checks the starting point: had the control not taken the focus, for instance because it
        // was disabled, the rest would not show what Escape does inside the bar.
        QVERIFY(page()->findBarHasFocus());
        QTest::keyClick(control, Qt::Key_Escape);
        QVERIFY(!bar()->isVisible());
        QCOMPARE(QApplication::focusWidget(), editor());
        // The found text stays selected.
        QCOMPARE(selection(), (Place{1, 7, 8}));
        // Already closed by Escape, so the page reports that there was nothing left to close.
        QVERIFY(!page()->closeFindBar());
    }

    // The window's own keys (the menu's F3, and Escape for what else it closes) are held off
    // while the bar has the keyboard, and left to the window when the Editor has it.
    void barKeysComeBeforeTheWindows() {
        int windowF3 = 0;
        int windowEscape = 0;
        auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), m_ui.window());
        connect(f3, &QShortcut::activated, this, [&] { ++windowF3; });
        connect(f3, &QShortcut::activatedAmbiguously, this, [&] { windowF3 += 100; });
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), m_ui.window());
        connect(escape, &QShortcut::activated, this, [&] { ++windowEscape; });
        connect(escape, &QShortcut::activatedAmbiguously, this, [&] { windowEscape += 100; });

        page()->showFind();
        QTest::keyClicks(field("edFind"), "hostname");
        QTest::keyClick(field("edFind"), Qt::Key_F3);
        QCOMPARE(selection(), (Place{5, 7, 8}));
        QTest::keyClick(field("edFind"), Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(selection(), (Place{1, 7, 8}));
        // Still 0, so F3 was handled in the bar and reached neither signal of the window's
        // shortcut. Were both to act, one key press would step over a match.
        QCOMPARE(windowF3, 0);

        // With the keyboard in the Editor, Escape is the window's, and the bar stays.
        editor()->setFocus();
        QVERIFY(!page()->findBarHasFocus());
        QTest::keyClick(editor(), Qt::Key_Escape);
        QCOMPARE(windowEscape, 1);
        QVERIFY(bar()->isVisible());

        field("edFind")->setFocus();
        QTest::keyClick(field("edFind"), Qt::Key_Escape);
        // Still the 1 from the Escape pressed in the Editor: this one closed the bar and went no
        // further.
        QCOMPARE(windowEscape, 1);
        QVERIFY(!bar()->isVisible());
        QCOMPARE(QApplication::focusWidget(), editor());
    }

    // The window's Escape closes a bar that does not have the keyboard, leaving the keyboard
    // where it is.
    void closeFindBarLeavesTheKeyboard() {
        page()->showFind();
        editor()->setFocus();
        // True tells the caller that a bar was closed, and the second call gives false. The window
        // can thus use one Escape for the bar and a later one for something else.
        QVERIFY(page()->closeFindBar());
        QVERIFY(!bar()->isVisible());
        QCOMPARE(QApplication::focusWidget(), editor());
        QVERIFY(!page()->closeFindBar());
    }

    // The order lists what Tab reaches, by object name, with the close button last in every mode.
    void controlsAreNamedAndReachedByKeyboard_data() {
        QTest::addColumn<int>("mode"); // 0 find, 1 replace, 2 go to line
        QTest::addColumn<QStringList>("tabOrder");
        QTest::newRow("find") << 0
                              << QStringList{"edFind", "chkMatchCase", "btnFindPrevious",
                                             "btnFindNext", "btnCloseFind"};
        QTest::newRow("replace") << 1
                                 << QStringList{"edFind",        "chkMatchCase", "btnFindPrevious",
                                                "btnFindNext",   "edReplace",    "btnReplace",
                                                "btnReplaceAll", "btnCloseFind"};
        QTest::newRow("go to line") << 2 << QStringList{"edGoToLine", "btnCloseFind"};
    }
    void controlsAreNamedAndReachedByKeyboard() {
        QFETCH(int, mode);
        QFETCH(QStringList, tabOrder);
        // Pointers to member functions, indexed by the mode column: their order must stay find,
        // replace, go to line.
        const std::array<void (EditorPage::*)(), 3> show{
            &EditorPage::showFind, &EditorPage::showReplace, &EditorPage::showGoToLine};
        (page()->*show[size_t(mode)])();
        QTest::keyClicks(field(tabOrder.first()), "1");
        // From the Editor, Ctrl+Tab comes into the bar, and Tab runs through it.
        editor()->setFocus();
        QTest::keyClick(editor(), Qt::Key_Tab, Qt::ControlModifier);
        QStringList reached;
        // Notes the control that has the focus before pressing Tab, so the first entry is where
        // Ctrl+Tab led. The last Tab leaves the last control and its target is not checked.
        for (int i = 0; i < tabOrder.size(); ++i) {
            QWidget* focused = QApplication::focusWidget();
            reached.append(focused->objectName());
            QVERIFY2(!focused->accessibleName().isEmpty(), qPrintable(focused->objectName()));
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QCOMPARE(reached, tabOrder);
        QVERIFY(!m_ui.find<QWidget>("lblMatches")->accessibleName().isEmpty());
    }

    // Alt and a letter takes the keyboard to a field, or presses a button.
    void accessKeys_data() {
        QTest::addColumn<int>("mode"); // 0 find, 1 replace, 2 go to line
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("control");
        QTest::newRow("find field") << 1 << int(Qt::Key_I) << "edFind";
        QTest::newRow("match case") << 0 << int(Qt::Key_C) << "chkMatchCase";
        QTest::newRow("previous") << 0 << int(Qt::Key_P) << "btnFindPrevious";
        QTest::newRow("next") << 0 << int(Qt::Key_N) << "btnFindNext";
        QTest::newRow("replace field") << 1 << int(Qt::Key_T) << "edReplace";
        QTest::newRow("replace") << 1 << int(Qt::Key_R) << "btnReplace";
        QTest::newRow("replace all") << 1 << int(Qt::Key_L) << "btnReplaceAll";
        QTest::newRow("go to line") << 2 << int(Qt::Key_G) << "edGoToLine";
    }
    void accessKeys() {
        QFETCH(int, mode);
        QFETCH(int, key);
        QFETCH(QString, control);
        const std::array<void (EditorPage::*)(), 3> show{
            &EditorPage::showFind, &EditorPage::showReplace, &EditorPage::showGoToLine};
        (page()->*show[size_t(mode)])();
        // The buttons act once there is a text to find.
        if (mode != 2)
            QTest::keyClicks(field("edFind"), "hostname");
        // The keys are pressed from the Editor, so they must work as shortcuts of the window and
        // not merely inside the bar.
        editor()->setFocus();
        // Null for the text fields, which are no buttons. The same pointer then decides what is
        // checked: a click for a button or the check box, the focus for a field.
        auto* button = m_ui.window()->findChild<QAbstractButton*>(control);
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::keyClick(editor(), Qt::Key(key), Qt::AltModifier);
        // Qt answers a button's access key with an animated click, which comes a moment after the
        // key, so the count is waited for. A field takes the focus at once.
        if (button)
            QTRY_COMPARE(clicked.count(), 1);
        else
            QCOMPARE(QApplication::focusWidget()->objectName(), control);
    }

private:
    EditorPage* page() const { return m_ui.find<EditorPage>("TabSheet8"); }
    // These helpers look the widget up on every call. init() opens a new window for each row, so a
    // pointer kept from an earlier one would dangle.
    QPlainTextEdit* editor() const { return m_ui.editor(); }
    QWidget* bar() const { return m_ui.find<QWidget>("FindBar"); }
    QLineEdit* field(const QString& name) const { return m_ui.find<QLineEdit>(name); }

    // The button steps click the widget, the key steps go to the find field whatever has the
    // focus, and the page steps call the same methods that a menu would.
    void take(Step step) const {
        switch (step) {
        case Step::Next:
            m_ui.find<QPushButton>("btnFindNext")->click();
            break;
        case Step::Previous:
            m_ui.find<QPushButton>("btnFindPrevious")->click();
            break;
        case Step::Return:
            QTest::keyClick(field("edFind"), Qt::Key_Return);
            break;
        case Step::ShiftReturn:
            QTest::keyClick(field("edFind"), Qt::Key_Return, Qt::ShiftModifier);
            break;
        case Step::F3:
            QTest::keyClick(field("edFind"), Qt::Key_F3);
            break;
        case Step::ShiftF3:
            QTest::keyClick(field("edFind"), Qt::Key_F3, Qt::ShiftModifier);
            break;
        case Step::PageNext:
            page()->findNext();
            break;
        case Step::PagePrevious:
            page()->findPrevious();
            break;
        }
    }

    // The selection by the lines of the saved text, counted apart from the Editor's own
    // numbering.
    Place selection() const {
        const QTextCursor cursor = editor()->textCursor();
        const QString before = page()->text().left(cursor.selectionStart());
        return {int(before.count(u'\n')) + 1, int(before.size() - (before.lastIndexOf(u'\n') + 1)),
                cursor.selectionEnd() - cursor.selectionStart()};
    }

    // Where a line of the saved text starts in the Editor.
    int lineStart(int line) const {
        const QString text = page()->text();
        qsizetype at = 0;
        for (int i = 1; i < line; ++i)
            at = text.indexOf(u'\n', at) + 1;
        return int(at);
    }

    // The height in the margin of the middle of the row where a position stands.
    int marginY(int position) const {
        QTextCursor cursor(editor()->document());
        cursor.setPosition(position);
        const QWidget* margin = m_ui.find<QWidget>("MarkMargin");
        // cursorRect() is in the viewport's coordinates, and the margin is another widget with its
        // own origin, so the point is taken through global coordinates. The Editor must be shown
        // and the position scrolled into view for the result to lie inside the margin.
        const QPoint centre = editor()->cursorRect(cursor).center();
        return margin->mapFromGlobal(editor()->viewport()->mapToGlobal(centre)).y();
    }

    // True if a pixel darker than lightness 200, on a scale from 0 for black to 255 for white,
    // lies in the area. The limit lets pale grounds pass as empty. The area is in logical pixels,
    // with both edges included.
    static bool inkIn(const QImage& image, QRect area) {
        const qreal ratio = image.devicePixelRatio();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (QColor(image.pixel(int(x * ratio), int(y * ratio))).lightness() < 200)
                    return true;
            }
        }
        return false;
    }

    // The lightness of the darkest pixel of a column around a height.
    static int darkestIn(const QImage& image, QRect column, int y) {
        const qreal ratio = image.devicePixelRatio();
        // Starts from white, the lightest value, so an empty column gives 255 or the lightness of
        // its ground. Seven rows are read, from 3 above the height to 3 below it.
        int darkest = 255;
        for (int dy = -3; dy <= 3; ++dy) {
            for (int x = column.left(); x <= column.right(); ++x) {
                const QColor colour(image.pixel(int(x * ratio), int((y + dy) * ratio)));
                darkest = std::min(darkest, colour.lightness());
            }
        }
        return darkest;
    }

    // Shared by all tests and filled anew by init(). A test that needs a window in another state
    // has to close and open it itself, as barIsMadeWhenFirstAskedFor() does.
    WindowFixture m_ui;
};

// Supplies main() with the QApplication that initTestCase() hands on as qApp. The include after it
// brings in the moc output, which has to be compiled here because the Q_OBJECT class is declared
// in a source file and not in a header.
QTEST_MAIN(TestEditorFind)
#include "tst_editor_find.moc"
