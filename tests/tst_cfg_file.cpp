/*
 * Checks how CfgFile::save turns text into bytes on disk and what is left of the old file when a
 * save fails. Simple cases save into a temporary folder and read the file back. Permission cases
 * run the save without root rights, in a forked child if need be, and the full-disk cases run
 * inside a small disk that is filled first. The in-place writer is also driven directly through a
 * file handle that fails on demand, so that its putting back of old bytes can be seen.
 */
#include <cfg/file/cfg_file.h>
#include <cfg/file/default_extension.h>
#include <cfg/file/file_handle.h>
#include <cfg/file/in_place_write.h>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tests/file_bytes.h>
#include <tests/small_disk.h>
#include <unistd.h>

using cfg::CfgFile;

namespace {

// Opening with WriteOnly creates the file or empties an existing one. The bytes are flushed when
// `file` goes out of scope, before the caller goes on.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

constexpr uid_t kNobody = 65534;

// Saves as an unprivileged user: root writes through any permission, so the permission cases
// run in a child process that has given its rights up.
enum class Outcome { Saved, Refused, RightsKept };

// Without root rights the save runs right here. As root it runs in a forked child, because rights
// given up for good would be missing in later tests. The child hands its Outcome back as its exit
// status and leaves through _exit; by returning it would carry on with the test run as a second
// copy.
Outcome saveAsUnprivileged(const QString& path, const QString& text) {
    const auto save = [&] {
        return CfgFile::save(path, text).saved ? Outcome::Saved : Outcome::Refused;
    };
    if (geteuid() != 0)
        return save();
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first: once the user id is changed, the process may no longer change its
        // group.
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0 || geteuid() == 0)
            _exit(static_cast<int>(Outcome::RightsKept));
        _exit(static_cast<int>(save()));
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that a signal ended counts as RightsKept, which matches neither Saved nor Refused,
    // so the comparison in the test fails.
    return WIFEXITED(status) ? static_cast<Outcome>(WEXITSTATUS(status)) : Outcome::RightsKept;
}

// Hands a file or folder to the user the permission cases run as.
bool giveToUnprivileged(const QString& path) {
    // Without root the test's own user made the file and also does the save, so there is nothing
    // to hand over.
    return geteuid() != 0 || chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0;
}

void setMode(const QString& path, mode_t mode) {
    chmod(QFile::encodeName(path).constData(), mode);
}

// A folder below a temporary one that the unprivileged user can reach.
QString reachableFolder(const QTemporaryDir& base, const QString& name) {
    // QTemporaryDir makes its folder for the owner alone. The x bit for others lets the
    // unprivileged user pass through to `name` without listing the folder.
    setMode(base.path(), 0711);
    const QString path = base.filePath(name);
    QDir().mkdir(path);
    return path;
}

// Rows of a script, as the Editor holds them and as they are on disk.
QString scriptLines(int count) {
    return QStringLiteral("set scr_allow_m1carbine \"1\"\n").repeated(count);
}
QByteArray scriptBytes(int count) {
    return QByteArray("set scr_allow_m1carbine \"1\"\r\n").repeated(count);
}

// A disk whose first `failures` writes report an I/O error, the first of them after putting
// down half of its bytes.
class FailingDisk : public cfg::FileHandle {
public:
    FailingDisk(int descriptor, int failures)
        : FileHandle(descriptor)
        , m_failures(failures) {}

    // Fails `m_failures` times, then passes writes on. With 1, the first call writes half and
    // fails, and the second, which puts the old bytes back, succeeds. With 2, the second call
    // fails as well and writes nothing.
    bool writeAt(qint64 offset, QByteArrayView bytes) override {
        if (m_failed == m_failures)
            return FileHandle::writeAt(offset, bytes);
        if (m_failed++ == 0)
            FileHandle::writeAt(offset, bytes.first(bytes.size() / 2));
        return fail(EIO);
    }

private:
    int m_failures;
    int m_failed = 0;
};

} // namespace

// Lets addColumn and QFETCH carry this type. It is the writer's own Outcome, not the one declared
// above for the permission cases, and the macro has to stand outside all namespaces.
Q_DECLARE_METATYPE(cfg::InPlaceWrite::Outcome)

class TestCfgFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bytesOnDisk_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("every line ends with CR LF")
            << "//Server Information\n \nset sv_hostname \"CoD2Host\"\n"
            << QByteArray("//Server Information\r\n \r\nset sv_hostname \"CoD2Host\"\r\n");
        QTest::newRow("final line break removed")
            << "set a \"1\"\nset b \"2\"" << QByteArray("set a \"1\"\r\nset b \"2\"");
        QTest::newRow("empty") << "" << QByteArray();
        QTest::newRow("empty lines kept") << "\n\nx\n" << QByteArray("\r\n\r\nx\r\n");
        // The euro sign and the curly quotes tell Windows-1252 from Latin-1, which has no such
        // characters: they become the bytes 80, 93 and 94.
        QTest::newRow("Windows-1252 letters are single bytes")
            << QString::fromUtf8("sets _Location \"Café € “x” ÿ\u00A0\"\n")
            << QByteArray("sets _Location \"Caf\xE9 \x80 \x93x\x94 \xFF\xA0\"\r\n");
    }
    void bytesOnDisk() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("server.cfg");
        const CfgFile::Result result = CfgFile::save(path, text);
        QVERIFY2(result.saved, qPrintable(result.error));
        QCOMPARE(fileBytes(path), bytes);
    }

    void defaultExtension_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no extension") << "/srv/cod2/server"
                                      << "/srv/cod2/server.cfg";
        QTest::newRow("cfg") << "/srv/cod2/server.cfg"
                             << "/srv/cod2/server.cfg";
        QTest::newRow("other extension") << "/srv/cod2/server.txt"
                                         << "/srv/cod2/server.txt";
        // A trailing dot is completed, not doubled. In the next row the dot belongs to a folder
        // and does not count as an extension, and an empty name stays empty so that a cancelled
        // choice does not become a file.
        QTest::newRow("dot only") << "/srv/cod2/server."
                                  << "/srv/cod2/server.cfg";
        QTest::newRow("dot in folder only") << "/srv/cod2.d/server"
                                            << "/srv/cod2.d/server.cfg";
        QTest::newRow("cancelled") << ""
                                   << "";
    }
    void defaultExtension() {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QCOMPARE(cfg::withDefaultExtension(typed, "cfg"), saved);
    }

    void longerOldFileLeavesNoTail() {
        QTemporaryDir dir;
        const QString path = dir.filePath("server.cfg");
        writeAll(path, QByteArray(4096, 'x'));
        // The new text is 11 bytes against 4,096 old ones, so any leftover of the old file would
        // show.
        QVERIFY(CfgFile::save(path, "set a \"1\"\n").saved);
        QCOMPARE(fileBytes(path), QByteArray("set a \"1\"\r\n"));
    }

    void savingThroughALinkKeepsTheLinkAndThePermissions() {
        QTemporaryDir dir;
        const QString target = dir.filePath("real.cfg");
        const QString link = dir.filePath("link.cfg");
        writeAll(target, "old");
        setMode(target, 0640);
        QVERIFY(QFile::link(target, link));
        // Swapping a new file in at the link's own path would replace the link and could lose the
        // mode, so the link, the target's bytes and its 0640 are each checked.
        QVERIFY(CfgFile::save(link, "new\n").saved);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(fileBytes(target), QByteArray("new\r\n"));
        struct stat status {};
        QCOMPARE(stat(QFile::encodeName(target).constData(), &status), 0);
        QCOMPARE(status.st_mode & 07777, mode_t(0640));
    }

    void unencodableCharacterStopsTheSaveAndIsNamed() {
        QTemporaryDir dir;
        const QString path = dir.filePath("server.cfg");
        writeAll(path, "old");
        // Ł has no place in Windows-1252. Lines in the message count from 1, and the old bytes
        // must survive, so the file may not be emptied before the whole text has been encoded.
        const CfgFile::Result result = CfgFile::save(
            path, QString::fromUtf8("set a \"1\"\nset b \"2\"\nsets _Admin \"Łukasz\"\n"));
        QVERIFY(!result.saved);
        QVERIFY2(result.error.contains(QString::fromUtf8("\"Ł\" (U+0141)")),
                 qPrintable(result.error));
        QVERIFY2(result.error.contains("line 3"), qPrintable(result.error));
        QVERIFY2(result.error.contains(path), qPrintable(result.error));
        QCOMPARE(fileBytes(path), QByteArray("old"));
    }

    void characterBeyondSixteenBitsIsNamedWhole() {
        QString error;
        // In UTF-16 this character is the pair D83D DE00. The message has to join the two halves
        // and not name one of them.
        QVERIFY(!CfgFile::bytesOf(QString::fromUtf8("x\U0001F600"), &error));
        QVERIFY2(error.contains("U+1F600"), qPrintable(error));
    }

    void nulStopsTheSaveAndIsNamed_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        QTest::newRow("alone") << QStringLiteral("set a \"1\"\nset b \"x%1y\"\n").arg(QChar(0))
                               << "NUL (U+0000) on line 2";
        QTest::newRow("before an unencodable character")
            << QStringLiteral("a\n\nb%1\n\u0141").arg(QChar(0)) << "NUL (U+0000) on line 3";
        QTest::newRow("after an unencodable character")
            << QStringLiteral("\u0141\n%1").arg(QChar(0)) << "(U+0141) on line 1";
    }
    void nulStopsTheSaveAndIsNamed() {
        QFETCH(QString, text);
        QFETCH(QString, named);
        QTemporaryDir dir;
        const QString path = dir.filePath("server.cfg");
        writeAll(path, "old");
        const CfgFile::Result result = CfgFile::save(path, text);
        QVERIFY(!result.saved);
        QVERIFY2(result.error.contains(named), qPrintable(result.error));
        QVERIFY2(result.error.contains(path), qPrintable(result.error));
        QCOMPARE(fileBytes(path), QByteArray("old"));
    }

    void missingFolderIsReportedWithTheSystemsReason() {
        QTemporaryDir dir;
        const QString path = dir.filePath("missing/server.cfg");
        const CfgFile::Result result = CfgFile::save(path, "x\n");
        QVERIFY(!result.saved);
        QVERIFY2(result.error.startsWith("Cannot create file \"" + path + "\". "),
                 qPrintable(result.error));
        // Only the presence of a reason is checked, since its text comes from the system.
        QVERIFY2(result.error.size() > QString("Cannot create file \"" + path + "\". ").size(),
                 "no reason given");
        QVERIFY(!QFile::exists(path));
    }

    void folderWithoutWritePermission() {
        QTemporaryDir base;
        const QString locked = reachableFolder(base, "locked");
        QVERIFY(giveToUnprivileged(locked));
        setMode(locked, 0555);
        QCOMPARE(saveAsUnprivileged(locked + "/new.cfg", "x\n"), Outcome::Refused);
        QVERIFY(!QFile::exists(locked + "/new.cfg"));
    }

    void writableFileInALockedFolderIsWrittenInPlace() {
        QTemporaryDir base;
        const QString locked = reachableFolder(base, "locked");
        const QString path = locked + "/server.cfg";
        writeAll(path, QByteArray(100, 'x'));
        QVERIFY(giveToUnprivileged(locked) && giveToUnprivileged(path));
        // Locking comes last: without root, the file could not be created in a folder with mode
        // 0555. The folder then takes no new file, but the old one can still be written.
        setMode(locked, 0555);
        QCOMPARE(saveAsUnprivileged(path, "new\n"), Outcome::Saved);
        QCOMPARE(fileBytes(path), QByteArray("new\r\n"));
    }

    // On a full disk, whichever way the file is saved: swapped in from beside the old one, or,
    // in a folder that takes no new file, written over the old one where it stands.
    void fullDiskKeepsTheOldFile_data() {
        QTest::addColumn<bool>("folderTakesNoNewFile");
        QTest::addColumn<int>("newLines");
        QTest::addColumn<QString>("message");
        // A row is 29 bytes with its CR LF, so 100 rows are 2,900 bytes. With pages of 4,096
        // bytes, 400 rows (11,600) need more room, while 110 rows (3,190) fit the page already
        // held. Swapping in fails even with 10 rows, because the new file needs room of its own
        // beside the old one.
        const int old = 100; // fewer bytes than the one page they take
        QTest::newRow("swapped in, longer") << false << old * 4 << "Cannot write file";
        QTest::newRow("swapped in, shorter") << false << old / 10 << "Cannot write file";
        QTest::newRow("in place, longer than its page")
            << true << old * 4 << "Cannot save safely here: ";
        QTest::newRow("in place, within its page") << true << old + 10 << QString();
    }
    void fullDiskKeepsTheOldFile() {
        QFETCH(bool, folderTakesNoNewFile);
        QFETCH(int, newLines);
        QFETCH(QString, message);
        const QByteArray oldBytes = scriptBytes(100);
        QTemporaryDir base;
        const QString disk = base.filePath("disk");
        QVERIFY(QDir().mkdir(disk));
        const QString path = disk + "/server.cfg";

        QString error;
        const std::optional<QByteArray> reply = SmallDisk::run(
            disk, 64 * 1024,
            [&] {
                QByteArray answer;
                QDataStream out(&answer, QIODevice::WriteOnly);
                // The order matters, and the chain stops at the first step that fails. The old
                // file is flushed so that it has its room before the disk is filled, the folder is
                // locked while the rights to do so are still there, and those rights go last, just
                // before the save.
                QFile old(path);
                const bool ready = old.open(QIODevice::WriteOnly) &&
                                   old.write(oldBytes) == oldBytes.size() && old.flush() &&
                                   SmallDisk::fill(disk) &&
                                   (!folderTakesNoNewFile ||
                                    chmod(QFile::encodeName(disk).constData(), 0555) == 0) &&
                                   SmallDisk::dropPrivileges();
                const CfgFile::Result result =
                    ready ? CfgFile::save(path, scriptLines(newLines)) : CfgFile::Result{};
                // The answer travels as plain bytes, so the reader below has to take the values in
                // this same order.
                out << ready << result.saved << result.error << fileBytes(path);
                return answer;
            },
            &error);
        QVERIFY2(reply, qPrintable("No small disk to fill: " + error));

        QDataStream in(*reply);
        bool ready = false;
        CfgFile::Result result;
        QByteArray bytesAfter;
        in >> ready >> result.saved >> result.error >> bytesAfter;
        QVERIFY2(ready, "the small disk could not be filled");
        // An empty message marks the case where the save is expected to succeed.
        if (message.isEmpty()) {
            QVERIFY2(result.saved, qPrintable(result.error));
            QCOMPARE(bytesAfter, scriptBytes(newLines));
            return;
        }
        QVERIFY(!result.saved);
        QVERIFY2(result.error.startsWith(message), qPrintable(result.error));
        QVERIFY2(result.error.contains(path), qPrintable(result.error));
        QVERIFY2(result.error.contains("No space left on device"), qPrintable(result.error));
        QCOMPARE(bytesAfter, oldBytes);
    }

    void failedWriteInPlacePutsTheOldBytesBack_data() {
        QTest::addColumn<int>("failures");
        QTest::addColumn<cfg::InPlaceWrite::Outcome>("outcome");
        QTest::addColumn<bool>("oldBytesBack");
        QTest::newRow("write fails") << 1 << cfg::InPlaceWrite::Outcome::FailedAndRestored << true;
        QTest::newRow("putting back fails too")
            << 2 << cfg::InPlaceWrite::Outcome::FailedAndDamaged << false;
    }
    void failedWriteInPlacePutsTheOldBytesBack() {
        QFETCH(int, failures);
        QFETCH(cfg::InPlaceWrite::Outcome, outcome);
        QFETCH(bool, oldBytesBack);
        QTemporaryDir dir;
        const QString path = dir.filePath("server.cfg");
        const QByteArray oldBytes = scriptBytes(100);
        writeAll(path, oldBytes);
        QFile file(path);
        // ReadWrite keeps the old bytes, which WriteOnly alone would cut away on opening. `file`
        // has to stay open as long as `disk` uses its descriptor.
        QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        FailingDisk disk(file.handle(), failures);

        const cfg::InPlaceWrite write =
            cfg::InPlaceWrite::run(disk, QByteArray("set sv_hostname \"New\"\r\n").repeated(7));

        QCOMPARE(write.outcome, outcome);
        // `reason` tells why the new bytes failed and `restoreReason` why the old ones could not
        // be put back, so the latter is checked only in the damaged case.
        QCOMPARE(write.reason, qt_error_string(EIO));
        QCOMPARE(fileBytes(path) == oldBytes, oldBytesBack);
        if (!oldBytesBack)
            QCOMPARE(write.restoreReason, qt_error_string(EIO));
    }

    void readOnlyFileIsLeftWhole() {
        QTemporaryDir base;
        const QString folder = reachableFolder(base, "open");
        const QString path = folder + "/server.cfg";
        writeAll(path, "old");
        QVERIFY(giveToUnprivileged(folder) && giveToUnprivileged(path));
        // The folder itself is writable, so a new file could be swapped in. The save must still
        // respect the 0444 of the old file and refuse.
        setMode(path, 0444);
        QCOMPARE(saveAsUnprivileged(path, "new\n"), Outcome::Refused);
        QCOMPARE(fileBytes(path), QByteArray("old"));
    }
};

// No application object is created, so the code under test has to work without one.
QTEST_APPLESS_MAIN(TestCfgFile)
#include "tst_cfg_file.moc"
