/*
 * Puts text into the window's editor, by clipboard or by simulated drop, and checks that a text is
 * refused whole when it would leave a line longer than the limit. init() sets the same text before
 * each run, and the data rows place a cursor or a selection in its second line, the ten digits.
 * deliver() then brings the text in, and the outcome is read from the editor and the status bar.
 */
#include <app/editor/paste_guarded_editor.h>
#include <app/startup.h>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QStatusBar>
#include <QTextBlock>
#include <tests/window_fixture.h>

using app::PasteGuardedEditor;

namespace {

constexpr qsizetype kLimit = PasteGuardedEditor::kMaxLineLength;

QString letters(qsizetype count) {
    return QString(count, u'x');
}

enum class Arrival { Paste, Drop };

// Both ways finish before the function returns: paste() runs at once, and sendEvent() handles each
// event within the call. That is why the mime data and the events can live on the stack.
void deliver(QPlainTextEdit* editor, Arrival arrival, const QString& text) {
    if (arrival == Arrival::Paste) {
        QGuiApplication::clipboard()->setText(text);
        editor->paste();
        return;
    }
    QMimeData data;
    data.setText(text);
    QWidget* viewport = editor->viewport();
    // cursorRect() is in the viewport's coordinates, as the events are, so the drop lands at the
    // text cursor that the test has set.
    const QPoint at = editor->cursorRect().center();
    // A drop goes to the widget that took the drag's entry, and lands where the mouse is.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
}

} // namespace

Q_DECLARE_METATYPE(Arrival)

