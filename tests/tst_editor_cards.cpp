#include <app/editor/editor_page.h>
#include <app/editor/marks/line_marks.h>
#include <app/editor/names/cvar_completer.h>
#include <app/editor/names/cvar_names.h>
#include <app/editor/names/reference_panel.h>
#include <app/startup.h>
#include <app/status_bar_arbiter.h>
#include <QHelpEvent>
#include <QMenu>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <tests/spoken_words.h>
#include <tests/window_fixture.h>

namespace {

const QString kEditorHint = QStringLiteral("You may modify your cfg here...");

QString plainOf(const QString& rich) {
    return QTextDocumentFragment::fromHtml(rich).toPlainText();
}

} // namespace

// The cards in the Editor: the tooltip on a cvar's name, the reference panel that F1 opens, and
// the correction of a misspelt name, in the window as the program builds it.
class TestEditorCards : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }
    void init() {
        m_ui.openActive();
        m_ui.click("btnFinish");
        QToolTip::hideText();
    }
    void cleanup() { m_ui.close(); }

    // Where a line names cvars: "name@start-end", as the engine splits the line into commands
    // and words.
    void namesOfALine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("set") << "set sv_maxRate 25000" << QStringList{"sv_maxRate@4-14"};
        QTest::newRow("seta in capitals, indented")
            << "  SETA\tg_gametype sd" << QStringList{"g_gametype@7-17"};
        QTest::newRow("a bare cvar with a card")
            << "sv_maxRate 25000" << QStringList{"sv_maxRate@0-10"};
        QTest::newRow("a bare word without one") << "mymod_speed 5" << QStringList{};
        QTest::newRow("a command") << "map_rotate" << QStringList{};
        QTest::newRow("two commands")
            << "set sv_fps 20; sets _Admin Sarge" << QStringList{"sv_fps@4-10", "_Admin@20-26"};
        QTest::newRow("quoted") << "set \"sv_fps\" 20" << QStringList{"sv_fps@5-11"};
        QTest::newRow("a comment") << "// set sv_fps 20" << QStringList{};
        QTest::newRow("after a comment")
            << "set sv_fps 20 // sv_maxRate" << QStringList{"sv_fps@4-10"};
        QTest::newRow("set alone") << "set " << QStringList{};
        QTest::newRow("two names") << "setfromdvar scr_motd sv_hostname"
                                   << QStringList{"scr_motd@12-20", "sv_hostname@21-32"};
        QTest::newRow("a letter beyond ASCII stays in the name")
            << QString::fromUtf8("set sv_maxRat\u00e9 1")
            << QStringList{QString::fromUtf8("sv_maxRat\u00e9@4-14")};
    }
    void namesOfALine() {
        QFETCH(QString, line);
        QFETCH(QStringList, names);
        QStringList found;
        for (const app::CvarName& name : app::CvarNames::inLine(line))
            found << QStringLiteral("%1@%2-%3").arg(name.name).arg(name.start).arg(name.end);
        QCOMPARE(found, names);
    }

    // On a cvar's name, the card follows the line's findings; elsewhere on the line, the findings
    // alone; on a clean line's name, the card alone.
    void toolTipShowsTheCardAfterTheFindings() {
        setText("set sv_maxclients 100\nset sv_maxRate 25000");
        const QString finding = sentencesOf(0);
        QVERIFY(finding.contains("[value-refused]"));

        const QString onName = plainOf(toolTipAt(0, "sv_maxclients"));
        QVERIFY2(onName.startsWith(finding), qPrintable(onName));
        QVERIFY2(onName.contains("sv_maxclients (game 1.3)\n"), qPrintable(onName));
        QVERIFY(onName.indexOf("sv_maxclients (game 1.3)") > onName.indexOf(finding));
        QVERIFY(onName.contains("Read by: "));

        QCOMPARE(toolTipAt(0, "100"), finding);

        const QString clean = plainOf(toolTipAt(1, "sv_maxRate"));
        QVERIFY2(clean.startsWith("sv_maxRate (game 1.3)\n"), qPrintable(clean));
        QVERIFY(clean.contains("Read by: the server"));
        QCOMPARE(toolTipAt(1, "25000"), kEditorHint);
        QCOMPARE(toolTipAt(1, "set"), kEditorHint);
    }

    // The card is the one of the version the text is read as: the menu's, or the one a comment
    // of the text names.
    void toolTipCardFollowsTheGameVersion() {
        setText("set sv_wwwDownload 1");
        QVERIFY(plainOf(toolTipAt(0, "sv_wwwDownload")).contains("Read by: the server"));
        m_ui.action("menuGame10")->trigger();
        const QString old = plainOf(toolTipAt(0, "sv_wwwDownload"));
        QVERIFY2(old.startsWith("sv_wwwDownload (game 1.0)"), qPrintable(old));
        QVERIFY(old.contains("Read by: nothing in the stock game 1.0"));
        setText("// tolvane: game 1.2\nset sv_wwwDownload 1");
        QVERIFY(plainOf(toolTipAt(1, "sv_wwwDownload")).startsWith("sv_wwwDownload (game 1.2)"));
    }

    // Names that match no card in any case show none, and break nothing.
    void badNamesGiveNoCard_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("completes");
        QTest::newRow("1,000 characters") << "set " + QString(1000, u'a') + " 1"
                                          << "aaaa" << false;
        QTest::newRow("1,000 starting with a real name")
            << "set sv_maxRate" + QString(986, u'x') + " 1"
            << "sv_maxRate" << false;
        QTest::newRow("a letter beyond ASCII")
            << QString::fromUtf8("set sv_maxRat\u00e9 1") << "sv_maxRat" << false;
        QTest::newRow("a byte 0xFF")
            << QString::fromLatin1("set sv_fps\xff 1") << "sv_fps" << false;
        QTest::newRow("beyond Latin-1")
            << QString::fromUtf8("set sv_fps\u4e2d 1") << "sv_fps" << false;
        // Ctrl+Space after "set " offers every name.
        QTest::newRow("set alone") << "set "
                                   << "set" << true;
    }
    void badNamesGiveNoCard() {
        QFETCH(QString, line);
        QFETCH(QString, name);
        QFETCH(bool, completes);
        setText(line);
        QVERIFY(!plainOf(toolTipAt(0, name)).contains("(game "));
        page()->toggleReference();
        app::ReferencePanel* panel = page()->referencePanel();
        QVERIFY(panel->isVisible());
        QVERIFY2(!panel->text().contains("(game "), qPrintable(panel->text()));
        QVERIFY(panel->text().startsWith("Tolvane has no card for ") ||
                panel->text().startsWith("No cvar on this line."));
        // Far fewer than the 1,000 characters are shown.
        QVERIFY(panel->text().size() < 200);
        // Completion, with the cursor at the name's end.
        QTextCursor end(m_ui.editor()->document());
        end.setPosition(line.endsWith(" 1") ? int(line.size()) - 2 : int(line.size()));
        m_ui.editor()->setTextCursor(end);
        m_ui.editor()->setFocus();
        QTest::keyClick(m_ui.editor(), Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(page()->completer()->isOpen(), completes);
        QCOMPARE(m_ui.editor()->toPlainText(), line);
    }

    // Made when first asked for; F1 opens it beside the Editor on the card of the cursor's line,
    // which it follows; F1 closes it again.
    void referencePanelFollowsTheCursor() {
        QVERIFY(!page()->referencePanel());
        QVERIFY(!m_ui.window()->findChild<app::ReferencePanel*>());
        setText("set sv_hostname \"Sarge's\"\n// rates\nset sv_maxRate 25000\nset mymod_x 1\n"
                "set rconpassword x");
        m_ui.editor()->setFocus();
        QTest::keyClick(m_ui.editor(), Qt::Key_F1);
        app::ReferencePanel* panel = page()->referencePanel();
        QVERIFY(panel && panel->isVisible());
        QVERIFY(m_ui.editor()->hasFocus());
        QCOMPARE(panel->shownName(), "sv_hostname");
        QVERIFY(panel->text().startsWith("sv_hostname (game 1.3)\n"));
        QCOMPARE(bodyOf(panel), panel->text());
        // Beside the Editor.
        QVERIFY(panel->geometry().left() > m_ui.editor()->geometry().right());

        putCursorOn(2);
        QCOMPARE(panel->shownName(), "sv_maxRate");
        putCursorOn(1);
        QCOMPARE(panel->shownName(), QString());
        QVERIFY(panel->text().startsWith("No cvar on this line."));
        putCursorOn(3);
        QCOMPARE(panel->text(), "Tolvane has no card for mymod_x.");
        putCursorOn(4);
        QVERIFY(panel->text().startsWith("rconpassword (game 1.3)\n"));
        QVERIFY(panel->text().contains("rcon_password"));
        // The text's version, as the menu changes it.
        putCursorOn(2);
        m_ui.action("menuGame12")->trigger();
        QVERIFY(panel->text().startsWith("sv_maxRate (game 1.2)\n"));
        // Typing the name changes the card.
        QTextCursor cursor = m_ui.editor()->textCursor();
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertText(" ; set sv_fps 20");
        m_ui.editor()->setTextCursor(cursor);
        QCOMPARE(panel->shownName(), "sv_fps");

        QVERIFY(m_ui.action("menuCvarReference")->isChecked());
        QTest::keyClick(m_ui.editor(), Qt::Key_F1);
        QVERIFY(panel->isHidden());
        QVERIFY(!m_ui.action("menuCvarReference")->isChecked());
        m_ui.action("menuCvarReference")->trigger();
        QVERIFY(panel->isVisible());
        QVERIFY(m_ui.action("menuCvarReference")->isChecked());
        QCOMPARE(page()->referencePanel(), panel);
        // Its close button closes it too.
        m_ui.find<QAbstractButton>("btnCloseReference")->click();
        QVERIFY(panel->isHidden());
        QVERIFY(!m_ui.action("menuCvarReference")->isChecked());
    }

    // F1 is for the Editor: it acts only while the Editor's page is open.
    void f1ActsOnlyWithTheEditorOpen() {
        QVERIFY(m_ui.action("menuCvarReference")->isEnabled());
        m_ui.window()->recreateQuestion().setNextAnswer(app::RecreateQuestion::Answer::Recreate);
        m_ui.click("btnRec");
        QVERIFY(!m_ui.action("menuCvarReference")->isEnabled());
        QTest::keyClick(m_ui.reach<QLineEdit>("edCodhost"), Qt::Key_F1);
        QVERIFY(!page()->referencePanel());
    }

    // The card is spoken when F1 asks for it, and not again as it follows the cursor.
    void panelIsSpokenOnlyWhenAskedFor() {
        setText("set sv_maxRate 25000\nset sv_fps 20");
        m_ui.editor()->setFocus();
        QTest::keyClick(m_ui.editor(), Qt::Key_F1);
        app::ReferencePanel* panel = page()->referencePanel();
        QTRY_COMPARE(spokenWords(m_ui.window()), panel->text());
        const QString asked = panel->text();
        putCursorOn(1);
        QCOMPARE(panel->shownName(), "sv_fps");
        QTest::qWait(app::SpokenNotice::kSettleMilliseconds + 200);
        QCOMPARE(spokenWords(m_ui.window()), asked);
    }

    // The card is read by keyboard: Ctrl+Tab reaches it from the Editor, its words are selected
    // with the keys, and Escape there closes the panel and gives the keyboard back to the Editor.
    void panelIsReadByKeyboard() {
        setText("set sv_maxRate 25000");
        m_ui.editor()->setFocus();
        QTest::keyClick(m_ui.editor(), Qt::Key_F1);
        auto* body = m_ui.find<QTextEdit>("ReferenceText");
        QTest::keyClick(m_ui.editor(), Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(body->hasFocus());
        QVERIFY(body->isReadOnly());
        QTest::keyClick(body, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(body->textCursor().selectedText().startsWith("sv_maxRate (game 1.3)"));
        QCOMPARE(m_ui.editor()->toPlainText(), "set sv_maxRate 25000");
        QTest::keyClick(body, Qt::Key_Escape);
        QVERIFY(page()->referencePanel()->isHidden());
        QVERIFY(m_ui.editor()->hasFocus());
    }

    // Escape closes the nearest first: the find bar while it has the keyboard, then the panel,
    // then the notice over the Editor.
    void escapeClosesThePanelInItsTurn() {
        setText("set sv_maxRate 25000");
        page()->showMessage("A notice.");
        m_ui.editor()->setFocus();
        QTest::keyClick(m_ui.editor(), Qt::Key_F1);
        m_ui.action("menuFind")->trigger();
        QTRY_VERIFY(m_ui.find<QWidget>("FindBar")->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!m_ui.find<QWidget>("FindBar")->isVisible());
        QVERIFY(page()->referencePanel()->isVisible());
        QCOMPARE(page()->message(), "A notice.");
        QTest::keyClick(m_ui.editor(), Qt::Key_Escape);
        QVERIFY(page()->referencePanel()->isHidden());
        QCOMPARE(page()->message(), "A notice.");
        QVERIFY(m_ui.editor()->hasFocus());
        QTest::keyClick(m_ui.editor(), Qt::Key_Escape);
        QCOMPARE(page()->message(), QString());
    }

    // Ctrl+. on a line with a misspelt name gives the name the game reads, at every place of the
    // line, as one step of undo.
    void ctrlPeriodCorrectsTheName_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("corrected");
        QTest::newRow("a listed misspelling") << "set rconpassword \"secret\""
                                              << "set rcon_password \"secret\"";
        QTest::newRow("quoted") << "set \"rconpassword\" secret"
                                << "set \"rcon_password\" secret";
        QTest::newRow("in capitals") << "SETA RconPassword secret"
                                     << "SETA rcon_password secret";
        QTest::newRow("one letter out") << "set sv_maxclents 20"
                                        << "set sv_maxclients 20";
        QTest::newRow("twice on the line") << "set scr_sd_roundlenght 3; set scr_sd_roundlenght 4"
                                           << "set scr_sd_roundlength 3; set scr_sd_roundlength 4";
    }
    void ctrlPeriodCorrectsTheName() {
        QFETCH(QString, line);
        QFETCH(QString, corrected);
        const QString text = "set sv_maxRate 25000\n" + line;
        setText(text);
        QVERIFY(codesOn(1).contains("cvar-typo"));
        putCursorOn(1);
        QTest::keyClick(m_ui.editor(), Qt::Key_Period, Qt::ControlModifier);
        QCOMPARE(m_ui.editor()->toPlainText(), "set sv_maxRate 25000\n" + corrected);
        QVERIFY(!codesOn(1).contains("cvar-typo"));
        m_ui.editor()->undo();
        QCOMPARE(m_ui.editor()->toPlainText(), text);
    }

    // Where the line has nothing to correct, Ctrl+. changes nothing and says so.
    void ctrlPeriodWithoutATypoSaysSo() {
        setText("set sv_maxRate 25000");
        QTest::keyClick(m_ui.editor(), Qt::Key_Period, Qt::ControlModifier);
        QCOMPARE(m_ui.editor()->toPlainText(), "set sv_maxRate 25000");
        QVERIFY(!m_ui.editor()->document()->isUndoAvailable());
        QCOMPARE(m_ui.window()->statusBarArbiter()->shownText(),
                 "No misspelt cvar name on this line to change.");
    }

    // The line's context menu offers each correction of the line, each one step of undo.
    void contextMenuOffersTheCorrection() {
        const QString text = "set sv_maxRate 25000\nset rconpassword x; set scr_sd_roundlenght 3";
        setText(text);
        QCOMPARE(m_ui.chooseFromEditorMenu(1, "correctTypo:scr_sd_roundlength"),
                 "Change scr_sd_roundlenght to scr_sd_roundlength");
        QCOMPARE(m_ui.editor()->toPlainText(),
                 "set sv_maxRate 25000\nset rconpassword x; set scr_sd_roundlength 3");
        QCOMPARE(m_ui.chooseFromEditorMenu(1, "correctTypo:rcon_password"),
                 "Change rconpassword to rcon_password");
        QCOMPARE(m_ui.editor()->toPlainText(),
                 "set sv_maxRate 25000\nset rcon_password x; set scr_sd_roundlength 3");
        m_ui.editor()->undo();
        QCOMPARE(m_ui.editor()->toPlainText(),
                 "set sv_maxRate 25000\nset rconpassword x; set scr_sd_roundlength 3");
        m_ui.editor()->undo();
        QCOMPARE(m_ui.editor()->toPlainText(), text);
    }

private:
    app::EditorPage* page() const { return m_ui.find<app::EditorPage>("TabSheet8"); }

    void setText(const QString& text) {
        m_ui.editor()->setPlainText(text);
        m_ui.editor()->document()->clearUndoRedoStacks();
    }

    void putCursorOn(int line) {
        m_ui.editor()->setTextCursor(
            QTextCursor(m_ui.editor()->document()->findBlockByNumber(line)));
    }

    QString sentencesOf(int line) const {
        return app::LineMarks::sentencesOf(m_ui.editor()->document()->findBlockByNumber(line))
            .join(u'\n');
    }

    QStringList codesOn(int line) const {
        QStringList codes;
        for (const app::LineMark& mark :
             app::LineMarks::marksOf(m_ui.editor()->document()->findBlockByNumber(line))) {
            if (mark.finding)
                codes << mark.finding->code();
        }
        return codes;
    }

    static QString bodyOf(const app::ReferencePanel* panel) {
        return panel->findChild<QTextEdit*>("ReferenceText")->toPlainText();
    }

    // The tooltip with the pointer on the middle of the first `word` of a line.
    QString toolTipAt(int line, const QString& word) {
        const QTextBlock block = m_ui.editor()->document()->findBlockByNumber(line);
        const qsizetype column = block.text().indexOf(word);
        if (column < 0)
            qFatal("no such word on the line");
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + int(column + word.size() / 2));
        const QRect rect = m_ui.editor()->cursorRect(cursor);
        const QPoint point(rect.left() + 2, rect.center().y());
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, point, m_ui.editor()->viewport()->mapToGlobal(point));
        QApplication::sendEvent(m_ui.editor()->viewport(), &help);
        return QToolTip::text();
    }

    WindowFixture m_ui;
};

QTEST_MAIN(TestEditorCards)
#include "tst_editor_cards.moc"
