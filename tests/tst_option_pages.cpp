/*
 * Drives the option pages in a real window: the tests fetch controls by object name through one
 * shared fixture, type or click as a user would, then check either the controls or the
 * configuration text that "btnFinish" puts in the editor. The application is set up once, before
 * any window, and the window is opened and closed around each test row. Text a test expects in the
 * editor has to be typed before "btnFinish" is clicked.
 */
#include <app/startup.h>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <tests/window_fixture.h>

class TestOptionPages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }
    void init() { m_ui.open(); }
    void cleanup() { m_ui.close(); }

    void passwordsAreMaskedAndWrittenAsTyped_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("cvar");
        QTest::newRow("rcon") << "edRcon"
                              << "rcon_Password";
        QTest::newRow("server") << "edPw"
                                << "g_password";
        QTest::newRow("private clients") << "edPvtpw"
                                         << "sv_privatePassword";
    }
    void passwordsAreMaskedAndWrittenAsTyped() {
        QFETCH(QString, field);
        QFETCH(QString, cvar);
        m_ui.tabs()->setCurrentIndex(1);
        auto* edit = m_ui.find<QLineEdit>(field);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        // The value holds a space and a quote on purpose: both must arrive unchanged, so the row
        // ends in two quotes, the typed one and the closing one.
        m_ui.type(field, "p@ss word\"");
        QVERIFY(edit->displayText() != edit->text());
        m_ui.click("btnFinish");
        // The line breaks on both sides make this match a whole row, not a part of a longer one.
        QVERIFY2(m_ui.editor()->toPlainText().contains("\nset " + cvar + " \"p@ss word\"\"\n"),
                 qPrintable(m_ui.editor()->toPlainText()));
    }

    void voiceQualityOffersOneToFiveAndTakesAnyText() {
        auto* voice = m_ui.reach<QComboBox>("edVoice");
        QStringList entries;
        for (int i = 0; i < voice->count(); ++i)
            entries << voice->itemText(i);
        QCOMPARE(entries, (QStringList{"1", "2", "3", "4", "5"}));
        QCOMPARE(voice->currentText(), QString());
        m_ui.tabs()->setCurrentIndex(1);
        m_ui.type("edVoice", "7");
        // By default Return adds the typed text to an editable combo box's list; the count of 5
        // after it shows that "7" is written without becoming an entry.
        QTest::keyClick(voice, Qt::Key_Return);
        QCOMPARE(voice->count(), 5);
        m_ui.click("btnFinish");
        QVERIFY(m_ui.editor()->toPlainText().contains("\nset sv_voiceQuality \"7\"\n"));
    }

    void exactlyOneButtonOfAGroupIsSelected() {
        m_ui.tabs()->setCurrentIndex(1);
        const QStringList group = {"rbLogB", "rbLogW", "RzRadioButton5"};
        // Each button is clicked in turn and all three are checked after each click, so a button
        // that stays on beside the chosen one fails.
        for (const QString& chosen : group) {
            m_ui.find<QRadioButton>(chosen)->click();
            for (const QString& name : group)
                QCOMPARE(m_ui.find<QRadioButton>(name)->isChecked(), name == chosen);
        }
        // A button of another group must keep its state; were all buttons on the page one group,
        // the clicks above would have cleared it.
        QVERIFY(m_ui.find<QRadioButton>("rbPureY")->isChecked());
    }

    void doNotAddButtonsLookApartAndShareOneHint() {
        for (const char* name :
             {"RzRadioButton1", "RzRadioButton5", "RzRadioButton7", "RzRadioButton13"}) {
            auto* button = m_ui.reach<QRadioButton>(name);
            QCOMPARE(button->text(), "Do not add");
            QCOMPARE(button->property("look").toString(), "doNotAdd");
            QCOMPARE(button->toolTip(), "Do not add this cvar/command to the cfg.");
            QCOMPARE(button->statusTip(), button->toolTip());
        }
        // A button may have no hint at all, while "rbLogW" shows its own value "1" inside the hint
        // of its group.
        QCOMPARE(m_ui.reach<QRadioButton>("rbVoiceN")->toolTip(), QString());
        QCOMPARE(m_ui.reach<QRadioButton>("rbLogW")->statusTip(),
                 "How to write the log file. (g_logSync \"1\")");
    }

    void pagesCarryTheirNotices() {
        const QWidget* serverOptions = m_ui.reachPage("TabSheet2");
        const QList<QLabel*> labels = serverOptions->findChildren<QLabel*>();
        const auto warning = std::find_if(labels.begin(), labels.end(), [](QLabel* label) {
            return label->property("look").toString() == "warning";
        });
        QVERIFY(warning != labels.end());
        QCOMPARE((*warning)->text(), "  PASSWORD  FIELDS  ARE NOT  PROTECTED!!  ");
        // The doubled spaces are part of the text: 29 characters up to "PROTECTED!!", 11 for that
        // word and 2 after it make 42.
        QCOMPARE((*warning)->text().size(), 42);
        QCOMPARE((*warning)->toolTip(), "Tip...");

        const QList<QLabel*> network = m_ui.reachPage("TabSheet3")->findChildren<QLabel*>();
        const auto console = std::find_if(network.begin(), network.end(), [](QLabel* label) {
            return label->text() == "Disable Client Console:";
        });
        QVERIFY(console != network.end());
        QCOMPARE((*console)->property("look").toString(), "notice");
    }

private:
    WindowFixture m_ui;
};

QTEST_MAIN(TestOptionPages)
#include "tst_option_pages.moc"
