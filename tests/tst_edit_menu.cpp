#include <app/editor/editor_page.h>
#include <app/editor/marks/line_marks.h>
#include <app/startup.h>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <tests/window_fixture.h>

namespace {

// The codes of the check's marks in the Editor, line by line.
QStringList codesIn(const QPlainTextEdit* editor) {
    QStringList codes;
    for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next()) {
        for (const app::LineMark& mark : app::LineMarks::marksOf(block)) {
            if (mark.finding)
                codes.append(mark.finding->code());
        }
    }
    return codes;
}

} // namespace

class TestEditMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }
    void init() { m_ui.openActive(); }
    void cleanup() { m_ui.close(); }

    // Between File and Help; every item with its shortcut and an access key of its own.
    void itemsStandWithTheirShortcutsAndKeys() {
        const QList<QAction*> menus = m_ui.window()->menuBar()->actions();
        QCOMPARE(menus.at(1)->menu()->objectName(), "Edit1");
        QCOMPARE(menus.at(1)->text(), "&Edit");
        const QList<std::pair<QString, QKeySequence>> items = {
            {"menuUndo", QKeySequence::Undo},
            {"menuRedo", QKeySequence::Redo},
            {"menuCut", QKeySequence::Cut},
            {"menuCopy", QKeySequence::Copy},
            {"menuPaste", QKeySequence::Paste},
            {"menuSelectAll", QKeySequence::SelectAll},
            {"menuFind", QKeySequence(Qt::CTRL | Qt::Key_F)},
            {"menuFindNext", QKeySequence(Qt::Key_F3)},
            {"menuFindPrevious", QKeySequence(Qt::SHIFT | Qt::Key_F3)},
            {"menuReplace", QKeySequence(Qt::CTRL | Qt::Key_H)},
            {"menuGoToLine", QKeySequence(Qt::CTRL | Qt::Key_G)},
            {"menuNextFinding", QKeySequence(Qt::Key_F8)},
            {"menuPreviousFinding", QKeySequence(Qt::SHIFT | Qt::Key_F8)},
        };
        QSet<QChar> keys;
        for (const auto& [name, shortcut] : items) {
            QAction* item = m_ui.action(name);
            QCOMPARE(item->shortcut(), shortcut);
            const qsizetype amp = item->text().indexOf(u'&');
            QVERIFY2(amp >= 0, qPrintable(name));
            const QChar key = item->text().at(amp + 1).toLower();
            QVERIFY2(!keys.contains(key), qPrintable(name));
            keys.insert(key);
        }
        QVERIFY(!keys.contains(u'v')); // Game &Version's
    }

    // The Editor's commands act only while its page is open, but F8 goes among the findings of the
    // pages too; the editing commands act on the control with the keyboard, where it can.
    void itemsAreEnabledWhereTheyCanAct() {
        QVERIFY(m_ui.action("menuNextFinding")->isEnabled());
        QVERIFY(!m_ui.action("menuFind")->isEnabled());
        auto* host = m_ui.reach<QLineEdit>("edCodhost");
        host->setFocus();
        host->selectAll();
        QMenu* edit = m_ui.find<QMenu>("Edit1");
        QMetaObject::invokeMethod(edit, "aboutToShow");
        QVERIFY(m_ui.action("menuCopy")->isEnabled());
        QVERIFY(!m_ui.action("menuUndo")->isEnabled());
        m_ui.action("menuCut")->trigger();
        QCOMPARE(host->text(), QString());
        QCOMPARE(QApplication::clipboard()->text(), "CoD2Host");
        QMetaObject::invokeMethod(edit, "aboutToShow");
        QVERIFY(m_ui.action("menuUndo")->isEnabled());
        m_ui.action("menuUndo")->trigger();
        QCOMPARE(host->text(), "CoD2Host");

        // A password is never copied out of its field.
        auto* password = m_ui.reach<QLineEdit>("edRcon");
        password->setFocus();
        QTest::keyClicks(password, "secret");
        password->selectAll();
        QMetaObject::invokeMethod(edit, "aboutToShow");
        QVERIFY(!m_ui.action("menuCopy")->isEnabled());
        QVERIFY(!m_ui.action("menuCut")->isEnabled());

        m_ui.click("btnFinish");
        QVERIFY(m_ui.action("menuNextFinding")->isEnabled());
        QVERIFY(m_ui.action("menuFind")->isEnabled());
        m_ui.action("menuFind")->trigger();
        QTRY_VERIFY(m_ui.find<QWidget>("FindBar")->isVisible());
    }

    // 1.3 at the start; the marks follow the version chosen at once.
    void gameVersionChangesTheMarks() {
        QVERIFY(m_ui.action("menuGame13")->isChecked());
        m_ui.click("btnFinish");
        m_ui.editor()->setPlainText("pb_sv_enable\nset sv_punkbuster 1");
        QCOMPARE(codesIn(m_ui.editor()), QStringList{"write-protected"});
        m_ui.action("menuGame10")->trigger();
        QVERIFY(m_ui.action("menuGame10")->isChecked());
        QCOMPARE(codesIn(m_ui.editor()), QStringList{"punkbuster-not-in-version"});
    }

    // `--game 1.0` on the command line: the window starts reading as 1.0, the pages too.
    void windowStartsWithTheVersionAsked() {
        m_ui.close();
        m_ui.open(cfg::GameVersion::V1_0);
        QVERIFY(m_ui.action("menuGame10")->isChecked());
        auto* rotation = m_ui.reach<QLineEdit>("edRotation");
        rotation->setText("gametype tdm map mp_harbor");
        QVERIFY(m_ui.find<QLabel>("rotationBudget")->text().contains("mp_harbor"));
        m_ui.click("btnFinish");
        m_ui.editor()->setPlainText("pb_sv_enable\nset sv_punkbuster 1");
        QCOMPARE(codesIn(m_ui.editor()), QStringList{"punkbuster-not-in-version"});
    }

    // While the text names a version, it decides, and the menu shows it; choosing another
    // rewrites the comment as one step of undo.
    void commentOfTheTextDecidesTheVersion() {
        m_ui.click("btnFinish");
        m_ui.editor()->setPlainText("// tolvane: game 1.0\npb_sv_enable");
        QVERIFY(m_ui.action("menuGame10")->isChecked());
        QCOMPARE(codesIn(m_ui.editor()), QStringList{"punkbuster-not-in-version"});
        m_ui.action("menuGame12")->trigger();
        QCOMPARE(m_ui.editor()->toPlainText(), "// tolvane: game 1.2\npb_sv_enable");
        QVERIFY(m_ui.action("menuGame12")->isChecked());
        QCOMPARE(codesIn(m_ui.editor()), QStringList());
        m_ui.editor()->undo();
        QCOMPARE(m_ui.editor()->toPlainText(), "// tolvane: game 1.0\npb_sv_enable");
        QVERIFY(m_ui.action("menuGame10")->isChecked());
        // Without the comment, the menu's own choice stands again.
        m_ui.editor()->setPlainText("pb_sv_enable");
        QVERIFY(m_ui.action("menuGame13")->isChecked());
    }

    // A file without the comment leaves the menu as it is.
    void openingAFileWithoutTheCommentKeepsTheVersion() {
        QTemporaryDir dir;
        const QString path = dir.filePath("server.cfg");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("pb_sv_enable\r\n");
        file.close();
        m_ui.action("menuGame10")->trigger();
        QVERIFY(m_ui.window()->openFile(path));
        QVERIFY(m_ui.action("menuGame10")->isChecked());
        QCOMPARE(codesIn(m_ui.editor()), QStringList{"punkbuster-not-in-version"});
    }

    // Escape closes the find bar while it has the keyboard, then the notice over the Editor.
    void escapeClosesTheNearestFirst() {
        m_ui.click("btnFinish");
        auto* page = m_ui.find<app::EditorPage>("TabSheet8");
        page->showMessage("A notice.");
        m_ui.action("menuFind")->trigger();
        QTRY_VERIFY(m_ui.find<QWidget>("FindBar")->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!m_ui.find<QWidget>("FindBar")->isVisible());
        QVERIFY(m_ui.editor()->hasFocus());
        QCOMPARE(page->message(), "A notice.");
        QTest::keyClick(m_ui.editor(), Qt::Key_Escape);
        QCOMPARE(page->message(), QString());
        QVERIFY(m_ui.editor()->hasFocus());
    }

    // The title names the file last opened or saved, with * while the text differs from it.
    void titleNamesTheFile() {
        const QString plain = m_ui.window()->windowTitle();
        QTemporaryDir dir;
        m_ui.click("btnFinish");
        QCOMPARE(m_ui.window()->windowTitle(), plain);
        m_ui.window()->saveDialog().setNextFileName(dir.filePath("server.cfg"));
        m_ui.click("btnSave");
        QCOMPARE(m_ui.window()->windowTitle(), "server.cfg[*] - " + plain);
        QVERIFY(!m_ui.window()->isWindowModified());
        QTest::keyClicks(m_ui.editor(), "x");
        QVERIFY(m_ui.window()->isWindowModified());
        m_ui.editor()->undo();
        QVERIFY(!m_ui.window()->isWindowModified());
        m_ui.window()->recreateQuestion().setNextAnswer(app::RecreateQuestion::Answer::Recreate);
        m_ui.click("btnRec");
        QCOMPARE(m_ui.window()->windowTitle(), plain);
    }

    // The context menu of a marked line offers the comments that silence its codes; each is one
    // step of undo, and the game reads them as the comments they are.
    void contextMenuIgnoresACode_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::newRow("on this line") << "ignoreOnLine:value-refused"
                                      << "set sv_fps 20\n// tolvane: ignore value-refused\n"
                                         "set sv_maxclients 100\nset sv_maxclients 200";
        QTest::newRow("in this file") << "ignoreInFile:value-refused"
                                      << "// tolvane: ignore-file value-refused\nset sv_fps 20\n"
                                         "set sv_maxclients 100\nset sv_maxclients 200";
    }
    void contextMenuIgnoresACode() {
        QFETCH(QString, item);
        QFETCH(QString, text);
        m_ui.click("btnFinish");
        const QString before = "set sv_fps 20\nset sv_maxclients 100\nset sv_maxclients 200";
        m_ui.editor()->setPlainText(before);
        QCOMPARE(codesIn(m_ui.editor()), (QStringList{"value-refused", "value-refused"}));
        QVERIFY(!m_ui.chooseFromEditorMenu(1, item).isNull());
        QCOMPARE(m_ui.editor()->toPlainText(), text);
        const int left = item.startsWith("ignoreOnLine") ? 1 : 0;
        QCOMPARE(codesIn(m_ui.editor()).size(), left);
        m_ui.editor()->undo();
        QCOMPARE(m_ui.editor()->toPlainText(), before);
    }

private:
    // Opens the Editor's context menu on a line and chooses an item of it by name.

    WindowFixture m_ui;
};

QTEST_MAIN(TestEditMenu)
#include "tst_edit_menu.moc"