class TestEditorPaste : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }
    void init() {
        m_ui.open();
        m_ui.click("btnFinish");
        m_ui.editor()->setPlainText("set a \"1\"\n0123456789\nset b \"2\"\n");
    }
    void cleanup() { m_ui.close(); }

    // The line that the pasted text joins counts: the text before the cursor, the text after
    // it, and what a selection takes away.
    void pasteIsTakenOnlyWhenNoLineGetsTooLong_data() {
        QTest::addColumn<Arrival>("arrival");
        QTest::addColumn<int>("selectionStart"); // in "0123456789", line 2
        QTest::addColumn<int>("selectionEnd");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        const std::pair<const char*, Arrival> arrivals[] = {{"paste", Arrival::Paste},
                                                            {"drop", Arrival::Drop}};
        for (const auto& [how, arrival] : arrivals) {
            // The ten digits stand before the cursor: 10 + 8,182 is 8,192, just the limit. One
            // more letter in the next row makes 8,193.
            QTest::addRow("%s: line ends at the limit", how)
                << arrival << 10 << 10 << letters(kLimit - 10) << true;
            QTest::addRow("%s: line one past the limit", how)
                << arrival << 10 << 10 << letters(kLimit - 9) << false;
            QTest::addRow("%s: text after the cursor counts", how)
                << arrival << 0 << 0 << letters(kLimit - 9) << false;
            // A drop lands beside a selection; a paste takes its place.
            QTest::addRow("%s: selected text", how)
                << arrival << 0 << 10 << letters(kLimit) << (arrival == Arrival::Paste);
            QTest::addRow("%s: first line joins the text before", how)
                << arrival << 10 << 10 << letters(kLimit - 9) + "\nshort" << false;
            QTest::addRow("%s: last line joins the text after", how)
                << arrival << 0 << 0 << "short\n" + letters(kLimit - 9) << false;
            // Offset 5 splits the digits into short ends, "01234a" and "b56789", and the lines
            // between hold just the limit. "\r\n" has to count as one ending that belongs to no
            // line, or the line before it would come to 8,193.
            QTest::addRow("%s: middle lines alone", how)
                << arrival << 5 << 5 << "a\n" + letters(kLimit) + "\r\n" + letters(kLimit) + "\nb"
                << true;
            QTest::addRow("%s: one middle line too long", how)
                << arrival << 5 << 5 << "a\r" + letters(kLimit + 1) + "\rb" << false;
            // Each of the four separators stands between two lines at the limit. If one failed to
            // end its line, the two would join and the text would be refused.
            QTest::addRow("%s: every separator ends a line", how)
                << arrival << 10 << 10
                << letters(kLimit - 10) + QChar(0x2028) + letters(kLimit) + QChar(0x2029) +
                       letters(kLimit) + QChar(0xFDD0) + letters(kLimit) + QChar(0xFDD1) +
                       letters(kLimit)
                << true;
            // As in the file, where Windows-1252's byte 0x85 is an ellipsis.
            QTest::addRow("%s: NEL ends no line", how)
                << arrival << 10 << 10 << letters(kLimit - 20) + QChar(0x0085) + letters(20)
                << false;
            QTest::addRow("%s: a megabyte on one line", how)
                << arrival << 10 << 10 << letters(1 << 20) << false;
        }
    }
    void pasteIsTakenOnlyWhenNoLineGetsTooLong() {
        QFETCH(Arrival, arrival);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionEnd);
        QFETCH(QString, text);
        QFETCH(bool, taken);
        QPlainTextEdit* editor = m_ui.editor();
        const QString before = editor->toPlainText();
        // The first line has 9 characters and its separator, so this is 10, and the offsets in the
        // digits are added to it.
        const int line = editor->document()->findBlockByNumber(1).position();
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(line + selectionStart);
        // KeepAnchor leaves the anchor where it was and moves the cursor alone, so the cursor
        // stands at the selection's end. For the offsets 0 and 10 a drop therefore lands after the
        // digits, which then count.
        cursor.setPosition(line + selectionEnd, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        // A message left from start-up could otherwise pass for the answer to this paste.
        m_ui.window()->statusBar()->clearMessage();

        deliver(editor, arrival, text);

        const QString message = m_ui.window()->statusBar()->currentMessage();
        if (taken) {
            QVERIFY(editor->toPlainText() != before);
            // The status bar may tell what the game makes of the line; no refusal, though.
            QVERIFY2(!message.startsWith("Not pasted"), qPrintable(message));
            // length() counts the block's separator too, hence the one taken off.
            for (QTextBlock block = editor->document()->begin(); block.isValid();
                 block = block.next())
                QVERIFY(block.length() - 1 <= kLimit);
            return;
        }
        QCOMPARE(editor->toPlainText(), before);
        QVERIFY2(message.startsWith("Not pasted: it would make a line ") &&
                     message.endsWith("the Editor takes lines of up to 8,192 characters."),
                 qPrintable(message));
    }

    void linesEndedByLineSeparatorsAreSavedAsLines() {
        QPlainTextEdit* editor = m_ui.editor();
        editor->clear();
        QGuiApplication::clipboard()->setText(
            QStringLiteral("set a \"1\"%1set b \"2\"").arg(QChar(QChar::LineSeparator)));
        editor->paste();
        // toPlainText() gives a line feed for a separator left inside a block as well, so the
        // count is what shows that a real second line was made.
        QCOMPARE(editor->document()->blockCount(), 2);
        QCOMPARE(editor->toPlainText(), "set a \"1\"\nset b \"2\"");
    }

    void refusedPasteLeavesNothingToUndo() {
        QPlainTextEdit* editor = m_ui.editor();
        editor->document()->clearUndoRedoStacks();
        // The text ends with a line break, so the cursor stands on an empty last line and the
        // pasted letters alone pass the limit by one.
        editor->moveCursor(QTextCursor::End);
        deliver(editor, Arrival::Paste, letters(kLimit + 1));
        QVERIFY(!editor->document()->isUndoAvailable());
        deliver(editor, Arrival::Paste, "set c \"3\"\n");
        QVERIFY(editor->document()->isUndoAvailable());
        editor->undo();
        QCOMPARE(editor->toPlainText(), "set a \"1\"\n0123456789\nset b \"2\"\n");
    }

private:
    WindowFixture m_ui;
};

QTEST_MAIN(TestEditorPaste)
#include "tst_editor_paste.moc"
