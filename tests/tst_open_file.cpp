// Opening a script: what the Editor holds and the status bar says for every kind of file, the
// bytes that saving it unchanged gives back, the ways a file comes in, and the files refused.
#include <app/startup.h>
#include <cfg/file/cfg_decoding.h>
#include <cfg/file/cfg_file_reader.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <tests/file_bytes.h>
#include <tests/window_fixture.h>
#include <unistd.h>

namespace {

const QString kOpened = QStringLiteral("Opened server.cfg: ");

// `line` brings its own line end, so the size is easy to tell: 50,000 times "a\r\n" is 150,000
// bytes.
QByteArray lines(qsizetype count, const QByteArray& line) {
    QByteArray bytes;
    for (qsizetype i = 0; i < count; ++i)
        bytes += line;
    return bytes;
}

// Notes what the next message box said, and closes it.
struct MessageBoxWatch {
    QString text;
    bool seen = false;

    // To be called before the step that brings up the box, since that step does not return until
    // the box closes; the zero timer fires in the box's own event loop. If no message box is modal
    // by then, `seen` stays false and `text` empty. The lambda holds `this`, so the watch must
    // outlive the timer.
    void closeNext() {
        QTimer::singleShot(0, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen = true;
                text = box->text();
                box->close();
            }
        });
    }
};

// A drag of `data` over `target`, dropped there.
void drop(QWidget* target, const QMimeData& data) {
    const QPoint at = target->rect().center();
    // Qt passes the move and the drop on to the widget that accepted the enter event, so the enter
    // has to go first. `data` stays the caller's throughout.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dropped);
}

// The caller owns the result, as the events of drop() only borrow it.
QMimeData* filesData(const QStringList& paths) {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    // File managers give the names as text too, which a field would take.
    data->setText(paths.join(u'\n'));
    return data;
}

} // namespace

class TestOpenFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        app::initApplication(*qApp);
        // The expected messages have commas in their numbers, as in "50,000 lines", whatever the
        // language of the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // Each test and each data row opens the window anew, while the folder is shared by the whole
    // run.
    void init() {
        QVERIFY(m_dir.isValid());
        m_ui.open();
    }
    void cleanup() { m_ui.close(); }

    void editorHoldsTheFilesText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // For files that already have CR LF and need only their encoding changed; rows where the
        // line ends change too spell out the whole sentence.
        const QString saving1252 = " Saving writes Windows-1252.";
        QTest::newRow("Windows-1252, CR LF")
            << QByteArray("set sv_hostname \"Caf\xE9\"\r\nset g_motd \"\x80 \xA0\"\r\n")
            << QString::fromUtf8("set sv_hostname \"Café\"\nset g_motd \"€ \u00A0\"\n")
            << "2 lines, Windows-1252, CR LF.";
        // Windows-1252 gives these five bytes no character. They become the code points of the
        // same number, 0x81 to U+0081, so that saving can give the bytes back.
        QTest::newRow("undefined Windows-1252 bytes kept")
            << QByteArray("set x \"\x81\x8D\x8F\x90\x9D\"\r\n")
            << QString::fromUtf8("set x \"\u0081\u008D\u008F\u0090\u009D\"\n")
            << "1 line, Windows-1252, CR LF.";
        QTest::newRow("plain ASCII is Windows-1252")
            << QByteArray("set a \"1\"\r\n") << "set a \"1\"\n"
            << "1 line, Windows-1252, CR LF.";
        QTest::newRow("valid UTF-8")
            << QByteArray("set x \"Caf\xC3\xA9\"\r\n") << QString::fromUtf8("set x \"Café\"\n")
            << "1 line, UTF-8, CR LF." + saving1252;
        QTest::newRow("UTF-8 byte-order mark dropped")
            << QByteArray("\xEF\xBB\xBFset x \"\xE2\x82\xAC\"\n")
            << QString::fromUtf8("set x \"€\"\n")
            << "1 line, UTF-8 with a byte-order mark, LF. Saving writes Windows-1252 and CR LF.";
        QTest::newRow("byte-order mark on plain ASCII")
            << QByteArray("\xEF\xBB\xBFset a 1\r\n") << "set a 1\n"
            << "1 line, UTF-8 with a byte-order mark, CR LF." + saving1252;
        QTest::newRow("UTF-8 character without a Windows-1252 byte")
            << QByteArray("set a 1\r\nset b \"\xE2\x98\x85\"\r\nset c \"\xD0\x94\"\r\n")
            << QString::fromUtf8("set a 1\nset b \"★\"\nset c \"Д\"\n")
            << "3 lines, UTF-8, CR LF." + saving1252 +
                   " Line 2 holds a character it has no byte for: replace it to save.";
        QTest::newRow("Windows-1252 0x85 is an ellipsis, no line end")
            << QByteArray("set a \"x\x85y\"\r\nset b 1\r\n")
            << QString::fromUtf8("set a \"x…y\"\nset b 1\n") << "2 lines, Windows-1252, CR LF.";
        QTest::newRow("UTF-8 NEL is no line end")
            << QByteArray("set a \"x\xC2\x85y\"\r\nset b 1\r\n")
            << QString::fromUtf16(u"set a \"x\u0085y\"\nset b 1\n")
            << "2 lines, UTF-8, CR LF." + saving1252 +
                   " Line 1 holds a character it has no byte for: replace it to save.";
        QTest::newRow("broken UTF-8 is Windows-1252")
            << QByteArray("set a \"Caf\xC3\"\r\nset b \"\xC3\xA9\"\r\n")
            << QString::fromUtf8("set a \"CafÃ\"\nset b \"Ã©\"\n")
            << "2 lines, Windows-1252, CR LF.";
        QTest::newRow("UTF-8 cut off at the end is Windows-1252")
            << QByteArray("set a \"\xC3") << QString::fromUtf8("set a \"Ã")
            << "1 line, Windows-1252, no line end.";
        QTest::newRow("LF") << QByteArray("a\nb\n") << "a\nb\n"
                            << "2 lines, Windows-1252, LF. Saving writes CR LF.";
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << "a\nb\n"
                                 << "2 lines, Windows-1252, CR. Saving writes CR LF.";
        QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd\r\n") << "a\nb\nc\nd\n"
                               << "4 lines, Windows-1252, mixed line ends. Saving writes CR LF.";
        // The first CR ends "a", the CR LF ends an empty line, and "b" is the third line.
        QTest::newRow("CR CR LF is a lone CR and a CR LF")
            << QByteArray("a\r\r\nb") << "a\n\nb"
            << "3 lines, Windows-1252, mixed line ends. Saving writes CR LF.";
        // Text after the last line end counts as a line, which gives 2 lines for a single CR LF.
        // The blank-lines row also gives 2, from two line ends with nothing after them.
        QTest::newRow("no final line end") << QByteArray("a\r\nb") << "a\nb"
                                           << "2 lines, Windows-1252, CR LF.";
        QTest::newRow("one line without a line end") << QByteArray("set a 1") << "set a 1"
                                                     << "1 line, Windows-1252, no line end.";
        QTest::newRow("blank lines") << QByteArray("\r\n \r\n") << "\n \n"
                                     << "2 lines, Windows-1252, CR LF.";
        QTest::newRow("empty file") << QByteArray() << ""
                                    << "the file is empty.";
        // This row and the next sit exactly on their limits, 8,192 characters without the line end
        // and 50,000 lines; refusedFileLeavesTheWindowAsItWas() goes one over each.
        QTest::newRow("longest line")
            << QByteArray(8192, 'x') + "\r\n"
            << QString(8192, u'x') + u'\n' << "1 line, Windows-1252, CR LF.";
        QTest::newRow("most lines") << lines(50'000, "a\r\n") << QString(lines(50'000, "a\n"))
                                    << "50,000 lines, Windows-1252, CR LF.";
    }
    void editorHoldsTheFilesText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QVERIFY(m_ui.window()->openFile(write("server.cfg", bytes)));
        QCOMPARE(editorText(), text);
        // What the pages took of it follows; their own tests tell it.
        QVERIFY2(openMessage().startsWith(kOpened + message + QStringLiteral(" The pages hold ")),
                 qPrintable(openMessage()));
        QCOMPARE(statusMessage(), "Opened server.cfg.");
        QCOMPARE(m_ui.visibleTabs(), QStringList{"Editor"});
        QVERIFY(m_ui.action("menuSave")->isEnabled());
        // isHidden() tells whether the button itself was hidden, so a parent out of sight does not
        // matter.
        QVERIFY(!m_ui.find<QPushButton>("btnRec")->isHidden());
    }

    // Every byte but the line ends, in lines of CR LF, the last one without: saved unchanged,
    // over the opened file as the save dialog offers it, the file is the same to the byte.
    void unchangedFileIsSavedByteForByte_data() {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray every;
        // Starts at 1 because a file with a NUL byte is refused. `b` is an int, since an unsigned
        // 8-bit counter could never pass 0xFF and end the loop.
        for (int b = 1; b <= 0xFF; ++b) {
            if (b != '\r' && b != '\n')
                every += char(b);
            // Breaks after 32, 64 and so on up to 224: seven line ends, then an eighth line of
            // 0xE1 to 0xFF without one. 0x80 right after 0x7F is not valid UTF-8, so the whole is
            // read as Windows-1252.
            if (b % 32 == 0)
                every += "\r\n";
        }
        QTest::newRow("every byte, no final line end") << every;
        QTest::newRow("every byte, final line end") << every + "\r\n";
        QTest::newRow("blank lines at the end") << QByteArray("set a 1\r\n\r\n\r\n");
        QTest::newRow("empty") << QByteArray();
    }
    void unchangedFileIsSavedByteForByte() {
        QFETCH(QByteArray, bytes);
        const QString path = write("server.cfg", bytes);
        QVERIFY(m_ui.window()->openFile(path));
        app::SaveDialog& dialog = m_ui.window()->saveDialog();
        QCOMPARE(dialog.offeredPath(), path);
        // The path that the dialog offers is fed back as its answer, as if the user had accepted
        // it.
        dialog.setNextFileName(dialog.offeredPath());
        QFile::remove(path); // so that only the save can bring it back
        m_ui.click("btnSave");
        QCOMPARE(fileBytes(path), bytes);
    }

    void otherFilesAreSavedAsTheGameReadsThem_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QString>("message");
        QTest::newRow("LF") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n")
                            << "Saved saved.cfg: 2 lines, 6 bytes.";
        // Existing line ends are rewritten but none is added after "b", so 3 bytes become 4.
        QTest::newRow("CR without final line end")
            << QByteArray("a\rb") << QByteArray("a\r\nb") << "Saved saved.cfg: 2 lines, 4 bytes.";
        // The mark is dropped, é shrinks from two bytes to one and € from three to one: 14
        // characters and a CR LF make 16 bytes.
        QTest::newRow("UTF-8 with mark")
            << QByteArray("\xEF\xBB\xBFset x \"Caf\xC3\xA9 \xE2\x82\xAC\"\n")
            << QByteArray("set x \"Caf\xE9 \x80\"\r\n") << "Saved saved.cfg: 1 line, 16 bytes.";
    }
    void otherFilesAreSavedAsTheGameReadsThem() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, saved);
        QFETCH(QString, message);
        QVERIFY(m_ui.window()->openFile(write("server.cfg", bytes)));
        m_ui.window()->saveDialog().setNextFileName(m_dir.filePath("saved.cfg"));
        m_ui.click("btnSave");
        QCOMPARE(fileBytes(m_dir.filePath("saved.cfg")), saved);
        QCOMPARE(statusMessage(), message);
    }

    void unsavableLineStopsTheSave() {
        QVERIFY(m_ui.window()->openFile(write("server.cfg", "set a 1\nset b \"\xE2\x98\x85\"\n")));
        MessageBoxWatch box;
        box.closeNext();
        m_ui.window()->saveDialog().setNextFileName(m_dir.filePath("stopped.cfg"));
        m_ui.click("btnSave");
        QVERIFY(box.seen);
        QVERIFY2(box.text.contains("on line 2"), qPrintable(box.text));
        // No other test writes this name, so the file could only come from the save that should
        // have stopped.
        QVERIFY(!QFile::exists(m_dir.filePath("stopped.cfg")));
    }

    void menuOpensThePickedFile() {
        const QString path = write("server.cfg", "set a 1\r\n");
        auto* open = m_ui.action("menuOpen");
        QCOMPARE(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QVERIFY(open->isEnabled());
        // The name set here answers the next opening of the dialog, so trigger() does not wait for
        // a user.
        m_ui.window()->openDialog().setNextFileName(path);
        open->trigger();
        QCOMPARE(editorText(), "set a 1\n");
        QVERIFY(open->isEnabled());

        // A cancelled dialog changes nothing.
        m_ui.window()->openDialog().setNextFileName(QString());
        open->trigger();
        QCOMPARE(editorText(), "set a 1\n");
    }

    // The real dialog: its filters, and the folder that it starts in.
    void openDialogStartsInTheLastFolder() {
        // Opens the dialog through the menu, reads it from a timer that fires in the dialog's own
        // event loop, and rejects it so that no file is opened. If no file dialog came up the
        // result stays empty, and the comparisons below fail.
        const auto folderShown = [&] {
            QString folder;
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                QCOMPARE(dialog->objectName(), "OpenDialog1");
                QCOMPARE(dialog->nameFilters(),
                         (QStringList{"CFG files (*.cfg)", "All files (*)"}));
                QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
                folder = dialog->directory().absolutePath();
                dialog->reject();
            });
            m_ui.action("menuOpen")->trigger();
            return folder;
        };
        // Nothing has been opened or saved in this window yet, so the current folder is expected.
        QCOMPARE(folderShown(), QDir::current().absolutePath());

        QDir(m_dir.path()).mkdir("opened");
        QVERIFY(m_ui.window()->openFile(write("opened/a.cfg", "set a 1\r\n")));
        QCOMPARE(folderShown(), m_dir.filePath("opened"));

        // Saving elsewhere moves the starting folder on, away from that of the opened file.
        QDir(m_dir.path()).mkdir("saved");
        m_ui.window()->saveDialog().setNextFileName(m_dir.filePath("saved/b.cfg"));
        m_ui.click("btnSave");
        QCOMPARE(folderShown(), m_dir.filePath("saved"));
    }

    // A name typed and taken with Return while its completion list is open: the list goes with
    // the dialog, and the keyboard is the window's again.
    void nothingOfTheDialogStaysOnScreen() {
        const QString path = write("typed.cfg", "set a 1\r\n");
        // A QPointer turns null if the popup is destroyed, so the checks made after the dialog has
        // closed do not reach a deleted widget.
        QPointer<QWidget> list;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Whatever fails below, the dialog goes, so that the test never waits on it.
            const auto closeAnyway = qScopeGuard([dialog] {
                if (dialog->isVisible())
                    dialog->reject();
            });
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(name && name->completer());
            name->setText(m_dir.filePath("typ"));
            list = name->completer()->popup();
            // The folder is listed in the background, slowly on a busy machine: the list opens
            // once it is.
            QTRY_VERIFY_WITH_TIMEOUT((name->completer()->complete(), list->isVisible()), 30'000);
            // The whole name typed, the list still open on it. (selectFile() would leave the
            // field as it is whenever the field has the keyboard, and the dialog would then
            // stop on a message that "typ" is no file.)
            name->setText(path);
            // complete() is called again on each try before visibility is tested, because one call
            // made too early would open nothing and not be repeated.
            QTRY_VERIFY_WITH_TIMEOUT((name->completer()->complete(), list->isVisible()), 30'000);
            // QFileDialog makes accept() protected, while QDialog has it public; as it is virtual,
            // the call through the base still runs the file dialog's own version.
            static_cast<QDialog*>(dialog)->accept();
        });
        m_ui.action("menuOpen")->trigger();
        QCOMPARE(editorText(), "set a 1\n");
        // Null too if the lambda stopped before it reached the list, so this also guards the next
        // line.
        QVERIFY(list);
        QVERIFY(!list->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    // A file dropped over a field, the Editor or the bare window opens; the field takes no text.
    void droppedFileOpens_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("field") << "edCodhost";
        QTest::newRow("window") << "Form1";
        QTest::newRow("Editor") << "Editor";
    }
    void droppedFileOpens() {
        QFETCH(QString, target);
        if (target == "Editor")
            m_ui.click("btnFinish");
        const QString path = write("dropped.txt", "set a 1\r\n");
        const std::unique_ptr<QMimeData> data(filesData({path}));
        auto* widget = target == "Form1" ? m_ui.window() : m_ui.find<QWidget>(target);
        if (auto* editor = qobject_cast<QPlainTextEdit*>(widget)) {
            // A text edit takes its drops on the viewport, not on itself. The generated script is
            // saved first, so that the drop finds nothing unsaved to ask about.
            widget = editor->viewport();
            m_ui.window()->saveDialog().setNextFileName(m_dir.filePath("created.cfg"));
            m_ui.click("btnSave");
        }
        drop(widget, *data);
        // Tried until it holds, since the file may be opened after the drop event has returned.
        QTRY_COMPARE(editorText(), "set a 1\n");
        // The field under the drop takes the file's value (it has none), never its name.
        QCOMPARE(m_ui.find<QLineEdit>("edCodhost")->text(), QString());
        QCOMPARE(openMessage(), "Opened dropped.txt: 1 line, Windows-1252, CR LF. The pages "
                                "hold 0 rows; 1 line is only in the text.");
    }

    void droppedTextStillGoesIntoTheEditor() {
        m_ui.click("btnFinish");
        m_ui.editor()->clear();
        QMimeData data;
        data.setText("set typed 1");
        drop(m_ui.editor()->viewport(), data);
        QCOMPARE(editorText(), "set typed 1");
    }

    void severalDroppedFilesOpenNone() {
        const std::unique_ptr<QMimeData> data(
            filesData({write("a.cfg", "set a 1\r\n"), write("b.cfg", "set b 1\r\n")}));
        drop(m_ui.window(), *data);
        QTRY_COMPARE(statusMessage(),
                     "Drop one file at a time: none of the 2 files dropped was opened.");
        // An opened file would leave the Editor as the single visible tab.
        QCOMPARE(m_ui.visibleTabs().size(), 7);
        QCOMPARE(editorText(), QString());
    }

    void fileOpensRightAfterTheWindowShows_data() {
        QTest::addColumn<bool>("named");
        // The command line names it, and it is read once the event loop runs.
        QTest::newRow("named when starting") << true;
        // As the screenshot tool does: straight after the start, before any event is handled.
        QTest::newRow("opened right after the start") << false;
    }
    void fileOpensRightAfterTheWindowShows() {
        QFETCH(bool, named);
        // The test starts a window of its own. cleanup() closes the fixture once more, so its
        // close() has to put up with a second call.
        m_ui.close();
        const QString path = write("server.cfg", "set a 1\r\n");
        const std::unique_ptr<app::MainWindow> window =
            named ? app::startMainWindow(path) : app::startMainWindow();
        if (!named)
            QVERIFY(window->openFile(path));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* editor = window->findChild<QPlainTextEdit*>("Editor");
        // A file named at the start is read once events are handled, and QTRY_COMPARE keeps
        // handling them between its tries.
        QTRY_COMPARE(editor->toPlainText(), "set a 1\n");
        QVERIFY(editor->isVisible());
    }

    void refusedFileLeavesTheWindowAsItWas_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // The length is given because a QByteArray made from the literal alone would end at the
        // NUL.
        QTest::newRow("NUL") << "nul.cfg" << QByteArray("set a 1\r\nset b \"x\0y\"\r\n", 21)
                             << "Line 2 holds a NUL byte, where the game stops reading the file.";
        QTest::newRow("line too long")
            << "long.cfg" << QByteArray("set a 1\n") + QByteArray(8193, 'x')
            << "Line 2 is longer than 8,192 characters, the most that the Editor takes on one "
               "line.";
        // 50,001 bytes in all, so the line count alone is over its limit.
        QTest::newRow("too many lines")
            << "many.cfg" << lines(50'001, "\n")
            << "It has 50,001 lines, and Tolvane opens files of up to 50,000 lines.";
        // 1 MiB / 32 + 1 is 32,769 lines of 32 bytes, 1,048,608 bytes in all: 32 over the size
        // limit, with the number and length of the lines within theirs.
        QTest::newRow("too large")
            << "large.cfg" << lines(1024 * 1024 / 32 + 1, QByteArray(30, 'x') + "\r\n")
            << "It is larger than 1 MiB (1,048,576 bytes), the most that Tolvane opens.";
        QTest::newRow("folder") << "folder" << QByteArray() << "It is a folder.";
        QTest::newRow("missing") << "missing.cfg" << QByteArray() << "There is no such file.";
        QTest::newRow("unreadable")
            << "unreadable.cfg" << QByteArray("set a 1\r\n") << "Permission denied.";
    }
    void refusedFileLeavesTheWindowAsItWas() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = m_dir.filePath(name);
        // write() would make a plain file under either name, so the folder is created here and the
        // missing file is left out.
        if (name == "folder")
            QVERIFY(QDir(m_dir.path()).mkdir(name));
        else if (name != "missing.cfg")
            write(name, bytes);
        if (name == "unreadable.cfg") {
            // Permission bits do not stop the superuser, so the file would open.
            if (geteuid() == 0)
                QSKIP("the superuser reads every file");
            QFile::setPermissions(path, QFileDevice::WriteOwner);
        }

        // First with the window as it starts, then with a generated and edited script, which is
        // unsaved work that a refused file must not touch.
        for (const bool generated : {false, true}) {
            if (generated) {
                m_ui.click("btnFinish");
                m_ui.editor()->appendPlainText("set edited 1");
            }
            const QString text = editorText();
            const QStringList tabs = m_ui.visibleTabs();
            const QString offered = m_ui.window()->saveDialog().offeredPath();
            // Nothing is asked: the question would be about work that stays.
            m_ui.window()->saveQuestion().setNextAnswer(app::SaveQuestion::Answer::Discard);
            MessageBoxWatch box;
            box.closeNext();
            QVERIFY(!m_ui.window()->openFile(path));
            // The question would use up the answer set above; still waiting, it shows that nothing
            // was asked.
            QVERIFY(m_ui.window()->saveQuestion().answerWaiting());
            // Both values go into one arg() call, which fills them in together, so something like
            // "%2" within the path is left alone.
            QCOMPARE(box.text, QStringLiteral("Cannot open \"%1\". %2").arg(path, reason));
            QCOMPARE(editorText(), text);
            QCOMPARE(m_ui.visibleTabs(), tabs);
            QCOMPARE(m_ui.window()->saveDialog().offeredPath(), offered);
        }
    }

