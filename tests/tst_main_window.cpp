/*
 * Tests the main window as a user works it: its size and how it grows, the script that the Create
 * button writes, and the keys and wheel turns that could switch tabs. The window has two states.
 * It opens in Editing, with the settings tabs showing, and clicking btnFinish moves it to
 * Generated, where only the Editor tab is left. checkState compares tabs, buttons and menu items
 * with what a state calls for, and tests call it after each change. A fresh window is opened for
 * each test and each data row, so nothing typed in one reaches the next.
 */
#include <app/startup.h>
#include <pages/common/header_strip.h>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QStatusBar>
#include <QTabBar>
#include <QWheelEvent>
#include <tests/window_fixture.h>

namespace {

// The order matters: the list is compared as a whole with the visible tabs, and with "Editor"
// added at the end it gives the captions of the eight tabs by index.
const QStringList kSettingsTabs = {"Server Info",  "Server Options", "Network Options",
                                   "Game Options", "Gametypes",      "Map Rotation",
                                   "Weapons"};

// Editing shows the seven settings tabs and offers btnFinish; Generated shows the Editor tab alone
// and offers btnSave and btnRec instead.
enum class State { Editing, Generated };

enum class Input {
    CtrlTab,
    CtrlShiftTab,
    CtrlPageUp,
    CtrlPageDown,
    Left,
    Right,
    WheelUp,
    WheelDown
};
enum class FocusOn { TabRow, Page };

// Turns an Input value into the matching key click or wheel event and delivers it to the target at
// once, so the result can be checked straight after the call.
void send(QWidget* target, Input input) {
    switch (input) {
    case Input::CtrlTab:
        QTest::keyClick(target, Qt::Key_Tab, Qt::ControlModifier);
        break;
    case Input::CtrlShiftTab:
        // Shift+Tab reaches Qt widgets as Key_Backtab, so the key changes along with the modifier.
        QTest::keyClick(target, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case Input::CtrlPageUp:
        QTest::keyClick(target, Qt::Key_PageUp, Qt::ControlModifier);
        break;
    case Input::CtrlPageDown:
        QTest::keyClick(target, Qt::Key_PageDown, Qt::ControlModifier);
        break;
    case Input::Left:
        QTest::keyClick(target, Qt::Key_Left);
        break;
    case Input::Right:
        QTest::keyClick(target, Qt::Key_Right);
        break;
    case Input::WheelUp:
    case Input::WheelDown: {
        // Qt counts wheel turns in eighths of a degree; 120 is one usual notch of 15 degrees, and
        // a positive value means up.
        const QPoint delta(0, input == Input::WheelUp ? 120 : -120);
        // The wheel event needs its position in both local and global coordinates; the middle of
        // the widget is certain to lie inside it.
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), delta, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
        break;
    }
    }
}

} // namespace

// Needed so that the data rows of noKeyOrWheelReachesAClosedPage can carry the three enums as
// columns.
Q_DECLARE_METATYPE(State)
Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(FocusOn)

class TestMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }
    void init() { m_ui.open(); }
    void cleanup() { m_ui.close(); }

    void startsAsTheFixedMainWindow() {
        app::MainWindow* window = m_ui.window();
        // The version comes from the build, as TOLVANE_VERSION.
        QCOMPARE(window->windowTitle(), "Call of Duty 2 - Tolvane " TOLVANE_VERSION);
        QCOMPARE(QApplication::applicationName(), "Tolvane " TOLVANE_VERSION);
        QCOMPARE(QApplication::applicationVersion(), TOLVANE_VERSION);
        // The banner may hold several labels, so it is enough that one of them has the version
        // both as its text and as its tooltip.
        const QList<QLabel*> banner = m_ui.find<QWidget>("Panel1")->findChildren<QLabel*>();
        QVERIFY(std::any_of(banner.begin(), banner.end(), [](QLabel* label) {
            return label->text() == "Tolvane " TOLVANE_VERSION &&
                   label->toolTip() == "Tolvane " TOLVANE_VERSION;
        }));
        // It opens at its smallest size, and may grow.
        QCOMPARE(window->size(), window->minimumSize());
        QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        // Central widget and status bar are added up, without the menu bar: 547 + 19 = 566.
        const int client = window->centralWidget()->height() + window->statusBar()->height();
        QCOMPARE(QSize(window->centralWidget()->width(), client), QSize(792, 566));
        QCOMPARE(m_ui.find<QWidget>("StatusBar1")->height(), 19);
        QCOMPARE(m_ui.tabs()->geometry(), QRect(4, 72, 787, 401));
        QCOMPARE(m_ui.find<QLineEdit>("edCodhost")->text(), "CoD2Host");
        QVERIFY(m_ui.find<QCheckBox>("chkSlashes")->isChecked());
        checkState(State::Editing);
    }

    // Grown, the page control takes the room: the banner and the strips stretch, the footer
    // keeps its distances from the edges, the emblems from the pages' corners, the settings
    // stay where they are, and the Editor fills its page under its strip.
    void windowGrowsAroundItsPages_data() {
        QTest::addColumn<QSize>("client"); // none: maximized
        QTest::newRow("smallest") << QSize(792, 566);
        QTest::newRow("larger") << QSize(1100, 820);
        QTest::newRow("maximized") << QSize();
    }
    void windowGrowsAroundItsPages() {
        QFETCH(QSize, client);
        app::MainWindow* window = m_ui.window();
        // Both positions are noted before the window changes size, to be compared with those
        // afterwards.
        const QPoint host = m_ui.reach<QWidget>("edCodhost")->pos();
        const QPoint rotation = m_ui.reach<QWidget>("edRotation")->pos();
        // The window's own size also takes in the menu bar, so the difference is added instead of
        // setting the client size directly. For 1100 x 820 the window grows by 308 x 254, and for
        // the smallest size by nothing.
        if (client.isValid())
            window->resize(window->size() + client - QSize(792, 566));
        else
            window->showMaximized();
        // Maximizing may take effect only after the window system answers, so the test waits for
        // it; for a plain resize the condition holds at once. The following processEvents lets the
        // layout catch up before anything is measured.
        QTRY_VERIFY(client.isValid() || window->isMaximized());
        QApplication::processEvents();
        const QSize central = window->centralWidget()->size();
        // 547 is the client height of 566 less the 19 of the status bar. The growth measured here
        // is the basis for the positions expected below.
        const QSize grown = central - QSize(792, 547);
        QVERIFY(grown.width() >= 0 && grown.height() >= 0);
        // A maximized size depends on the screen, so the exact growth is checked only when the row
        // gives a size.
        if (client.isValid())
            QCOMPARE(grown, client - QSize(792, 566));

        // The page control takes the whole growth and keeps its corner: with 308 x 254 more room
        // it goes from 787 x 401 to 1095 x 655.
        QCOMPARE(m_ui.tabs()->geometry(), QRect(QPoint(4, 72), QSize(787, 401) + grown));
        QCOMPARE(m_ui.find<QWidget>("Panel1")->width(), central.width());
        const QWidget* emblem = m_ui.find<QWidget>("Panel1")->findChild<QWidget*>("emblem");
        // QRect::right is x + width - 1, so this value means that the emblem ends exactly at the
        // banner's right edge.
        QCOMPARE(emblem->geometry().right(), central.width() - 1);
        // The button keeps its size and moves with the lower right corner. Grown by 308 x 254, its
        // corner goes from (708, 500) to (1016, 754).
        QCOMPARE(m_ui.find<QWidget>("btnFinish")->geometry(),
                 QRect(QPoint(708, 500) + QPoint(grown.width(), grown.height()), QSize(75, 25)));
        QCOMPARE(m_ui.find<QWidget>("btnSave")->geometry().topLeft(),
                 QPoint(627, 500) + QPoint(grown.width(), grown.height()));
        // This box and Label10 belong to the left side of the footer, so they move down with the
        // bottom edge but not to the right.
        QCOMPARE(m_ui.find<QWidget>("RzGroupBox1")->geometry().topLeft(),
                 QPoint(150, 477 + grown.height()));
        QCOMPARE(m_ui.find<QWidget>("Label10")->y(), 506 + grown.height());

        // The settings keep their places; the strip spans the page.
        QCOMPARE(m_ui.reach<QWidget>("edCodhost")->pos(), host);
        QCOMPARE(m_ui.reach<QWidget>("edRotation")->pos(), rotation);
        QWidget* page = m_ui.reachPage("TabSheet1");
        const auto* strip = page->findChild<pages::HeaderStrip*>();
        // Eight pixels stay free on either side, hence the 16. At the smallest size the page is
        // 785 wide and the strip 769.
        QCOMPARE(strip->geometry(), QRect(8, 8, page->width() - 16, 33));
        if (client == QSize(792, 566))
            QCOMPARE(strip->width(), 769);

        // The Editor fills its page below the strip, with no band under it.
        m_ui.click("btnFinish");
        QApplication::processEvents();
        const QWidget* editorPage = m_ui.find<QWidget>("TabSheet8");
        const QRect editor = m_ui.editor()->geometry();
        QCOMPARE(editor.topLeft(), QPoint(8, 48));
        QCOMPARE(editor.width(), editorPage->width() - 16);
        // QRect::bottom is y + height - 1. The page's last row is height - 1, so ending at height
        // - 9 leaves eight rows free, the same margin as at the sides.
        QCOMPARE(editor.bottom(), editorPage->height() - 9);
    }

    void tabsCarryTheirCaptionsAndStrips() {
        const QStringList sheets = {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4",
                                    "TabSheet5", "TabSheet6", "TabSheet7", "TabSheet8"};
        QTabWidget* tabs = m_ui.tabs();
        QCOMPARE(tabs->count(), 8);
        // The tab widget keeps its eight pages in both states, so the Editor is counted here
        // although its tab does not show while Editing.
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
        // startUpScript gives the whole expected text; this literal also fixes the form of one
        // section with its header, independently of that helper.
        QVERIFY(m_ui.editor()->toPlainText().contains(
            "//Allowed Weapons\n \nset scr_allow_m1carbine \"1\"\n"));
        QVERIFY(!m_ui.editor()->isReadOnly());
    }

    void nothingToWriteStillMovesToGenerated() {
        m_ui.setAllOff();
        // With the settings off, the section headers would be the only text left, so they are
        // switched off as well. The state has to change even though the editor stays empty.
        m_ui.find<QCheckBox>("chkSlashes")->setChecked(false);
        m_ui.click("btnFinish");
        checkState(State::Generated);
        QCOMPARE(m_ui.editor()->toPlainText(), QString());
    }

    void editingStateIsRestoredWhole() {
        m_ui.click("btnFinish");
        // checkState expects an empty editor in Editing, so the script is removed before the
        // window goes back.
        m_ui.editor()->clear();
        // The two states are entered directly, without the button, to show that each sets tabs,
        // buttons and menu in full and relies on nothing left over from the other.
        m_ui.window()->enterEditing();
        checkState(State::Editing);
        m_ui.window()->enterGenerated();
        checkState(State::Generated);
    }

    void filledInPageGivesItsSection() {
        // The host name starts as "CoD2Host", so the field is emptied before the new name is
        // typed.
        m_ui.find<QLineEdit>("edCodhost")->clear();
        m_ui.type("edCodhost", "^1Frontline");
        m_ui.type("edAdmin", "Ann");
        m_ui.type("edAdmin2", "Bob");
        m_ui.type("edMail", "ann@example.org");
        m_ui.type("edIRC", "#frontline");
        m_ui.type("edSite2", "http://frontline.example");
        m_ui.type("edTeamspeak", "ts.example:8767");
        // Four letters are enough: "germ" is completed to an entry, Return accepts it, and the
        // script gets the entry's own spelling, "Germany".
        m_ui.type("edLocation", "germ");
        QTest::keyClick(m_ui.find<QComboBox>("edLocation"), Qt::Key_Return);
        m_ui.find<QCheckBox>("chkSlashes")->setChecked(false);

        m_ui.click("btnFinish");

        // The lines follow the script's order, not the order of typing: _Admin2 comes before
        // _Email, and _Teamspeak after _Website2. With both admins filled in the first is written
        // as _Admin1; alone it is _Admin, as in pastedLinesGiveOneRow. Fields left blank give no
        // line.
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
        // While typing, completion leaves the typed letters as they are, so the text still begins
        // with a small s. Only leaving the field puts the entry's own spelling in its place.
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
        // An editable QComboBox by default adds a new text to its list on Return. The unchanged
        // count of 235 shows that this does not happen here, though the text itself stays in the
        // field.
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
        // Each line break becomes one space, and CR LF counts as a single break: "Ann\r\nand
        // Bob\n" turns into "Ann and Bob ", with a space left at the end. A raw break would split
        // the setting over two rows of the script.
        QCOMPARE(m_ui.editor()->toPlainText(),
                 "set sv_hostname \"CoD2Host\"\nsets _Admin \"Ann and Bob \"\n" + startUpLines(1));
    }

    void createAppendsAfterLinesAlreadyThere() {
        m_ui.editor()->setPlainText("kept one\nkept two");
        m_ui.find<QCheckBox>("chkSlashes")->setChecked(false);
        m_ui.click("btnFinish");
        // The text already there has no line break at its end, so one has to be put in before the
        // script begins; otherwise the first setting would run on from "kept two".
        QCOMPARE(m_ui.editor()->toPlainText(),
                 "kept one\nkept two\n" + startUpScript(cfg::SectionHeaders::Off));
    }

    void slashesChangedWhileGeneratedLeaveTheEditorAlone() {
        m_ui.click("btnFinish");
        const QString generated = m_ui.editor()->toPlainText();
        auto* slashes = m_ui.find<QCheckBox>("chkSlashes");
        // The choice of section headers takes effect when the script is created. Changing it later
        // must not rewrite the editor, where the user may have made changes by hand.
        slashes->click();
        QVERIFY(!slashes->isChecked());
        QCOMPARE(m_ui.editor()->toPlainText(), generated);
        checkState(State::Generated);
    }

    void statusBarShowsTheHintUnderTheMouse() {
        auto* field = m_ui.find<QLineEdit>("edMail2");
        QCOMPARE(field->toolTip(), field->statusTip());
        QTest::mouseMove(field);
        // The hint comes with the events that follow the mouse move, so the comparison is repeated
        // until the message shows or time runs out.
        QTRY_COMPARE(m_ui.window()->statusBar()->currentMessage(),
                     "Contact E-Mail address of the second server admin, leave blank for none. "
                     "(_Email2)");
    }

    void noKeyOrWheelReachesAClosedPage_data() {
        QTest::addColumn<State>("state");
        QTest::addColumn<FocusOn>("focus");
        QTest::addColumn<Input>("input");
        const std::pair<Input, const char*> inputs[] = {{Input::CtrlTab, "Ctrl+Tab"},
                                                        {Input::CtrlShiftTab, "Ctrl+Shift+Tab"},
                                                        {Input::CtrlPageUp, "Ctrl+PgUp"},
                                                        {Input::CtrlPageDown, "Ctrl+PgDown"},
                                                        {Input::Left, "Left"},
                                                        {Input::Right, "Right"},
                                                        {Input::WheelUp, "wheel up"},
                                                        {Input::WheelDown, "wheel down"}};
        // Two states, two places for the focus and eight inputs give 2 x 2 x 8 = 32 rows.
        for (State state : {State::Editing, State::Generated}) {
            for (FocusOn focus : {FocusOn::TabRow, FocusOn::Page}) {
                for (const auto& [input, name] : inputs) {
                    QTest::addRow("%s, %s, %s", state == State::Editing ? "Editing" : "Generated",
                                  focus == FocusOn::TabRow ? "tab row" : "page", name)
                        << state << focus << input;
                }
            }
        }
    }
    void noKeyOrWheelReachesAClosedPage() {
        QFETCH(State, state);
        QFETCH(FocusOn, focus);
        QFETCH(Input, input);
        if (state == State::Generated)
            m_ui.click("btnFinish");
        else
            m_ui.tabs()->setCurrentIndex(3); // room to move both ways
        QTabBar* row = m_ui.tabs()->tabBar();
        // Wheel turns are sent to the tab row in each case, also in rows marked "page", since it
        // is the tab row that switches pages by wheel.
        const bool wheel = input == Input::WheelUp || input == Input::WheelDown;
        QWidget* target = row;
        if (focus == FocusOn::Page && !wheel)
            target = state == State::Generated ? static_cast<QWidget*>(m_ui.editor())
                                               : m_ui.find<QWidget>("edMaxDiffTeams");
        // Collects the distinct pages that were shown, to tell afterwards whether the input moved
        // anything.
        QSet<QString> shown;
        // Nine steps are more than there are tabs, so stepping in one direction, with or without
        // wrapping round, would come to a closed page if one could be reached. The focus is set
        // again each time because the input may have moved it.
        for (int i = 0; i < 9; ++i) {
            target->setFocus();
            send(target, input);
            shown.insert(m_ui.tabs()->currentWidget()->objectName());
            QCOMPARE(m_ui.visibleTabs(),
                     state == State::Generated ? QStringList{"Editor"} : kSettingsTabs);
            const QString current = m_ui.tabs()->currentWidget()->objectName();
            QVERIFY2(state == State::Generated ? current == "TabSheet8" : current != "TabSheet8",
                     qPrintable(current));
        }
        // The input does reach the page control: in Editing it moves among the open pages.
        // Qt binds no page switching to Ctrl+PgUp/PgDown.
        const bool arrowInAField =
            focus == FocusOn::Page && (input == Input::Left || input == Input::Right);
        const bool unbound = input == Input::CtrlPageUp || input == Input::CtrlPageDown;
        // In Generated only one page is open and nothing can switch, so movement is asked for only
        // in Editing. Arrows sent to a field move its text cursor and are left out as well.
        if (state == State::Editing && !arrowInAField && !unbound)
            QVERIFY2(shown.size() > 1, "the input never switched pages");
    }

    void editorTakesTabsAndLetsCtrlTabLeave() {
        m_ui.click("btnFinish");
        QPlainTextEdit* editor = m_ui.editor();
        editor->clear();
        editor->setFocus();
        QTest::keyClicks(editor, "set a");
        // Within the editor Tab is a character of the text, so leaving by keyboard needs Ctrl+Tab.
        // That key must move the focus without adding a second tab to the text.
        QTest::keyClick(editor, Qt::Key_Tab);
        QCOMPARE(editor->toPlainText(), "set a\t");
        QTest::keyClick(editor, Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(!editor->hasFocus());
        QCOMPARE(editor->toPlainText(), "set a\t");
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!editor->hasFocus());
        // Ctrl+Shift+Tab takes the focus away as well, but the Editor stays the current page, as
        // it is the only open one.
        QCOMPARE(m_ui.tabs()->currentWidget()->objectName(), "TabSheet8");
    }

