/*
 * Tests the command line on two levels: CommandLine is called directly for its parsing and its
 * usage text, and the built program is run as a child process for its output, error text and exit
 * status. The child runs in a temporary folder that initTestCase fills first, so the tables can
 * name files by short relative names and expect the same names in the output. In the runs here
 * status 0 means nothing to report, 1 that a check had findings, and 2 that the program could not
 * do what was asked.
 */
#include <app/command_line.h>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using app::CommandLine;
using Action = app::CommandLine::Action;

namespace {

// What one run of the program left behind. The status starts at -1, which no test expects, so a
// run that never ended properly cannot pass for a good one even where both outputs should be
// empty.
struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The program as installed runs it: no display, no platform chosen.
Run runTolvane(const QStringList& arguments, const QString& folder, const QByteArray& input = {}) {
    // Starts from the caller's environment and takes out just the three variables that could give
    // the child a display or a Qt platform; the rest, such as the library path, stays.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    QProcess tolvane;
    tolvane.setProcessEnvironment(environment);
    tolvane.setWorkingDirectory(folder);
    tolvane.start(TOLVANE_BINARY, arguments);
    tolvane.write(input);
    // Closing the channel gives the child an end of file once the input is written. Without it, a
    // check of "-" would wait for more until the time limit.
    tolvane.closeWriteChannel();
    // Covers a program that fails to start, one that runs longer than 30 seconds and one that
    // crashes: all three give the default Run with status -1.
    if (!tolvane.waitForFinished(30'000) || tolvane.exitStatus() != QProcess::NormalExit)
        return {};
    return {tolvane.exitCode(), tolvane.readAllStandardOutput(), tolvane.readAllStandardError()};
}

// The size comparison catches a short write. The file is closed, and so flushed, when it goes out
// of scope, so a child started afterwards reads the whole content.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

const QByteArray kClean = "// clean\r\nset sv_hostname \"Host\"\r\nset sv_fps 20\r\n";
// A lone CR, LF and CR LF each end a line; a byte 0xE9 is printed as UTF-8.
const QByteArray kMarked = "set sv_fps 20\rset sv_maxclients 100\nset a 1\r\n"
                           "set sv_fps \"2\xE9\"\r\nset rcon_password \"" +
                           QByteArray(994, 'p') + "\"\r\n";
// Lines and columns count from 1, and a column points at the start of the value, its opening quote
// included. "set sv_maxclients " is 18 bytes, so 100 stands at column 19. The line numbers hold
// only if the lone CR after the first row ends a line, and the password of 994 bytes is one over
// the limit of 993.
const QByteArray kMarkedReport =
    "marked.cfg:2:19: warning: The game refuses \"100\" and keeps sv_maxclients at 20: it takes "
    "1 to 64. [value-refused]\n"
    "marked.cfg:4:12: warning: The game refuses \"2\xC3\xA9\" and keeps sv_fps at 20: it takes 10 "
    "to 1000. [value-refused]\n"
    "marked.cfg:5:19: error: The stock server stops at this line: it cannot log a value of "
    "rcon_password longer than 993 bytes. [set-too-long-to-log]\n";

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every line fits a terminal of 80 columns without wrapping.
    void usageFitsATerminal() {
        // A text that ends in a line feed gives an empty last piece here, which passes as well.
        for (const QString& line : app::CommandLine::usage().split(u'\n'))
            QVERIFY2(line.size() < 80, qPrintable(line));
    }

    // Qt Test calls this before the first test function, wherever it is declared, and runs none of
    // them if it fails.
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        QVERIFY(writeFile(m_folder.filePath("clean.cfg"), kClean));
        QVERIFY(writeFile(m_folder.filePath("marked.cfg"), kMarked));
        // An empty folder for the row that checks a folder in place of a file.
        QVERIFY(QDir(m_folder.path()).mkdir("configs"));
    }

    void argumentsSayWhatToDo_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("fileToOpen");
        QTest::newRow("none") << QStringList{} << Action::StartWindow << QStringList{} << QString();
        // A lone name without an option is the file for the window; it goes to fileToOpen and
        // leaves files empty, which belongs to --check.
        QTest::newRow("a file to open")
            << QStringList{"server.cfg"} << Action::StartWindow << QStringList{} << "server.cfg";
        QTest::newRow("two files to open")
            << QStringList{"a.cfg", "b.cfg"} << Action::Misuse << QStringList{} << QString();
        QTest::newRow("check") << QStringList{"--check", "a.cfg", "-", "b.cfg"} << Action::Check
                               << QStringList{"a.cfg", "-", "b.cfg"} << QString();
        // After "--" a name with leading dashes counts as a file, and the "--" itself does not
        // show up in files.
        QTest::newRow("check a file named like an option")
            << QStringList{"--check", "--", "--odd.cfg"} << Action::Check
            << QStringList{"--odd.cfg"} << QString();
        QTest::newRow("check without a file")
            << QStringList{"--check"} << Action::Misuse << QStringList{} << QString();
        QTest::newRow("unknown option")
            << QStringList{"--chek", "a.cfg"} << Action::Misuse << QStringList{} << QString();
        QTest::newRow("help") << QStringList{"--help"} << Action::Help << QStringList{}
                              << QString();
        QTest::newRow("version") << QStringList{"--version"} << Action::Version << QStringList{}
                                 << QString();
    }
    void argumentsSayWhatToDo() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QStringList, files);
        QFETCH(QString, fileToOpen);
        // The list holds the arguments without the program's name: an empty one is a plain start.
        const CommandLine line = CommandLine::parse(arguments);
        QCOMPARE(line.action, action);
        QCOMPARE(line.files, files);
        QCOMPARE(line.fileToOpen, fileToOpen);
    }

    // Run as the installed program is, without a display: findings as compilers print theirs,
    // and the exit status says the worst that happened.
    void checkPrintsFindingsAndStatus_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        // The error text is compared by its beginning alone, so a row can stop before the system's
        // own wording or before the rest of the usage text.
        QTest::addColumn<QByteArray>("errStart");
        QTest::newRow("clean") << QStringList{"--check", "clean.cfg"} << QByteArray() << 0
                               << QByteArray() << QByteArray();
        // The clean file adds no line of its own, so the output is the report of the marked one
        // alone.
        QTest::newRow("findings") << QStringList{"--check", "clean.cfg", "marked.cfg"}
                                  << QByteArray() << 1 << kMarkedReport << QByteArray();
        // "sets _Website " is 14 bytes, which puts the value at column 15. Standard input is
        // called <stdin> in the report.
        QTest::newRow("standard input")
            << QStringList{"--check", "-"} << QByteArray("sets _Website http://example.org\n") << 1
            << QByteArray("<stdin>:1:15: warning: The game sets _Website to \"http:\": for the "
                          "game // inside a word starts a comment. [slashes-in-word]\n")
            << QByteArray();
        // The length is given because the literal would otherwise end at its NUL: 8 bytes for the
        // first line, 1 for the NUL and 7 for the rest make 16.
        QTest::newRow("NUL") << QStringList{"--check", "-"} << QByteArray("set a 1\n\0set b 2", 16)
                             << 1
                             << QByteArray("<stdin>:2:1: warning: The game reads nothing from "
                                           "here on: a NUL byte ends the file for it. [nul-byte]\n")
                             << QByteArray();
        // The findings of the first file are still printed, and the missing one raises the status
        // from 1 to 2.
        QTest::newRow("missing file, after findings")
            << QStringList{"--check", "marked.cfg", "missing.cfg"} << QByteArray() << 2
            << kMarkedReport << QByteArray("tolvane: cannot read missing.cfg: ");
        // The system opens it, and refuses to read it.
        QTest::newRow("unreadable file")
            << QStringList{"--check", "/proc/self/mem"} << QByteArray() << 2 << QByteArray()
            << QByteArray("tolvane: cannot read /proc/self/mem: ");
        QTest::newRow("folder") << QStringList{"--check", "configs"} << QByteArray() << 2
                                << QByteArray()
                                << QByteArray("tolvane: cannot read configs: it is a folder\n");
        QTest::newRow("no file") << QStringList{"--check"} << QByteArray() << 2 << QByteArray()
                                 << QByteArray("tolvane: --check needs a file\nUsage: tolvane");
        QTest::newRow("unknown option")
            << QStringList{"--chek", "clean.cfg"} << QByteArray() << 2 << QByteArray()
            << QByteArray("tolvane: unknown option --chek\nUsage: tolvane");
        QTest::newRow("two files to open")
            << QStringList{"a.cfg", "b.cfg"} << QByteArray() << 2 << QByteArray()
            << QByteArray("tolvane: the window opens one file at a time\nUsage: tolvane");
        // A word can be close to a code or to a cvar, and the answer names the kind it found:
        // codes here, cvars for sv_hostnam below. The prefix ends after the first suggestion and
        // its comma, so the others may change.
        QTest::newRow("explain a word that is no code")
            << QStringList{"--explain", "valu"} << QByteArray() << 2 << QByteArray()
            << QByteArray(
                   "tolvane: no such code or cvar: valu\nThe nearest codes: value-refused, ");
        QTest::newRow("explain nothing")
            << QStringList{"--explain"} << QByteArray() << 2 << QByteArray()
            << QByteArray("tolvane: --explain takes one code or cvar name\nUsage: tolvane");
        QTest::newRow("explain a name that is no cvar")
            << QStringList{"--explain", "sv_hostnam"} << QByteArray() << 2 << QByteArray()
            << QByteArray("tolvane: no such code or cvar: sv_hostnam\nThe nearest cvars: "
                          "sv_hostname");
        QTest::newRow("a game version that is none")
            << QStringList{"--check", "--game", "1.1", "clean.cfg"} << QByteArray() << 2
            << QByteArray() << QByteArray("tolvane: --game takes 1.0, 1.2 or 1.3\nUsage: tolvane");
        // A --game with nothing after it gets the same message as one with a wrong version.
        QTest::newRow("a game version missing")
            << QStringList{"--check", "clean.cfg", "--game"} << QByteArray() << 2 << QByteArray()
            << QByteArray("tolvane: --game takes 1.0, 1.2 or 1.3\nUsage: tolvane");
        // Also shows that --game may come before --check.
        QTest::newRow("read as 1.0")
            << QStringList{"--game", "1.0", "--check", "-"} << QByteArray("pb_sv_enable\n") << 1
            << QByteArray("<stdin>:1:1: warning: The game 1.0 has no "
                          "PunkBuster and ignores \"pb_sv_enable\": "
                          "PunkBuster came with patch 1.2. "
                          "[punkbuster-not-in-version]\n")
            << QByteArray();
        // Read as 1.0 this command would give the finding of the row above; the comment makes it
        // 1.3, so nothing is printed and the status is 0.
        QTest::newRow("the file's comment goes over --game")
            << QStringList{"--game", "1.0", "--check", "-"}
            << QByteArray("// tolvane: game 1.3\npb_sv_enable\n") << 0 << QByteArray()
            << QByteArray();
        QTest::newRow("silenced, not printed")
            << QStringList{"--check", "-"}
            << QByteArray("// tolvane: ignore value-refused\nset sv_maxclients 100\n") << 0
            << QByteArray() << QByteArray();
        QTest::newRow("silenced, printed with --all")
            << QStringList{"--check", "--all", "-"}
            << QByteArray("// tolvane: ignore value-refused\nset sv_maxclients 100\n") << 0
            << QByteArray("<stdin>:2:19: warning: The game refuses \"100\" and keeps "
                          "sv_maxclients at 20: it takes 1 to 64. [value-refused] (silenced)\n")
            << QByteArray();
        QTest::newRow("--all without --check")
            << QStringList{"--all", "a.cfg"} << QByteArray() << 2 << QByteArray()
            << QByteArray("tolvane: --all goes with --check\nUsage: tolvane");
        QTest::newRow("--all with --explain")
            << QStringList{"--explain", "value-refused", "--all"} << QByteArray() << 2
            << QByteArray() << QByteArray("tolvane: --all goes with --check\nUsage: tolvane");
        // TOLVANE_VERSION has to be a string literal, as it is joined to its neighbours when
        // compiled.
        QTest::newRow("version") << QStringList{"--version"} << QByteArray() << 0
                                 << QByteArray("tolvane " TOLVANE_VERSION "\n") << QByteArray();
    }
    void checkPrintsFindingsAndStatus() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, errStart);
        const Run run = runTolvane(arguments, m_folder.path(), input);
        QCOMPARE(run.out, out);
        // Any text starts with an empty prefix, so the second half is what makes an empty errStart
        // mean no error output at all.
        QVERIFY2(run.err.startsWith(errStart) && (errStart.isEmpty() == run.err.isEmpty()),
                 run.err.constData());
        // For a row that expects silence, such as "clean", this is the line that catches a program
        // that did not start: its outputs are empty too, but its status is -1.
        QCOMPARE(run.status, status);
    }

    // The card of a code: what the game does, why, the example with what the check says of it,
    // and what to do; a code is found without regard to case.
    void explainPrintsTheCard() {
        const Run run = runTolvane({"--explain", "Value-Refused"}, m_folder.path());
        QCOMPARE(run.status, 0);
        QVERIFY(run.err.isEmpty());
        const QList<QByteArray> lines = run.out.split('\n');
        // The request was spelt "Value-Refused"; the card shows the code in its own spelling.
        QCOMPARE(lines.front(), "value-refused (warning)");
        QVERIFY(lines.contains("    set sv_maxclients 100"));
        // Looks at the two ends of the line and leaves the sentence between them free. 1:19 is
        // where 100 stands in the example, counted without the card's indent of four spaces.
        QVERIFY(std::any_of(lines.cbegin(), lines.cend(), [](const QByteArray& line) {
            return line.startsWith("    1:19: warning: ") && line.endsWith(" [value-refused]");
        }));
        QVERIFY(std::any_of(lines.cbegin(), lines.cend(),
                            [](const QByteArray& line) { return line.startsWith("Why: "); }));
        QVERIFY(std::any_of(lines.cbegin(), lines.cend(), [](const QByteArray& line) {
            return line.startsWith("What to do: ");
        }));
    }

    // The card of a cvar, for the game version asked for.
    void explainPrintsACvarsCard() {
        // Asked for in capitals, the cvar still comes back in its own spelling.
        const Run in1_0 =
            runTolvane({"--explain", "SV_WWWDOWNLOAD", "--game", "1.0"}, m_folder.path());
        QCOMPARE(in1_0.status, 0);
        QVERIFY(in1_0.out.startsWith("sv_wwwDownload (game 1.0)\n"));
        QVERIFY(in1_0.out.contains("Read by: nothing in the stock game 1.0"));
        // Without --game the card is that of 1.3.
        const Run in1_3 = runTolvane({"--explain", "sv_wwwDownload"}, m_folder.path());
        QVERIFY(in1_3.out.startsWith("sv_wwwDownload (game 1.3)\n"));
        QVERIFY(in1_3.out.contains("Read by: the server"));
        // The size is in bytes, so a character outside ASCII takes up more than one of the 78.
        for (const QByteArray& line : in1_3.out.split('\n'))
            QVERIFY2(line.size() <= 78, line.constData());
    }

    void helpCoversBothWaysOfRunning() {
        // Help that was asked for goes to standard output with status 0, while misuse prints its
        // usage text to standard error with status 2.
        const Run run = runTolvane({"--help"}, m_folder.path());
        QCOMPARE(run.status, 0);
        QVERIFY(run.err.isEmpty());
        QVERIFY(run.out.contains("tolvane [--game VERSION] [FILE]"));
        QVERIFY(run.out.contains("tolvane --check [--all] [--game VERSION] FILE..."));
        QVERIFY(run.out.contains("tolvane --explain [--game VERSION] CODE|CVAR"));
    }

    // The window needs a display: without one the program says so, rather than the toolkit
    // aborting.
    void windowWithoutADisplaySaysHowToRunIt() {
        // No arguments means opening the window, and runTolvane has removed the display variables.
        // An abort would not count as a normal exit and would give status -1 with no error text.
        const Run run = runTolvane({}, m_folder.path());
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains("no display") && run.err.contains("xvfb-run tolvane"),
                 run.err.constData());
    }

    void unreadableFileIsNamedWithTheReason() {
        // Root may read a file whatever its permission bits say, so the check would find nothing
        // to refuse.
        if (geteuid() == 0)
            QSKIP("root reads a file without read permission");
        const QString path = m_folder.filePath("locked.cfg");
        QVERIFY(writeFile(path, kClean));
        // Leaves the owner write permission alone. The content is that of the clean file, so the
        // missing read permission is what makes the run fail.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        const Run run = runTolvane({"--check", "locked.cfg"}, m_folder.path());
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.startsWith("tolvane: cannot read locked.cfg: Permission denied"),
                 run.err.constData());
    }

private:
    // Created with the test object and removed with all its files when that is destroyed. The
    // tests share it, so a file that one of them adds is there for those that run later.
    QTemporaryDir m_folder;
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
