// What "tolvane --check" costs against "tolvane --version", the program's start alone; not part
// of the test suite.
// Run: build/bench/bench_command_line
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A public server's config, about 2 KB, repeated with its cvars renamed to reach `size` bytes.
QByteArray configOf(qsizetype size) {
    const QByteArray block =
        "// Server Info\r\n"
        "sets _Admin \"Admin\"\r\n"
        "sets _Website \"http://www.example.org\"\r\n"
        "set sv_hostname \"^1My ^7Server\" // the name\r\n"
        "set g_gametype \"tdm\"; set scr_tdm_timelimit \"12.5\"\r\n"
        "set\tsv_maxclients\t24 /* was 20 */\r\n"
        "seta g_log \"games_mp.log\"\r\n"
        "set sv_mapRotation \"gametype tdm map mp_toujane map mp_carentan\"\r\n"
        "set tolvane_bench%1 \"some value of a cvar of its own\"\r\n";
    QByteArray config;
    // The size is checked before each append, so the text can overshoot by part of a block, and
    // truncate() then cuts it to exactly `size` bytes, possibly in the middle of a row. Only the
    // last row of the block holds %1: round 0 sets tolvane_bench0, round 1 tolvane_bench1, while
    // the other rows repeat unchanged.
    for (int i = 0; config.size() < size; ++i)
        config += QByteArray(block).replace("%1", QByteArray::number(i));
    config.truncate(size);
    return config;
}

} // namespace

class BenchCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void run_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<qsizetype>("fileSize");
        // A size of 0 makes run() write no file and add no path to the arguments.
        QTest::newRow("--version") << QStringList{"--version"} << qsizetype(0);
        QTest::newRow("--check, 64 KiB config") << QStringList{"--check"} << qsizetype(64 * 1024);
        QTest::newRow("--check, 1 MiB file") << QStringList{"--check"} << qsizetype(1024 * 1024);
    }
    void run() {
        QFETCH(QStringList, arguments);
        QFETCH(qsizetype, fileSize);
        QTemporaryDir dir;
        if (fileSize > 0) {
            // The file closes at the end of this block, which flushes its buffered bytes before
            // the measured program starts.
            QFile file(dir.filePath("server.cfg"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(configOf(fileSize));
            arguments << file.fileName();
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        // Each pass starts a new process and waits for its end, so the time covers the program's
        // start, work and exit.
        QBENCHMARK {
            QProcess tolvane;
            tolvane.setProcessEnvironment(environment);
            tolvane.start(TOLVANE_BINARY, arguments);
            QVERIFY(tolvane.waitForFinished(60'000));
        }
    }
};

// waitForFinished() needs no event loop, so no application object is made.
QTEST_APPLESS_MAIN(BenchCommandLine)
#include "bench_command_line.moc"
