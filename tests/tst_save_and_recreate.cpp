#include <app/startup.h>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <tests/file_bytes.h>
#include <tests/window_fixture.h>

namespace {

// The line that a row added after the generated script and a password row stands on.
int failedSaveLine() {
    return static_cast<int>(startUpScript(cfg::SectionHeaders::Off).count(u'\n')) + 3;
}

// Answers the next modal window when it opens, noting what it said.
struct ModalAnswer {
    QString text;
    QString title;
    bool seen = false;

    void closeNextMessageBox() {
        QTimer::singleShot(0, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen = true;
                title = box->windowTitle();
                text = box->text();
                box->close();
            }
        });
    }
};

} // namespace

class TestSaveAndRecreate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }
    void init() {
        m_ui.open();
        QVERIFY(m_dir.isValid());
    }
    void cleanup() { m_ui.close(); }

    void unedited_result_is_written_byte_for_byte() {
        m_ui.click("btnFinish");
        const QString path = saveTo("server");
        QCOMPARE(path, m_dir.filePath("server.cfg"));
        QCOMPARE(fileBytes(path), startUpScript(cfg::SectionHeaders::On, "\r\n").toLatin1());
    }

    void everySaveCommandWritesTheSameFile_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("Save CFG") << 0;
        QTest::newRow("File > Save") << 1;
        QTest::newRow("Ctrl+S") << 2;
    }
    void everySaveCommandWritesTheSameFile() {
        QFETCH(int, command);
        m_ui.find<QCheckBox>("chkSlashes")->setChecked(false);
        m_ui.click("btnFinish");
        const QString path = m_dir.filePath("by-command.cfg");
        m_ui.window()->saveDialog().setNextFileName(path);
        switch (command) {
        case 0:
            m_ui.click("btnSave");
            break;
        case 1:
            m_ui.action("menuSave")->trigger();
            break;
        case 2:
            QTest::keyClick(m_ui.editor(), Qt::Key_S, Qt::ControlModifier);
            break;
        }
        QCOMPARE(fileBytes(path), startUpScript(cfg::SectionHeaders::Off, "\r\n").toLatin1());
    }

    void saveDoesNothingWhileEditing() {
        const QString path = m_dir.filePath("editing.cfg");
        m_ui.window()->saveDialog().setNextFileName(path);
        QTest::keyClick(m_ui.find<QWidget>("edAdmin"), Qt::Key_S, Qt::ControlModifier);
        m_ui.action("menuSave")->trigger();
        QVERIFY(!QFile::exists(path));
    }

    void editsAreWrittenAsTyped() {
        m_ui.find<QCheckBox>("chkSlashes")->setChecked(false);
        m_ui.click("btnFinish");
        QPlainTextEdit* editor = m_ui.editor();
        editor->setFocus();
        editor->moveCursor(QTextCursor::End);
        editor->insertPlainText(QString::fromUtf8("set g_motd \"Café\u00A0€\""));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, "set x \"1\"");
        const QString path = saveTo("edited.cfg");
        QCOMPARE(fileBytes(path), startUpScript(cfg::SectionHeaders::Off, "\r\n").toLatin1() +
                                      QByteArray("set g_motd \"Caf\xE9\xA0\x80\"\r\n"
                                                 "set x \"1\""));
    }

    void emptyEditorGivesAnEmptyFile() {
        m_ui.click("btnFinish");
        m_ui.editor()->clear();
        QCOMPARE(fileBytes(saveTo("empty.cfg")), QByteArray());
    }

    void offeredPathIsTheLastCompletedSave() {
        m_ui.click("btnFinish");
        SaveDialogAccess dialog{m_ui};
        QCOMPARE(dialog().offeredPath(), QString());
        const QString first = saveTo("first");
        QCOMPARE(dialog().offeredPath(), first);
        dialog().setNextFileName(QString());
        m_ui.click("btnSave");
        QCOMPARE(dialog().offeredPath(), first);
        const QString second = saveTo("second.cfg");
        QCOMPARE(dialog().offeredPath(), second);
    }

    void realDialogIsSetUpForCfgFiles() {
        m_ui.click("btnFinish");
        bool checked = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            checked = dialog->objectName() == "SaveDialog1" && dialog->windowTitle() == "Config" &&
                      dialog->acceptMode() == QFileDialog::AcceptSave &&
                      dialog->nameFilters() == QStringList{"cfg (*.cfg)"} &&
                      dialog->defaultSuffix() == "cfg" &&
                      dialog->testOption(QFileDialog::DontConfirmOverwrite) &&
                      dialog->isSizeGripEnabled();
            dialog->reject();
        });
        m_ui.click("btnSave");
        QVERIFY(checked);
        QCOMPARE(m_ui.window()->saveDialog().offeredPath(), QString());
    }

    void failedSaveKeepsEverything_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "missing/server.cfg"
                                        << ""
                                        << "Cannot create file";
        QTest::newRow("unencodable character over the old file")
            << "old.cfg" << QString::fromUtf8("sets _Admin2 \"Дмитрий\"")
            << QString::fromUtf8("\"Д\" (U+0414) on line %1").arg(failedSaveLine());
        QTest::newRow("NUL over the old file")
            << "old.cfg" << QStringLiteral("sets _Admin2 \"a%1b\"").arg(QChar(0))
            << QStringLiteral("NUL (U+0000) on line %1").arg(failedSaveLine());
    }
    void failedSaveKeepsEverything() {
        QFETCH(QString, name);
        QFETCH(QString, added);
        QFETCH(QString, reason);
        const QString rcon = "s3cret-rcon";
        m_ui.find<QCheckBox>("chkSlashes")->setChecked(false);
        m_ui.click("btnFinish");
        m_ui.editor()->appendPlainText("set rcon_Password \"" + rcon + "\"");
        const QString old = saveTo("old.cfg");
        const QByteArray oldBytes = fileBytes(old);
        if (!added.isEmpty())
            m_ui.editor()->appendPlainText(added);
        const QString text = m_ui.editor()->toPlainText();

        ModalAnswer answer;
        answer.closeNextMessageBox();
        const QString path = m_dir.filePath(name);
        m_ui.window()->saveDialog().setNextFileName(path);
        m_ui.click("btnSave");

        QVERIFY(answer.seen);
        QCOMPARE(answer.title, "Tolvane " TOLVANE_VERSION);
        QVERIFY2(answer.text.contains(path), qPrintable(answer.text));
        QVERIFY2(answer.text.contains(reason), qPrintable(answer.text));
        QVERIFY2(!answer.text.contains(rcon), "the message shows a password");
        QCOMPARE(m_ui.editor()->toPlainText(), text);
        QCOMPARE(m_ui.visibleTabs(), QStringList{"Editor"});
        QVERIFY(!m_ui.find<QPushButton>("btnSave")->isHidden());
        QCOMPARE(m_ui.window()->saveDialog().offeredPath(), old);
        QCOMPARE(fileBytes(old), oldBytes);
    }

    // Whatever separator is pasted into a one-line field, its value stays in its one row.
    void separatorPastedIntoAFieldStaysInItsRow_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("rowStart");
        QTest::addColumn<QString>("separator");
        const std::pair<const char*, QString> fields[] = {{"edCodhost", "set sv_hostname \""},
                                                          {"edLocation", "sets _Location \""},
                                                          {"edRcon", "set rcon_Password \""}};
        const std::pair<const char*, char16_t> separators[] = {
            {"CR", u'\r'},    {"LF", u'\n'},    {"LS", 0x2028}, {"PS", 0x2029},
            {"FDD0", 0xFDD0}, {"FDD1", 0xFDD1}, {"NUL", 0}};
        for (const auto& [field, rowStart] : fields) {
            for (const auto& [name, separator] : separators)
                QTest::addRow("%s %s", field, name)
                    << field << rowStart << QString(QChar(separator));
        }
    }
    void separatorPastedIntoAFieldStaysInItsRow() {
        QFETCH(QString, field);
        QFETCH(QString, rowStart);
        QFETCH(QString, separator);
        const QString typed = separator.at(0).isNull() ? QString() : QStringLiteral(" ");
        auto* control = m_ui.reach<QWidget>(field);
        auto* edit = qobject_cast<QComboBox*>(control)
                         ? qobject_cast<QComboBox*>(control)->lineEdit()
                         : qobject_cast<QLineEdit*>(control);
        edit->clear();
        QGuiApplication::clipboard()->setText("Secret" + separator + "PartTwo");
        edit->paste();
        m_ui.find<QCheckBox>("chkSlashes")->setChecked(false);
        m_ui.click("btnFinish");

        ModalAnswer answer;
        answer.closeNextMessageBox();
        const QByteArray bytes = fileBytes(saveTo("server.cfg"));
        QVERIFY2(!answer.seen, qPrintable(answer.text));
        const QByteArray row = (rowStart + "Secret" + typed + "PartTwo\"\r\n").toLatin1();
        QVERIFY2(bytes.startsWith(row) || bytes.contains("\r\n" + row), bytes.constData());
        QCOMPARE(bytes.count("PartTwo"), 1);
        QCOMPARE(bytes.count('\r'), bytes.count('\n'));
    }

    // NEL breaks no line: it stays in its one row, and the save names it, since Windows-1252 has
    // no byte for it (its 0x85 is an ellipsis). Nothing is written.
    void nelPastedIntoAFieldStaysInItsRowAndTheSaveNamesIt_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("rowStart");
        QTest::newRow("field") << "edCodhost"
                               << "set sv_hostname \"";
        QTest::newRow("list") << "edLocation"
                              << "sets _Location \"";
        QTest::newRow("password") << "edRcon"
                                  << "set rcon_Password \"";
    }
    void nelPastedIntoAFieldStaysInItsRowAndTheSaveNamesIt() {
        QFETCH(QString, field);
        QFETCH(QString, rowStart);
        const QString value = QStringLiteral("Secret%1PartTwo").arg(QChar(0x0085));
        auto* control = m_ui.reach<QWidget>(field);
        auto* edit = qobject_cast<QComboBox*>(control)
                         ? qobject_cast<QComboBox*>(control)->lineEdit()
                         : qobject_cast<QLineEdit*>(control);
        edit->clear();
        QGuiApplication::clipboard()->setText(value);
        edit->paste();
        QCOMPARE(edit->text(), value);
        m_ui.find<QCheckBox>("chkSlashes")->setChecked(false);
        m_ui.click("btnFinish");
        const QStringList lines = m_ui.editor()->toPlainText().split(u'\n');
        const qsizetype row = lines.indexOf(rowStart + value + u'"');
        QVERIFY2(row >= 0, qPrintable(m_ui.editor()->toPlainText()));
        QCOMPARE(m_ui.editor()->document()->blockCount(), lines.size());

        ModalAnswer answer;
        answer.closeNextMessageBox();
        const QString path = m_dir.filePath(field + ".cfg");
        m_ui.window()->saveDialog().setNextFileName(path);
        m_ui.click("btnSave");
        QVERIFY(answer.seen);
        const QString named = QStringLiteral("(U+0085) on line %1").arg(row + 1);
        QVERIFY2(answer.text.contains(named), qPrintable(answer.text));
        QVERIFY(!QFileInfo::exists(path));
    }

    void recreateKeepsEverySettingAndCreatesTheSameText() {
        m_ui.type("edAdmin", "Ann");
        m_ui.find<QCheckBox>("chkSlashes")->setChecked(false);
        m_ui.click("btnFinish");
        const QString generated = m_ui.editor()->toPlainText();
        m_ui.editor()->appendPlainText("set edited \"1\"");
        saveTo("server.cfg");

        // The line that no page holds goes, once the question says so.
        m_ui.window()->recreateQuestion().setNextAnswer(app::RecreateQuestion::Answer::Recreate);
        m_ui.click("btnRec");
        QVERIFY(!m_ui.window()->recreateQuestion().answerWaiting());

        QCOMPARE(m_ui.visibleTabs().first(), "Server Info");
        QCOMPARE(m_ui.tabs()->currentWidget()->objectName(), "TabSheet1");
        QVERIFY(m_ui.find<QPushButton>("btnRec")->isHidden());
        QVERIFY(!m_ui.find<QPushButton>("btnFinish")->isHidden());
        QVERIFY(!m_ui.action("menuSave")->isEnabled());
        QCOMPARE(m_ui.editor()->toPlainText(), QString());
        QCOMPARE(m_ui.find<QLineEdit>("edAdmin")->text(), "Ann");
        QVERIFY(!m_ui.find<QCheckBox>("chkSlashes")->isChecked());

        m_ui.click("btnFinish");
        QCOMPARE(m_ui.editor()->toPlainText(), generated);
    }

    // A value typed into the Editor's text comes back on its page with "Recreate!", whether the
    // text was saved since or not; a text nobody edited gives the pages nothing.
    void recreateTakesWhatWasTypedIntoTheText_data() {
        QTest::addColumn<bool>("saved");
        QTest::newRow("saved") << true;
        QTest::newRow("not saved") << false;
    }
    void recreateTakesWhatWasTypedIntoTheText() {
        QFETCH(bool, saved);
        m_ui.click("btnFinish");
        QTextCursor cursor = m_ui.editor()->document()->find("CoD2Host");
        QVERIFY(!cursor.isNull());
        cursor.insertText("My Host");
        if (saved)
            saveTo("typed.cfg");
        else
            m_ui.window()->saveQuestion().setNextAnswer(app::SaveQuestion::Answer::Discard);
        m_ui.click("btnRec");
        QVERIFY(!m_ui.window()->saveQuestion().answerWaiting());
        QCOMPARE(m_ui.reach<QLineEdit>("edCodhost")->text(), "My Host");
        m_ui.click("btnFinish");
        QVERIFY(m_ui.editor()->toPlainText().contains("set sv_hostname \"My Host\""));
    }
    void recreateAfterAnUneditedCreateTakesNothing() {
        m_ui.type("edAdmin", "Ann");
        m_ui.click("btnFinish");
        // The text typed and taken back again is as "Create!" wrote it.
        m_ui.editor()->appendPlainText("x");
        m_ui.editor()->undo();
        m_ui.reach<QLineEdit>("edAdmin");
        m_ui.click("btnRec");
        QCOMPARE(m_ui.reach<QLineEdit>("edAdmin")->text(), "Ann");
        QCOMPARE(m_ui.reach<QLineEdit>("edCodhost")->text(), "CoD2Host");
    }

private:
    struct SaveDialogAccess {
        WindowFixture& ui;
        app::SaveDialog& operator()() const { return ui.window()->saveDialog(); }
    };

    QString saveTo(const QString& name) {
        const QString path = m_dir.filePath(name);
        m_ui.window()->saveDialog().setNextFileName(path);
        m_ui.click("btnSave");
        return QFile::exists(path) ? path : path + ".cfg";
    }

    WindowFixture m_ui;
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestSaveAndRecreate)
#include "tst_save_and_recreate.moc"
