// How long the first save dialog takes to come up, and to list its folder, when the program was
// started in an empty folder and in one of 3,000 files. Not part of the test suite.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_save_dialog
#include <app/main_window.h>
#include <app/startup.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class BenchSaveDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }

    void firstSaveDialog_data() {
        QTest::addColumn<int>("files");
        QTest::newRow("empty folder") << 0;
        QTest::newRow("3,000 files") << 3000;
    }
    void firstSaveDialog() {
        QFETCH(int, files);
        // Removed with all its files when the function returns, after the working folder has been
        // set back.
        QTemporaryDir folder;
        int cfgFiles = 0; // the only ones the dialog lists
        for (int i = 0; i < files; ++i) {
            // Every third file, beginning with file0, is a cfg file: 3,000 files give 1,000 of
            // them and 2,000 txt files.
            cfgFiles += i % 3 == 0;
            QFile file(
                folder.filePath(QStringLiteral("file%1.%2").arg(i).arg(i % 3 ? "txt" : "cfg")));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString started = QDir::currentPath();
        // Must come before the window is made, since the folder that the program is started in is
        // what the rows compare.
        QVERIFY(QDir::setCurrent(folder.path()));
        const std::unique_ptr<app::MainWindow> window = app::startMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->findChild<QPushButton*>("btnFinish")->click();

        QElapsedTimer timer;
        double shown = -1;
        double listed = -1;
        QTimer poll;
        poll.setInterval(1);
        // The click on btnSave returns only when the modal dialog has closed, so the dialog is
        // watched from this timer, which goes on ticking in the dialog's own event loop.
        connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            if (shown < 0)
                shown = timer.nsecsElapsed() / 1e6;
            // The object name that Qt's own file dialog gives its model; a native dialog has no
            // such child.
            const auto* model = dialog->findChild<QFileSystemModel*>("qt_filesystem_model");
            // With no files the count is met at once, as soon as the model exists.
            const bool done = model && model->rowCount(model->index(folder.path())) >= cfgFiles;
            // Gives up after ten seconds, leaving listed at -1, so that a listing that never
            // completes cannot hang the run.
            if (done || timer.elapsed() > 10000) {
                listed = done ? timer.nsecsElapsed() / 1e6 : -1;
                poll.stop();
                dialog->reject();
            }
        });
        poll.start();
        timer.start();
        window->findChild<QPushButton*>("btnSave")->click();
        QDir::setCurrent(started);
        qInfo("first save dialog, %d files: shown after %.1f ms, folder listed after %.1f ms",
              files, shown, listed);
    }
};

QTEST_MAIN(BenchSaveDialog)
#include "bench_save_dialog.moc"
