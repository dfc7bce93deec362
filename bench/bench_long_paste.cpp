// Long pastes into the Editor and the one-line fields: how long the paste takes and each
// keystroke after it (painting included). Not part of the test suite.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_long_paste
#include <algorithm>
#include <app/editor/paste_guarded_editor.h>
#include <app/main_window.h>
#include <app/startup.h>
#include <functional>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int kKeystrokes = 20;

double msSince(const QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1e6;
}

// Runs `action` and lets the window paint what it did.
double timed(const std::function<void()>& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    // Painting waits in the event queue; without this call it would be left out of the time.
    QCoreApplication::processEvents();
    return msSince(timer);
}

// Letters without a space, which give the line breaker nothing to break at.
QString unbroken(qsizetype length) {
    QString text(length, Qt::Uninitialized);
    // The string starts uninitialized, so the loop has to set each character. The letters start
    // over after z: index 25 is z, index 26 is a again.
    for (qsizetype i = 0; i < length; ++i)
        text[i] = QChar(char16_t(u'a' + i % 26));
    return text;
}

// Hebrew letters among Latin ones: the bidirectional layout is the dearest per character.
QString mixedDirections(qsizetype length) {
    QString text(length, Qt::Uninitialized);
    // Every third character is Latin, from index 0 on; the rest run through U+05D0 to U+05E3.
    // Indexes 0 to 3 give a, U+05D1, U+05D2, a.
    for (qsizetype i = 0; i < length; ++i)
        text[i] = i % 3 ? QChar(char16_t(0x05D0 + i % 20)) : QChar(u'a');
    return text;
}

// The last line gets its line break too, so 500,000 lines of 20 letters make 10,500,000
// characters.
QString manyLines(int lines, const QString& line) {
    return (line + u'\n').repeated(lines);
}

// Takes the keystroke times by value, because it sorts them. An empty list prints the paste alone.
// With 20 times the median is the one at index 10, the upper of the two in the middle.
void report(const char* what, double paste, QList<double> keystrokes) {
    std::sort(keystrokes.begin(), keystrokes.end());
    if (keystrokes.isEmpty()) {
        qInfo("%-58s paste %8.1f ms", what, paste);
        return;
    }
    qInfo("%-58s paste %8.1f ms   keystroke median %6.1f ms, max %6.1f ms (%lld)", what, paste,
          keystrokes.at(keystrokes.size() / 2), keystrokes.last(), keystrokes.size());
}

// Each key is timed on its own, painting included, and the text is not restored between keys.
QList<double> typeInto(QWidget* widget) {
    QList<double> times;
    for (int i = 0; i < kKeystrokes; ++i)
        times.append(timed([widget] { QTest::keyClick(widget, Qt::Key_X); }));
    return times;
}

} // namespace

class BenchLongPaste : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }
    // Runs before each test function and each data row, so no paste meets the text of the one
    // before. The cursor goes to the end, so a paste adds to what the Editor already holds.
    void init() {
        m_window = app::startMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->findChild<QPushButton*>("btnFinish")->click();
        m_editor = m_window->findChild<QPlainTextEdit*>("Editor");
        m_editor->setFocus();
        m_editor->moveCursor(QTextCursor::End);
        QCoreApplication::processEvents();
    }
    // The window owns the Editor, so m_editor dangles from here until init() finds the new one.
    void cleanup() { m_window.reset(); }

    void editorOneMegabyteLine() {
        pasteAndType("Editor: 1 MB in one line (refused)", unbroken(1 << 20));
    }
    void editorTenMegabytesOneLine() {
        pasteAndType("Editor: 10 MB in one line (refused)", unbroken(10 << 20));
    }
    void editorLineAtTheLimit() {
        // Typing at the start of the line pushes all of its text along with each key.
        pasteAndType("Editor: one line at the limit, no space",
                     unbroken(app::PasteGuardedEditor::kMaxLineLength), QTextCursor::StartOfBlock);
    }
    void editorLineAtTheLimitBothDirections() {
        pasteAndType("Editor: one line at the limit, Hebrew and Latin",
                     mixedDirections(app::PasteGuardedEditor::kMaxLineLength),
                     QTextCursor::StartOfBlock);
    }
    void editorTenMegabytesInLines() {
        pasteAndType("Editor: 10 MB as 500,000 lines", manyLines(500000, unbroken(20)));
        // Nothing is pasted again: the keys go to the top of the same text, and the 0 only fills
        // the paste column.
        m_editor->moveCursor(QTextCursor::Start);
        report("  ... then at the top", 0, typeInto(m_editor));
    }
    void editorOneMegabyteOfLineSeparators() {
        QString text = manyLines(50000, unbroken(20));
        // Qt's text documents treat U+2028 as a break within one block, while a line feed starts a
        // new block.
        text.replace(u'\n', QChar(QChar::LineSeparator));
        pasteAndType("Editor: 1 MB, lines ended by U+2028", text);
    }

    void fieldOneMegabyte() { pasteIntoField("Field: 1 MB (refused)", unbroken(1 << 20)); }
    void fieldAtTheLimit() { pasteIntoField("Field: 4,096 characters", unbroken(4096)); }

    // What the guard keeps away: a line pasted into a plain text box of the Editor's settings.
    void unguardedLine_data() {
        QTest::addColumn<int>("length");
        for (int length : {16384, 65536, 131072})
            QTest::addRow("%d", length) << length;
    }
    void unguardedLine() {
        QFETCH(int, length);
        QPlainTextEdit plain;
        plain.setGeometry(0, 0, 769, 241);
        plain.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        QGuiApplication::clipboard()->setText(unbroken(length));
        const double paste = timed([&] { plain.paste(); });
        plain.moveCursor(QTextCursor::StartOfBlock);
        report(qPrintable(QStringLiteral("Unguarded box: one line of %L1, no space").arg(length)),
               paste, typeInto(&plain));
    }

private:
    void pasteAndType(const char* what, const QString& text,
                      QTextCursor::MoveOperation typeAt = QTextCursor::End) {
        QGuiApplication::clipboard()->setText(text);
        // The clipboard is filled before the timer starts and the cursor moves after it has
        // stopped, so neither counts towards the paste.
        const double paste = timed([this] { m_editor->paste(); });
        m_editor->moveCursor(typeAt);
        report(what, paste, typeInto(m_editor));
    }

    void pasteIntoField(const char* what, const QString& text) {
        auto* field = m_window->findChild<QLineEdit*>("edAdmin");
        QGuiApplication::clipboard()->setText(text);
        // The empty list makes report() leave out the keystroke columns.
        report(what, timed([field] { field->paste(); }), {});
    }

    std::unique_ptr<app::MainWindow> m_window;
    QPlainTextEdit* m_editor = nullptr;
};

QTEST_MAIN(BenchLongPaste)
#include "bench_long_paste.moc"
