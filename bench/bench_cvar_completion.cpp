// Completion of cvar names in the Editor on a text of 50,000 lines: how long Ctrl+Space and the
// second letter typed take until the list has shown, the first time (the list made then) and
// later; and how long loading the reference table takes, which the first card, completion or
// check of a session pays. Not part of the test suite.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_cvar_completion
#include <algorithm>
#include <app/editor/editor_page.h>
#include <app/editor/names/cvar_completer.h>
#include <app/editor/paste_guarded_editor.h>
#include <app/main_window.h>
#include <app/startup.h>
#include <bench/sample_server_rows.h>
#include <cfg/reference/cvar_table.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

namespace {

constexpr int kLines = 50'000;
constexpr int kRounds = 7;

// A server's rows again and again, 50,000 lines.
QString configOf50000Lines() {
    const QStringList rows = sampleServerRows();
    QStringList lines;
    lines.reserve(kLines);
    for (int i = 0; i < kLines; ++i)
        lines.append(rows.at(i % rows.size()));
    return lines.join(u'\n');
}

double msSince(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(QList<double> times) {
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

class BenchCvarCompletion : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }
    void init() {
        m_window = app::startMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QApplication::setActiveWindow(m_window.get());
        m_window->findChild<QPushButton*>("btnFinish")->click();
        m_page = m_window->findChild<app::EditorPage*>();
        m_page->setText(configOf50000Lines());
        m_page->editor()->setFocus();
        QCoreApplication::processEvents();
    }
    void cleanup() { m_window.reset(); }

    void loadTheTable() {
        QList<double> times;
        for (int round = 0; round < kRounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            const cfg::CvarTable table = cfg::CvarTable::load();
            times.append(msSince(timer));
            QVERIFY(table.find("sv_maxRate"));
        }
        qInfo("%-58s %8.3f ms (median of %d)", "loading the reference table", median(times),
              kRounds);
    }

    // Ctrl+Space after "set sv" in the middle of the text.
    void ctrlSpace() {
        QList<double> times;
        for (int round = 0; round < kRounds; ++round) {
            startLine(QStringLiteral("set sv"));
            QElapsedTimer timer;
            timer.start();
            QTest::keyClick(m_page->editor(), Qt::Key_Space, Qt::ControlModifier);
            QCoreApplication::processEvents();
            times.append(msSince(timer));
            QVERIFY(m_page->completer()->isOpen());
            if (round == 0)
                qInfo("%-58s %8.1f ms", "Ctrl+Space, the first time (the list made)",
                      times.front());
            closeAndUndo();
        }
        times.removeFirst();
        qInfo("%-58s %8.1f ms (median of %d)", "Ctrl+Space, later", median(times), kRounds - 1);
    }

    // The second letter typed opens the list; the check reads the changed text again first.
    void secondLetter() {
        QList<double> times;
        for (int round = 0; round < kRounds; ++round) {
            startLine(QStringLiteral("set s"));
            QElapsedTimer timer;
            timer.start();
            QTest::keyClicks(m_page->editor(), QStringLiteral("v"));
            QCoreApplication::processEvents();
            times.append(msSince(timer));
            QVERIFY(m_page->completer()->isOpen());
            closeAndUndo();
        }
        qInfo("%-58s %8.1f ms (median of %d)", "the second letter typed, its reading included",
              median(times), kRounds);
    }

private:
    // A new line in the middle of the text, the cursor after `text`.
    void startLine(const QString& text) {
        QTextCursor cursor(m_page->editor()->document()->findBlockByNumber(kLines / 2));
        cursor.insertText(text + u'\n');
        cursor.movePosition(QTextCursor::PreviousBlock);
        cursor.movePosition(QTextCursor::EndOfBlock);
        m_page->editor()->setTextCursor(cursor);
        QCoreApplication::processEvents();
    }
    void closeAndUndo() {
        if (QWidget* popup = QApplication::activePopupWidget())
            QTest::keyClick(popup, Qt::Key_Escape);
        while (m_page->editor()->document()->isUndoAvailable())
            m_page->editor()->undo();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<app::MainWindow> m_window;
    app::EditorPage* m_page = nullptr;
};

QTEST_MAIN(BenchCvarCompletion)
#include "bench_cvar_completion.moc"
