#include <app/editor/editor_page.h>
#include <app/startup.h>
#include <QApplication>
#include <QTemporaryDir>
#include <tests/accessibility_catcher.h>
#include <tests/screen_reader_listening.h>
#include <tests/window_fixture.h>

// What the program says to a screen reader as it shows it: the findings F8 reaches, and every
// command's message, in the window as the program builds it.
class TestSpokenMessages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        listening::listenBeforeTheProgram(catchEvent);
        QVERIFY(m_dir.isValid());
    }
    void cleanupTestCase() { listening::stopListening(); }
    void init() {
        m_ui.openActive();
        g_told.clear();
    }
    void cleanup() {
        m_ui.close();
        g_told.clear();
    }

    // F8 says the line's number and its findings; on a line that sets a password, the value is
    // never said.
    void f8SaysTheFinding_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said");
        QTest::newRow("a warning")
            << "set sv_fps 20\nset g_gametype \"gg\""
            << "Line 2, warning: The game plays dm instead of \"gg\", unless a mod adds it: its "
               "own gametypes are dm, tdm, sd, hq and ctf.";
        QTest::newRow("an error") << "set rcon_password \"" + QString(994, u'p') + "\""
                                  << "Line 1, error: The stock server stops at this line: it "
                                     "cannot log a value of rcon_password longer than 993 bytes.";
        QTest::newRow("a password's value")
            << "set sv_fps 20\nset rcon_password  my  secret"
            << "Line 2, warning: The game sets rcon_password to (password): the game joins the "
               "words with one space.";
        QTest::newRow("none") << "set sv_fps 20"
                              << "No findings: the game reads every line as it shows.";
    }
    void f8SaysTheFinding() {
        QFETCH(QString, text);
        QFETCH(QString, said);
        m_ui.click("btnFinish");
        m_ui.editor()->setPlainText(text);
        m_ui.editor()->setFocus();
        g_told.clear();
        m_ui.action("menuNextFinding")->trigger();
        QTRY_COMPARE(wordsShown(), QStringList{said});
        QVERIFY(!wordsShown().join(u' ').contains(QStringLiteral("secret")));
    }

    // A command's message is said as it shows: a save, an open (whole), a refusal.
    void commandMessagesAreSaid() {
        m_ui.click("btnFinish");
        m_ui.window()->saveDialog().setNextFileName(m_dir.filePath("server.cfg"));
        g_told.clear();
        m_ui.click("btnSave");
        QTRY_VERIFY(wordsShown().size() == 1 &&
                    wordsShown().first().startsWith("Saved server.cfg: "));

        g_told.clear();
        QVERIFY(m_ui.window()->openFile(m_dir.filePath("server.cfg")));
        const QString opened = m_ui.find<app::EditorPage>("TabSheet8")->message();
        QVERIFY(opened.startsWith("Opened server.cfg: "));
        QTRY_COMPARE(wordsShown(), QStringList{opened});

        g_told.clear();
        QStatusTipEvent refusal("Drop one file at a time: none of the 2 files dropped was opened.");
        QApplication::sendEvent(m_ui.window(), &refusal);
        QTRY_COMPARE(wordsShown(), QStringList{refusal.tip()});
    }

    // The buttons that change a field or boxes away from the keyboard say what they did.
    void pageButtonsSayWhatTheyDid_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("said");
        QTest::newRow("a map") << "RzButton18"
                               << "Added \"map mp_toujane\" to Rotation Info.";
        QTest::newRow("a gametype") << "RzButton1"
                                    << "Added \"gametype dm\" to Rotation Info.";
        QTest::newRow("select none") << "RzButton20"
                                     << "Cleared all 23 boxes of Allowed Weapons.";
    }
    void pageButtonsSayWhatTheyDid() {
        QFETCH(QString, button);
        QFETCH(QString, said);
        m_ui.click(button);
        QTRY_COMPARE(wordsShown(), QStringList{said});
    }

private:
    WindowFixture m_ui;
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestSpokenMessages)
#include "tst_spoken_messages.moc"
