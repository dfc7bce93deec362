// Replace All in the Editor on a text of 1 MiB: how long the one step takes until the window has
// painted it (the check's reading of the new text included), and its undo. Not part of the test
// suite.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_replace_all
#include <app/editor/editor_page.h>
#include <app/editor/paste_guarded_editor.h>
#include <app/main_window.h>
#include <app/startup.h>
#include <bench/sample_server_rows.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Counted in QChars, so a text of this size takes two bytes per character in memory.
constexpr qsizetype kMebibyte = 1 << 20;

// A server's rows again and again, each line ended by `lineEnd`, up to 1 MiB.
QString configOfOneMebibyte(QChar lineEnd) {
    const QStringList rows = sampleServerRows();
    QString text;
    // The loop below stops only after passing the limit, so the text can overshoot by almost one
    // row. The longest sample row is well under 100 characters, so the buffer never has to grow.
    text.reserve(kMebibyte + 100);
    for (qsizetype i = 0; text.size() < kMebibyte; ++i)
        text += rows.at(i % rows.size()) + lineEnd;
    // Cuts the last row wherever the limit falls, so that each text has exactly the same length
    // whatever the line end.
    text.truncate(kMebibyte);
    return text;
}

double msSince(const QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

class BenchReplaceAll : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }
    // Runs before each data row, so every measurement starts with a new window and an empty undo
    // history. The page is looked up after the click because pages may be built only when first
    // shown.
    void init() {
        m_window = app::startMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->findChild<QPushButton*>("btnFinish")->click();
        m_page = m_window->findChild<app::EditorPage*>();
    }
    // The window owns the page, so m_page must not be used from here until init() has set it
    // again.
    void cleanup() { m_window.reset(); }

    void replaceAll_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QString>("replacement");
        const QString lines = configOfOneMebibyte(u'\n');
        QTest::newRow("1 MiB in lines, a word on most rows") << lines << "set "
                                                             << "seta ";
        QTest::newRow("1 MiB in lines, one letter") << lines << "e"
                                                    << "E";
        // No sample row holds "zulu", so the only match is at the very end of the text.
        QTest::newRow("1 MiB in lines, one place") << lines + "zulu"
                                                   << "zulu"
                                                   << "yankee";
        // In a Qt text document this character breaks a line without starting a new block, so the
        // editor can be faced with one huge paragraph instead of many short ones.
        QTest::newRow("1 MiB in lines broken with Shift+Return, a word on most rows")
            << configOfOneMebibyte(QChar::LineSeparator) << "set "
            << "seta ";
    }
    void replaceAll() {
        QFETCH(QString, text);
        QFETCH(QString, needle);
        QFETCH(QString, replacement);
        m_page->setText(text);
        m_page->showReplace();
        m_window->findChild<QLineEdit*>("edFind")->setText(needle);
        m_window->findChild<QLineEdit*>("edReplace")->setText(replacement);
        // Lets the work queued by filling the page and the two fields finish before the clock
        // starts.
        QCoreApplication::processEvents();

        QElapsedTimer timer;
        timer.start();
        m_window->findChild<QPushButton*>("btnReplaceAll")->click();
        // Painting waits for the event loop, so without this call the time would leave it out.
        QCoreApplication::processEvents();
        const double replacing = msSince(timer);
        // Read before the undo, which may change the label.
        const QString said = m_window->findChild<QLabel*>("lblMatches")->text();

        timer.restart();
        m_page->editor()->undo();
        QCoreApplication::processEvents();
        const double undoing = msSince(timer);
        // Checks that the undo restored everything. The page gives line separators back as line
        // feeds, so the expected text is converted in the same way.
        QVERIFY(m_page->text() == QString(text).replace(QChar::LineSeparator, u'\n'));
        qInfo("%-62s %-16s Replace All %7.1f ms   undo %7.1f ms", QTest::currentDataTag(),
              qPrintable(said), replacing, undoing);
    }

private:
    std::unique_ptr<app::MainWindow> m_window;
    app::EditorPage* m_page = nullptr;
};

QTEST_MAIN(BenchReplaceAll)
#include "bench_replace_all.moc"
