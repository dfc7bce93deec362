#include <app/editor/editor_page.h>
#include <app/editor/names/cvar_completer.h>
#include <app/startup.h>
#include <QTextBlock>
#include <QTreeView>
#include <tests/window_fixture.h>

// Completion of cvar names after "set ", "sets " and "seta ", by the keys, in the window as the
// program builds it.
class TestCvarCompletion : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }
    void init() {
        m_ui.openActive();
        m_ui.click("btnFinish");
        m_ui.editor()->clear();
        m_ui.editor()->document()->clearUndoRedoStacks();
        m_ui.editor()->setFocus();
    }
    void cleanup() { m_ui.close(); }

    // Two letters of the name open the list, not one; every name in it starts with them, in any
    // case, and each has what it does beside it.
    void twoLettersOpenTheList_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("start");
        QTest::newRow("set") << "set sv"
                             << "sv";
        QTest::newRow("sets") << "sets _a"
                              << "_a";
        QTest::newRow("seta in capitals, indented") << "  SETA\tSV"
                                                    << "sv";
    }
    void twoLettersOpenTheList() {
        QFETCH(QString, typed);
        QFETCH(QString, start);
        type(typed.chopped(1));
        QVERIFY(!completer()->isOpen());
        type(typed.right(1));
        QVERIFY(completer()->isOpen());
        const QStringList offered = completer()->offered();
        QVERIFY(offered.size() > 1);
        for (const QString& name : offered)
            QVERIFY2(name.startsWith(start, Qt::CaseInsensitive), qPrintable(name));
        const QAbstractItemModel* rows = completer()->list()->model();
        for (int row = 0; row < rows->rowCount(); ++row)
            QVERIFY(!rows->index(row, 1).data().toString().isEmpty());
        QCOMPARE(completer()->current(), offered.front());
        // The letters went into the text, and nothing else.
        QCOMPARE(m_ui.editor()->toPlainText(), typed);
    }

    // Not after another command, nor in the value.
    void otherPlacesOpenNothing_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("another command") << "map mp";
        QTest::newRow("the value") << "set sv_hostname sv";
        QTest::newRow("no blank after set") << "setsv";
        QTest::newRow("a comment") << "// set sv";
        QTest::newRow("set later in the line") << "map_rotate; set sv";
    }
    void otherPlacesOpenNothing() {
        QFETCH(QString, typed);
        type(typed);
        QVERIFY(!completer()->isOpen());
        QTest::keyClick(m_ui.editor(), Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(!completer()->isOpen());
        QCOMPARE(m_ui.editor()->toPlainText(), typed);
    }

    // Ctrl+Space opens it with fewer letters, or none: then every name of the version.
    void ctrlSpaceOpensTheList() {
        type("set ");
        QTest::keyClick(m_ui.editor(), Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(completer()->isOpen());
        const qsizetype all = completer()->offered().size();
        QVERIFY(all > 100);
        type("s");
        QVERIFY(completer()->isOpen());
        QVERIFY(completer()->offered().size() < all);
        QCOMPARE(m_ui.editor()->toPlainText(), "set s");
    }

    // Return or Tab put the chosen name in place of what was typed, as one step of undo; Down
    // chooses the next.
    void returnOrTabInsertsTheName_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("Return") << "set sv_maxr" << QList<int>{Qt::Key_Return} << "set sv_maxRate";
        QTest::newRow("Enter") << "set sv_maxr" << QList<int>{Qt::Key_Enter} << "set sv_maxRate";
        QTest::newRow("Tab") << "seta g_gamet" << QList<int>{Qt::Key_Tab} << "seta g_gametype";
        QTest::newRow("small letters")
            << "sets _admin" << QList<int>{Qt::Key_Down, Qt::Key_Tab} << "sets _Admin1";
        QTest::newRow("Down, Return")
            << "set sv_maxp" << QList<int>{Qt::Key_Down, Qt::Key_Return} << "set sv_maxPing";
    }
    void returnOrTabInsertsTheName() {
        QFETCH(QString, typed);
        QFETCH(QList<int>, keys);
        QFETCH(QString, text);
        type(typed);
        QVERIFY(completer()->isOpen());
        for (const int key : keys)
            press(Qt::Key(key));
        QVERIFY(!completer()->isOpen());
        QCOMPARE(m_ui.editor()->toPlainText(), text);
        QCOMPARE(m_ui.editor()->textCursor().positionInBlock(), text.size());
        m_ui.editor()->undo();
        QCOMPARE(m_ui.editor()->toPlainText(), typed);
    }

    // The whole name around the cursor is replaced, not only what stands before it.
    void theWholeNameIsReplaced() {
        type("set sv_maxRte 25000");
        QTextCursor cursor = m_ui.editor()->textCursor();
        cursor.setPosition(QStringLiteral("set sv_max").size());
        m_ui.editor()->setTextCursor(cursor);
        QTest::keyClick(m_ui.editor(), Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(completer()->isOpen());
        while (completer()->current() != "sv_maxRate")
            press(Qt::Key_Down);
        press(Qt::Key_Tab);
        QCOMPARE(m_ui.editor()->toPlainText(), "set sv_maxRate 25000");
    }

    // Escape closes the list and leaves the text; typing on in the same name does not open it
    // again, a new name does, and so does Ctrl+Space.
    void escapeClosesTheList() {
        type("set sv");
        QVERIFY(completer()->isOpen());
        press(Qt::Key_Escape);
        QVERIFY(!completer()->isOpen());
        QCOMPARE(m_ui.editor()->toPlainText(), "set sv");
        QVERIFY(m_ui.editor()->hasFocus());
        type("_m");
        QVERIFY(!completer()->isOpen());
        QTest::keyClick(m_ui.editor(), Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(completer()->isOpen());
        press(Qt::Key_Escape);
        type(" 1\nset sv");
        QVERIFY(completer()->isOpen());
    }

    // When what was typed is a whole name, still the one chosen, Return is the Editor's: a new
    // line. Having chosen another, Return takes it.
    void returnOnAWholeNameStartsALine_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("the only name") << "set sv_fps";
        QTest::newRow("longer names follow it") << "sets _Admin";
        QTest::newRow("in other capitals") << "set SV_FPS";
    }
    void returnOnAWholeNameStartsALine() {
        QFETCH(QString, typed);
        type(typed);
        QVERIFY(completer()->isOpen());
        press(Qt::Key_Return);
        QVERIFY(!completer()->isOpen());
        QCOMPARE(m_ui.editor()->toPlainText(), typed + "\n");
        QCOMPARE(m_ui.editor()->textCursor().blockNumber(), 1);
    }
    void returnTakesAnotherNameChosen() {
        type("sets _Admin");
        QVERIFY(completer()->offered().size() > 1);
        press(Qt::Key_Down);
        const QString chosen = completer()->current();
        QVERIFY(chosen != "_Admin");
        press(Qt::Key_Return);
        QCOMPARE(m_ui.editor()->toPlainText(), "sets " + chosen);
    }

    // The names are those of the text's game version: sv_wwwDownload came with 1.2.
    void namesAreTheVersions_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<bool>("offered");
        QTest::newRow("1.3") << "menuGame13"
                             << "" << true;
        QTest::newRow("1.2") << "menuGame12"
                             << "" << true;
        QTest::newRow("1.0") << "menuGame10"
                             << "" << false;
        QTest::newRow("1.0 by a comment") << "menuGame13"
                                          << "// tolvane: game 1.0\n"
                                          << false;
        QTest::newRow("1.3 by a comment") << "menuGame10"
                                          << "// tolvane: game 1.3\n"
                                          << true;
    }
    void namesAreTheVersions() {
        QFETCH(QString, game);
        QFETCH(QString, comment);
        QFETCH(bool, offered);
        m_ui.action(game)->trigger();
        m_ui.editor()->setPlainText(comment);
        m_ui.editor()->moveCursor(QTextCursor::End);
        type("set sv_");
        QVERIFY(completer()->isOpen());
        const QStringList names = completer()->offered();
        QCOMPARE(names.contains("sv_wwwDownload"), offered);
        QCOMPARE(names.contains("sv_punkbuster"), offered);
        // Names no version reads stay: mods read them, and the pages write sv_master1.
        QVERIFY(names.contains("sv_master1"));
        QVERIFY(names.contains("sv_maxRate"));
        // Misspellings are never offered.
        press(Qt::Key_Escape);
        m_ui.editor()->clear();
        type("set rconp");
        QVERIFY(!completer()->isOpen());
    }

private:
    app::CvarCompleter* completer() const {
        return m_ui.find<app::EditorPage>("TabSheet8")->completer();
    }

    // Keys go where the keyboard sends them: to the list while it is open, which passes them on.
    QWidget* keyboard() const {
        QWidget* popup = QApplication::activePopupWidget();
        return popup ? popup : m_ui.editor();
    }
    void press(Qt::Key key) { QTest::keyClick(keyboard(), key); }
    void type(const QString& text) {
        for (const QChar c : text) {
            if (c == u'\n')
                QTest::keyClick(keyboard(), Qt::Key_Return);
            else if (c == u'\t')
                QTest::keyClick(keyboard(), Qt::Key_Tab);
            else
                QTest::keyClicks(keyboard(), QString(c));
        }
    }

    WindowFixture m_ui;
};

QTEST_MAIN(TestCvarCompletion)
#include "tst_cvar_completion.moc"