private:
    // Returns the full path; a subfolder in `name` must exist already, and a file of that name is
    // overwritten. qFatal() ends the run, as QVERIFY cannot return from a function with a result.
    // `file` closes as it goes out of scope, so the bytes are written out before the caller uses
    // the path.
    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return file.fileName();
    }
    // The text as it is saved: toPlainText() would turn no-break spaces into plain ones.
    QString editorText() const {
        // The raw text has U+2029 between paragraphs: "a\nb" in a file comes back as "a", U+2029,
        // "b" until it is replaced.
        QString text = m_ui.editor()->document()->toRawText();
        text.replace(QChar::ParagraphSeparator, u'\n');
        return text;
    }
    QString statusMessage() const { return m_ui.find<QStatusBar>("StatusBar1")->currentMessage(); }
    // What opening said, over the Editor.
    QString openMessage() const {
        // A bar out of sight gives an empty string, so text left in it from earlier is not taken
        // for a new message. isVisibleTo() leaves aside whether the window itself is on screen.
        const auto* text = m_ui.find<QLabel>("MessageBarText");
        return text->isVisibleTo(m_ui.window()) ? text->text() : QString();
    }

    WindowFixture m_ui;
    // Removed with the test object. Files of earlier tests stay until then, so a name that must
    // not exist, such as "missing.cfg", must not be written by another test.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestOpenFile)
#include "tst_open_file.moc"
