// What opening a script costs, from reading its bytes to the Editor shown with the check's marks;
// not part of the test suite.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_open_file [function]
#include <algorithm>
#include <app/main_window.h>
#include <app/startup.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A server's script as administrators keep them, in CR LF lines: comments, blank lines and
// rows, one of which the check marks for its quote, repeated to `bytes` bytes. Repeated as they
// are, each row but the last of its cvar is marked as set again later; `distinct` numbers the
// cvars of each round instead.
QByteArray realLookingScript(qsizetype bytes, bool distinct) {
    const QByteArray block =
        "// Server Information\r\n"
        " \r\n"
        "set sv_hostname%1 \"^1Night ^7Ops | CTF\"\r\n"
        "sets _Admin%1 \"Ann\"\r\n"
        "sets _Email%1 \"ann@example.com\"\r\n"
        "set g_motd%1 \"Caf\xE9 \x80 rules: no camping\"\r\n"
        "set sv_maxclients%1 \"24\"\r\n"
        "set sv_fps%1 \"20\"\r\n"
        "set g_gametype%1 \"ctf\"\r\n"
        "set scr_ctf_scorelimit%1 \"5\"\r\n"
        "set sv_hostname%1 \"unclosed\r\n"
        "set sv_mapRotation%1 \"gametype ctf map mp_toujane map mp_burgundy\"\r\n";
    QByteArray script;
    script.reserve(bytes);
    for (int round = 1;; ++round) {
        const QByteArray next =
            QByteArray(block).replace("%1", distinct ? "_" + QByteArray::number(round) : "");
        if (script.size() + next.size() > bytes)
            break;
        script += next;
    }
    while (script.size() < bytes)
        script += ' ';
    return script;
}

} // namespace

class BenchOpenFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        app::initApplication(*qApp);
        QVERIFY(m_dir.isValid());
    }

    void open_data() {
        QTest::addColumn<qsizetype>("bytes");
        QTest::addColumn<bool>("distinct");
        QTest::addColumn<bool>("overOpened");
        const qsizetype kib64 = 64 * 1024;
        const qsizetype mib = 1024 * 1024;
        QTest::newRow("64 KiB, rows set again") << kib64 << false << false;
        QTest::newRow("64 KiB, distinct rows") << kib64 << true << false;
        QTest::newRow("1 MiB, rows set again") << mib << false << false;
        QTest::newRow("1 MiB, distinct rows") << mib << true << false;
        QTest::newRow("1 MiB, distinct rows, over an opened 1 MiB") << mib << true << true;
    }
    // Each run opens the file into a fresh window, shown as the program shows it.
    void open() {
        QFETCH(qsizetype, bytes);
        QFETCH(bool, distinct);
        QFETCH(bool, overOpened);
        const QString path =
            m_dir.filePath(QStringLiteral("server-%1-%2.cfg").arg(bytes).arg(distinct));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(realLookingScript(bytes, distinct));
        file.close();
        QList<double> times;
        for (int run = 0; run < kRuns; ++run)
            times << openOnce(path, overOpened);
        std::sort(times.begin(), times.end());
        qInfo("%s: median %.1f ms, fastest %.1f ms, slowest %.1f ms of %d runs",
              QTest::currentDataTag(), times.at(kRuns / 2), times.first(), times.last(), kRuns);
        QTest::setBenchmarkResult(times.at(kRuns / 2), QTest::WalltimeMilliseconds);
    }

private:
    static constexpr int kRuns = 7;

    // Milliseconds from the call to the Editor laid out and painted.
    static double openOnce(const QString& path, bool overOpened) {
        const std::unique_ptr<app::MainWindow> window = app::startMainWindow();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("the main window was not shown");
        if (overOpened && !window->openFile(path))
            qFatal("cannot open %s", qPrintable(path));
        QElapsedTimer timer;
        timer.start();
        if (!window->openFile(path))
            qFatal("cannot open %s", qPrintable(path));
        QCoreApplication::processEvents();
        return timer.nsecsElapsed() / 1e6;
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(BenchOpenFile)
#include "bench_open_file.moc"
