// Start-up and "Create!" costs, measured with QBENCHMARK; not part of the test suite.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_window [-callgrind]
#include <app/main_window.h>
#include <app/startup.h>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

class BenchWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }

    void buildMainWindow_data() {
        QTest::addColumn<pages::PageBuilding>("building");
        QTest::newRow("pages all at once") << pages::PageBuilding::AllAtOnce;
        QTest::newRow("pages when first shown (the program)")
            << pages::PageBuilding::WhenFirstShown;
    }
    void buildMainWindow() {
        QFETCH(pages::PageBuilding, building);
        // The window is also destroyed inside the measured block, so its teardown is part of the
        // figure. It is never shown, so painting is not.
        QBENCHMARK {
            app::MainWindow window(building);
        }
    }

    void createScript() {
        const std::unique_ptr<app::MainWindow> window = app::startMainWindow();
        auto* editor = window->findChild<QPlainTextEdit*>("Editor");
        auto* create = window->findChild<QPushButton*>("btnFinish");
        // The block may run many times, so it clears the editor and goes back to the editing state
        // for the next click. Both steps are included in the time.
        QBENCHMARK {
            create->click();
            editor->clear();
            window->enterEditing();
        }
    }

    // What one insertion saves over appending a script of about a hundred lines line by line.
    void appendLineByLine() {
        // Made outside the measured block, so that only clearing and filling it count.
        QPlainTextEdit editor;
        QBENCHMARK {
            editor.clear();
            for (int i = 0; i < 100; ++i)
                editor.appendPlainText(QStringLiteral("set scr_allow_m1carbine \"1\""));
        }
    }
    void appendAtOnce() {
        QPlainTextEdit editor;
        QString text;
        // The text is put together before measuring, which leaves the insertion alone to be
        // compared. Its final line feed makes 101 blocks, against 100 in appendLineByLine().
        for (int i = 0; i < 100; ++i)
            text += QStringLiteral("set scr_allow_m1carbine \"1\"\n");
        QBENCHMARK {
            editor.clear();
            QTextCursor cursor(editor.document());
            cursor.insertText(text);
        }
    }
};

QTEST_MAIN(BenchWindow)
#include "bench_window.moc"
