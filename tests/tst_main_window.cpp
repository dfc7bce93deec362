#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QStatusBar>
#include <startup.h>

namespace {

const QStringList kSettingsTabs = {"Server Info",  "Server Options", "Network Options",
                                   "Game Options", "Gametypes",      "Map Rotation",
                                   "Weapons"};

enum class State { Editing, Generated };

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }
    void init() { m_ui.open(); }
    void cleanup() { m_ui.close(); }

    void startsAsTheFixedMainWindow() {
        app::MainWindow* window = m_ui.window();
        QCOMPARE(window->windowTitle(), "Call of Duty 2 - Tolvane 2.1");
        QCOMPARE(QApplication::applicationName(), "Tolvane 2.1");
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        const int client = window->centralWidget()->height() + window->statusBar()->height();
        QCOMPARE(QSize(window->centralWidget()->width(), client), QSize(792, 566));
        QCOMPARE(m_ui.find<QWidget>("StatusBar1")->height(), 19);
        QCOMPARE(m_ui.tabs()->geometry(), QRect(4, 72, 787, 401));
        QCOMPARE(m_ui.find<QLineEdit>("edCodhost")->text(), "CoD2Host");
        QVERIFY(m_ui.find<QCheckBox>("chkSlashes")->isChecked());
        checkState(State::Editing);
    }

    void tabsCarryTheirCaptionsAndStrips() {
        const QStringList sheets = {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4",
                                    "TabSheet5", "TabSheet6", "TabSheet7", "TabSheet8"};
        QTabWidget* tabs = m_ui.tabs();
        QCOMPARE(tabs->count(), 8);
        for (int i = 0; i < tabs->count(); ++i) {
            QCOMPARE(tabs->widget(i)->objectName(), sheets.at(i));
            QCOMPARE(tabs->tabText(i), (kSettingsTabs + QStringList{"Editor"}).at(i));
        }
        auto* editorTitle = tabs->widget(7)->findChild<QLabel*>();
        QCOMPARE(editorTitle->text(), "• Your CFG");
        QCOMPARE(editorTitle->parentWidget()->statusTip(),
                 "Your CFG: This is your cfg, you may edit it and the save.");
    }

    void createMovesToGenerated() {
        m_ui.click("btnFinish");
        checkState(State::Generated);
        QCOMPARE(m_ui.editor()->toPlainText(), startUpScript(cfg::SectionHeaders::On));
        QVERIFY(m_ui.editor()->toPlainText().contains(
            "//Allowed Weapons\n \nset scr_allow_m1carbine \"1\"\n"));
        QVERIFY(!m_ui.editor()->isReadOnly());
    }

    void nothingToWriteStillMovesToGenerated() {
        m_ui.setAllOff();
        m_ui.find<QCheckBox>("chkSlashes")->setChecked(false);
        m_ui.click("btnFinish");
        checkState(State::Generated);
        QCOMPARE(m_ui.editor()->toPlainText(), QString());
    }

    void editingStateIsRestoredWhole() {
        m_ui.click("btnFinish");
        m_ui.editor()->clear();
        m_ui.window()->enterEditing();
        checkState(State::Editing);
        m_ui.window()->enterGenerated();
        checkState(State::Generated);
    }

    void filledInPageGivesItsSection() {
        m_ui.find<QLineEdit>("edCodhost")->clear();
        m_ui.type("edCodhost", "^1Frontline");
        m_ui.type("edAdmin", "Ann");
        m_ui.type("edAdmin2", "Bob");
        m_ui.type("edMail", "ann@example.org");
        m_ui.type("edIRC", "#frontline");
        m_ui.type("edSite2", "http://frontline.example");
        m_ui.type("edTeamspeak", "ts.example:8767");
        m_ui.type("edLocation", "germ");
        QTest::keyClick(m_ui.find<QComboBox>("edLocation"), Qt::Key_Return);
        m_ui.find<QCheckBox>("chkSlashes")->setChecked(false);

        m_ui.click("btnFinish");

        QCOMPARE(m_ui.editor()->toPlainText(), "set sv_hostname \"^1Frontline\"\n"
                                               "sets _Admin1 \"Ann\"\n"
                                               "sets _Admin2 \"Bob\"\n"
                                               "sets _Email \"ann@example.org\"\n"
                                               "sets _IRC \"#frontline\"\n"
                                               "sets _Website2 \"http://frontline.example\"\n"
                                               "sets _Teamspeak \"ts.example:8767\"\n"
                                               "sets _Location \"Germany\"\n" +
                                                   startUpLines(1));
    }

    void leavingTheLocationTakesTheEntrysSpelling() {
        auto* location = m_ui.find<QComboBox>("edLocation");
        m_ui.type("edLocation", "sw");
        QCOMPARE(location->currentText(), "swaziland");
        QTest::keyClick(location, Qt::Key_Tab);
        QCOMPARE(location->currentText(), "Swaziland");
        QCOMPARE(location->count(), 235);
    }

    void typedLocationIsNotAddedToTheList() {
        auto* location = m_ui.find<QComboBox>("edLocation");
        QCOMPARE(location->currentIndex(), -1);
        QCOMPARE(location->currentText(), QString());
        m_ui.type("edLocation", "Atlantis");
        QTest::keyClick(location, Qt::Key_Return);
        QCOMPARE(location->count(), 235);
        QCOMPARE(location->currentText(), "Atlantis");
    }

    void pastedLinesGiveOneRow() {
        QGuiApplication::clipboard()->setText("Ann\r\nand Bob\n");
        auto* admin = m_ui.find<QLineEdit>("edAdmin");
        admin->setFocus();
        QTest::keyClick(admin, Qt::Key_V, Qt::ControlModifier);
        m_ui.find<QCheckBox>("chkSlashes")->setChecked(false);
        m_ui.click("btnFinish");
        QCOMPARE(m_ui.editor()->toPlainText(),
                 "set sv_hostname \"CoD2Host\"\nsets _Admin \"Ann and Bob \"\n" + startUpLines(1));
    }

    void createAppendsAfterLinesAlreadyThere() {
        m_ui.editor()->setPlainText("kept one\nkept two");
        m_ui.find<QCheckBox>("chkSlashes")->setChecked(false);
        m_ui.click("btnFinish");
        QCOMPARE(m_ui.editor()->toPlainText(),
                 "kept one\nkept two\n" + startUpScript(cfg::SectionHeaders::Off));
    }

    void slashesChangedWhileGeneratedLeaveTheEditorAlone() {
        m_ui.click("btnFinish");
        const QString generated = m_ui.editor()->toPlainText();
        auto* slashes = m_ui.find<QCheckBox>("chkSlashes");
        slashes->click();
        QVERIFY(!slashes->isChecked());
        QCOMPARE(m_ui.editor()->toPlainText(), generated);
        checkState(State::Generated);
    }

    void statusBarShowsTheHintUnderTheMouse() {
        auto* field = m_ui.find<QLineEdit>("edMail2");
        QCOMPARE(field->toolTip(), field->statusTip());
        QTest::mouseMove(field);
        QTRY_COMPARE(m_ui.window()->statusBar()->currentMessage(),
                     "Contact E-Mail address of the second server admin, leave blank for none. "
                     "(_Email2)");
    }

    void focusRunsDownTheLeftColumnThenTheRight() {
        const QStringList order = {"edCodhost", "edAdmin",    "edMail",      "edIRC",
                                   "edSite",    "edLocation", "edTeamspeak", "edAdmin2",
                                   "edMail2",   "edIRC2",     "edSite2"};
        m_ui.find<QWidget>(order.first())->setFocus();
        for (const QString& name : order.mid(1)) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            const bool inside =
                focused->objectName() == name || focused->parentWidget()->objectName() == name;
            QVERIFY2(inside, qPrintable(name + " expected, got " + focused->objectName()));
        }
    }

private:
    void checkState(State state) {
        const bool generated = state == State::Generated;
        QCOMPARE(m_ui.visibleTabs(), generated ? QStringList{"Editor"} : kSettingsTabs);
        QCOMPARE(m_ui.tabs()->currentWidget()->objectName(), generated ? "TabSheet8" : "TabSheet1");
        const std::pair<const char*, bool> buttons[] = {
            {"btnFinish", !generated}, {"btnSave", generated}, {"btnRec", generated}};
        for (const auto& [name, available] : buttons) {
            auto* button = m_ui.find<QPushButton>(name);
            QVERIFY2(button->isHidden() != available, name);
            QVERIFY2(button->isEnabled() == available, name);
        }
        QCOMPARE(m_ui.action("menuSave")->isEnabled(), generated);
        auto* slashes = m_ui.find<QCheckBox>("chkSlashes");
        QVERIFY(!slashes->isHidden() && slashes->isEnabled());
        if (!generated)
            QCOMPARE(m_ui.editor()->toPlainText(), QString());
    }

    WindowFixture m_ui;
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