private:
    // Compares the whole window with one state, so a change that forgets a tab, button or menu
    // item fails here. chkSlashes and menuOpen have to be available in both states.
    void checkState(State state) {
        const bool generated = state == State::Generated;
        QCOMPARE(m_ui.visibleTabs(), generated ? QStringList{"Editor"} : kSettingsTabs);
        QCOMPARE(m_ui.tabs()->currentWidget()->objectName(), generated ? "TabSheet8" : "TabSheet1");
        // btnFinish is offered in the opposite state to btnSave and btnRec; the flag says whether
        // the button should be available now.
        const std::pair<const char*, bool> buttons[] = {
            {"btnFinish", !generated}, {"btnSave", generated}, {"btnRec", generated}};
        for (const auto& [name, available] : buttons) {
            auto* button = m_ui.find<QPushButton>(name);
            // isHidden tells whether the button itself was hidden, whereas isVisible would also be
            // false when a parent is not showing. A button that is not available has to be both
            // hidden and disabled.
            QVERIFY2(button->isHidden() != available, name);
            QVERIFY2(button->isEnabled() == available, name);
        }
        QCOMPARE(m_ui.action("menuSave")->isEnabled(), generated);
        QVERIFY(m_ui.action("menuOpen")->isEnabled());
        auto* slashes = m_ui.find<QCheckBox>("chkSlashes");
        QVERIFY(!slashes->isHidden() && slashes->isEnabled());
        // Only Editing fixes the content, which must be empty. What Generated holds differs from
        // test to test and is checked there.
        if (!generated)
            QCOMPARE(m_ui.editor()->toPlainText(), QString());
    }

    WindowFixture m_ui;
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
