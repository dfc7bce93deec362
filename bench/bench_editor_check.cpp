// What the Editor's check costs per keystroke and per paste, with the check and without it;
// not part of the test suite.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_editor_check [-callgrind] [function]
#include <app/editor/marks/mark_highlighter.h>
#include <app/main_window.h>
#include <app/startup.h>
#include <cfg/reading/config_reader.h>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

namespace {

// Rows of different cvars, each about `width` bytes long.
QString distinctRows(int lines, int width) {
    QString text;
    text.reserve(qsizetype(lines) * (width + 1));
    for (int i = 0; i < lines; ++i) {
        QString row = QStringLiteral("set tolvane_c%1 \"").arg(i);
        row += QString(qMax(1, width - int(row.size()) - 1), u'v') + u'"';
        text += row + u'\n';
    }
    return text;
}

// The start-up script again and again: every row but the last of each cvar is set again later.
QString repeatedRows(const QString& script, int lines) {
    const QStringList rows = script.split(u'\n', Qt::SkipEmptyParts);
    QString text;
    for (int i = 0; i < lines; ++i)
        text += rows.at(i % rows.size()) + u'\n';
    return text;
}

// One long line that the game cuts.
QString longRow(int bytes) {
    return QStringLiteral("set sv_hostname \"") + QString(bytes, u'x') + u'"';
}

// The real main window on its Editor page, with or without the check.
class EditorPage {
public:
    explicit EditorPage(bool checked) {
        m_window->findChild<QPushButton*>("btnFinish")->click();
        m_editor = m_window->findChild<QPlainTextEdit*>("Editor");
        if (!checked)
            delete m_editor->document()->findChild<app::MarkHighlighter*>();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qWarning("the main window was not shown");
    }

    QPlainTextEdit* editor() const { return m_editor; }
    QString script() const { return m_editor->toPlainText(); }

    void replaceText(const QString& text) {
        m_editor->selectAll();
        m_editor->insertPlainText(text);
        QCoreApplication::processEvents();
    }
    // Puts the text cursor inside the value of the middle line.
    void moveToMiddle() {
        const QTextBlock middle =
            m_editor->document()->findBlockByNumber(m_editor->document()->blockCount() / 2);
        QTextCursor cursor(middle);
        cursor.setPosition(middle.position() + middle.text().indexOf(u'"') + 1);
        m_editor->setTextCursor(cursor);
    }

private:
    std::unique_ptr<app::MainWindow> m_window = app::startMainWindow();
    QPlainTextEdit* m_editor = nullptr;
};

void typeOneKey(QPlainTextEdit* editor) {
    QTest::keyClick(editor, Qt::Key_X);
    // Layout and painting follow from the event loop.
    QCoreApplication::processEvents();
}

} // namespace

class BenchEditorCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }

    void keystroke_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("checked");
        for (const bool checked : {true, false}) {
            const char* check = checked ? "checked" : "unchecked";
            QTest::addRow("50,000 distinct rows, %s", check) << 0 << checked;
            QTest::addRow("50,000 rows set again, %s", check) << 1 << checked;
            QTest::addRow("500,000 lines (10 MB), %s", check) << 2 << checked;
        }
    }
    void keystroke() {
        QFETCH(int, kind);
        QFETCH(bool, checked);
        EditorPage page(checked);
        if (kind == 0)
            page.replaceText(distinctRows(50'000, 28));
        else if (kind == 1)
            page.replaceText(repeatedRows(page.script(), 50'000));
        else
            page.replaceText(distinctRows(500'000, 20));
        page.moveToMiddle();
        typeOneKey(page.editor());
        QBENCHMARK {
            typeOneKey(page.editor());
        }
    }

    // The Editor's own layout of a long line is what a long paste costs; the check adds this.
    void pasteLongLine_data() {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("checked");
        for (const int bytes : {16 * 1024, 64 * 1024}) {
            QTest::addRow("%d KiB, checked", bytes / 1024) << bytes << true;
            QTest::addRow("%d KiB, unchecked", bytes / 1024) << bytes << false;
        }
    }
    void pasteLongLine() {
        QFETCH(int, bytes);
        QFETCH(bool, checked);
        EditorPage page(checked);
        QGuiApplication::clipboard()->setText(longRow(bytes));
        QBENCHMARK_ONCE {
            page.editor()->paste();
            QCoreApplication::processEvents();
        }
    }

    // The reading on its own, of the Editor's lines: what every keystroke pays for it.
    void readWholeText_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("50,000 distinct rows") << distinctRows(50'000, 28).split(u'\n');
        QString mixed;
        while (mixed.size() < 8'000)
            mixed += QStringLiteral("a\"b;c//d e ");
        QTest::newRow("500 lines of 8 KB of quotes, ; and //")
            << QStringList(500, QStringLiteral("set g_motd \"") + mixed);
        // Silencing costs what a comment costs: the same 50,000 lines, with comments of the
        // check's own and then with plain ones about as long.
        QStringList silenced;
        QStringList commented;
        for (int i = 0; i < 25'000; ++i) {
            silenced << QStringLiteral("// tolvane: ignore value-refused")
                     << QStringLiteral("set sv_maxclients 100");
            commented << QStringLiteral("// refused: sv_maxclients above 64")
                      << QStringLiteral("set sv_maxclients 100");
        }
        QTest::newRow("50,000 lines, each row after a comment that silences it") << silenced;
        QTest::newRow("50,000 lines, each row after a plain comment") << commented;
    }
    void readWholeText() {
        QFETCH(QStringList, lines);
        QBENCHMARK {
            cfg::ConfigReader::read(lines, {.keep = cfg::ConfigReader::Keep::FindingsOnly});
        }
    }
};

QTEST_MAIN(BenchEditorCheck)
#include "bench_editor_check.moc"
