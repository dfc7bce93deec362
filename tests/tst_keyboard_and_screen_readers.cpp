/*
 * Drives the program's real main window with simulated key presses and reads back what a keyboard
 * or screen-reader user would meet: where the focus goes, how a control is named, and which
 * accessibility events are sent. Before each test function, and again before each of its data
 * rows, init opens a fresh window and cleanup closes it afterwards. Accessibility events arrive
 * through recordEvent, which stores them in g_events. A test that counts events first does its
 * set-up steps, then calls listenAsAScreenReader, which empties the list and starts delivery, then
 * acts and asks eventsOf or valueTold about the result.
 */
#include <app/startup.h>
#include <app/web/web_links.h>
#include <pages/common/choice_group_panel.h>
#include <pages/common/colours.h>
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <tests/screen_reader_listening.h>
#include <tests/window_fixture.h>

using app::WebLinks;

namespace {

enum class Start { TabRow, FirstControl };
enum class Direction { Forward, Back };

// The tab bar is reported under this text instead of its object name, and the expected lists use
// the same constant, so both sides compare equal.
const QString kTabRow = QStringLiteral("(tab row)");
// These two stops follow the controls of each settings page; Tab on the last one leads back to the
// tab row and closes the round.
const QStringList kFooter = {"chkSlashes", "btnFinish"};

// Where the keyboard focus stands: a choice group by its own name, whichever button has it.
QString focusStop() {
    // A round is compared as a list of these names, so a moment without focus must give a text
    // too; it then shows up in the failure message as a wrong stop.
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return QStringLiteral("(nothing)");
    if (qobject_cast<QTabBar*>(focused))
        return kTabRow;
    // A button inside a group, or a child of a combo box, is reported by its parent's name. That
    // way "rbPure" is one stop whichever of its buttons is selected. For a widget without a parent
    // qobject_cast gets null and gives null, and its own name is used.
    if (qobject_cast<pages::ChoiceGroupPanel*>(focused->parentWidget()) ||
        qobject_cast<QComboBox*>(focused->parentWidget()))
        return focused->parentWidget()->objectName();
    return focused->objectName();
}

// What a screen reader calls a control: the label that names it, else its own name.
QString spokenName(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    // Each relation is a pair of interface and relation flags. Only the first label counts, and
    // its text wins over the control's own name.
    const auto labels = accessible->relations(QAccessible::Label);
    if (!labels.isEmpty())
        return labels.first().first->text(QAccessible::Name);
    return accessible->text(QAccessible::Name);
}

// Decides what everyControlIsCalledApart has to tell apart: buttons, line edits, combo boxes and
// choice groups. Plain labels and containers are passed over.
bool isControl(QWidget* widget) {
    const bool kind = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                      qobject_cast<QComboBox*>(widget) ||
                      qobject_cast<pages::ChoiceGroupPanel*>(widget);
    // The line edit within an editable combo box is part of that combo box, which is counted
    // itself; taking both would report the same control twice.
    return kind && !qobject_cast<QComboBox*>(widget->parentWidget());
}

// Holds a copy of what the tests need, because a QAccessibleEvent belongs to its sender and may be
// gone once the handler returns. The object pointer is not owned, so an entry may only be used
// while the window that sent it is open.
struct Event {
    QObject* object;
    QAccessible::Event type;
    QVariant value;
};

// Global because QAccessible takes a plain function as its update handler, which cannot carry a
// pointer to the test object.
QList<Event> g_events;

void recordEvent(QAccessibleEvent* event) {
    QVariant value;
    // Only a ValueChanged event is of the class that has a value, so the type is checked before
    // the cast. For other types the stored value stays an invalid QVariant.
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    g_events.append({event->object(), event->type(), value});
}

} // namespace

// Lets addColumn and QFETCH carry these types through test rows. The macro specialises a Qt
// template, so it has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(Direction)
Q_DECLARE_METATYPE(pages::PageBuilding)

// A keyboard user and a screen-reader user on the window as the program builds it: each page
// made when it is first shown.
class TestKeyboardAndScreenReaders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Before the application starts, so that the program's own handler passes the events
        // on to this one, as it passes them to a screen reader's bridge.
        QAccessible::installUpdateHandler(recordEvent);
        app::initApplication(*qApp);
    }
    // As the program builds it.
    void init() { reopen(pages::PageBuilding::WhenFirstShown); }
    // Runs after a failed test as well. Delivery is switched off first so that closing the window
    // records nothing, and the list is emptied while the objects it points to still exist.
    void cleanup() {
        listening::platformBridge()->setActive(false);
        g_events.clear();
        m_ui.close();
    }

    // Seven pages, two starting points, two directions and two ways of building the pages give 7 x
    // 2 x 2 x 2 = 56 rows.
    void tabRunsFromTabRowThroughPageToFooter_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("page");
        QTest::addColumn<Start>("start");
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<pages::PageBuilding>("building");
        // The place in this list is the tab's index, and each inner list holds the stops in
        // forward Tab order. Tab row and footer are left out, as the test adds them. A choice
        // group such as "rbVote" is one stop, since Tab enters a group once and does not visit its
        // buttons one by one.
        const QList<std::pair<QString, QStringList>> pages = {
            {"Server Info",
             {"edCodhost", "edAdmin", "edMail", "edIRC", "edSite", "edLocation", "edTeamspeak",
              "edAdmin2", "edMail2", "edIRC2", "edSite2"}},
            {"Server Options",
             {"rbPure", "edRcon", "edPw", "edPvtpw", "edReserved", "edPlayers", "rbClientdl",
              "rbCheats", "rbFlood", "edLog", "rbLog", "edBanip", "edBandur", "edFps", "rbAnonym",
              "rbVoice", "edVoice", "edChatdur"}},
            {"Network Options",
             {"edIP", "edPort", "edRate", "edMaxPing", "edMinPing", "edMaster", "edReconnect",
              "rbConsole"}},
            {"Game Options",
             {"rbGametype", "rbVote", "rbIcons", "rbForce", "rbChat", "rbFF", "rbKillcam",
              "rbSpectate", "rbSenemy", "edMaxDiffTeams"}},
            {"Gametypes",
             {"edDmSL", "edDmTL", "edTdmSL", "edTdmTL", "edHqSL", "edHqTL", "edCtfSL", "edCtfTL",
              "edSdSL", "edSdTL", "edSdGrace", "edSdRL", "edSdRLi", "edSdBt"}},
            {"Map Rotation",
             {"edRotation", "RzButton1", "RzButton2", "RzButton3", "RzButton4", "RzButton5",
              "RzButton6", "RzButton7", "RzButton8", "RzButton9", "RzButton10", "RzButton11",
              "RzButton12", "RzButton13", "RzButton14", "RzButton15", "RzButton16", "RzButton17",
              "RzButton18"}},
            {"Weapons",
             {"cbA1", "cbA2", "cbA3", "cbA4", "cbA5", "cbA6",       "cbB1",       "cbB2",  "cbB3",
              "cbB4", "cbG1", "cbG2", "cbG3", "cbG4", "cbG5",       "cbR1",       "cbR2",  "cbR3",
              "cbR4", "cbR5", "cbO1", "cbO2", "cbO3", "RzButton19", "RzButton20", "edAddW"}},
        };
        for (int tab = 0; tab < pages.size(); ++tab) {
            const auto& [caption, page] = pages.at(tab);
            for (Start start : {Start::TabRow, Start::FirstControl}) {
                for (Direction direction : {Direction::Forward, Direction::Back}) {
                    const QString row =
                        QStringLiteral("%1, from the %2, %3")
                            .arg(caption, start == Start::TabRow ? "tab row" : "first control",
                                 direction == Direction::Forward ? "Tab" : "Shift+Tab");
                    QTest::newRow(qPrintable(row))
                        << tab << page << start << direction << pages::PageBuilding::WhenFirstShown;
                    // Qt's default Tab order follows the order in which widgets are created, so a
                    // page made late could land behind the footer. Each round is therefore walked
                    // with both ways of building and has to come out the same.
                    QTest::newRow(qPrintable(row + " (pages made at once)"))
                        << tab << page << start << direction << pages::PageBuilding::AllAtOnce;
                }
            }
        }
    }
    // A whole round of the window, back to where it started.
    void tabRunsFromTabRowThroughPageToFooter() {
        QFETCH(int, tab);
        QFETCH(QStringList, page);
        QFETCH(Start, start);
        QFETCH(Direction, direction);
        QFETCH(pages::PageBuilding, building);
        // init has already opened the window with pages made when first shown, so only the other
        // way needs a new window.
        if (building != pages::PageBuilding::WhenFirstShown)
            reopen(building);
        // As a keyboard user reaches the page: along the tab row.
        QTabBar* tabRow = m_ui.tabs()->tabBar();
        tabRow->setFocus(Qt::TabFocusReason);
        // The window opens on the first tab and each Right moves one tab on, so tab 5 takes five
        // presses. The pages passed on the way are shown as well, as they would be for a user.
        for (int i = 0; i < tab; ++i)
            QTest::keyClick(tabRow, Qt::Key_Right);
        QCOMPARE(m_ui.tabs()->currentIndex(), tab);
        // For a page with stops A and B the round is: tab row, A, B, chkSlashes, btnFinish.
        // Starting at the first control moves the tab row to the end: A, B, chkSlashes, btnFinish,
        // tab row.
        QStringList round = QStringList{kTabRow} + page + kFooter;
        if (start == Start::FirstControl) {
            focusOn(page.first());
            round = round.mid(1) + round.mid(0, 1);
        }
        // The walk means nothing unless it begins at the right stop, so the start is checked
        // before the first key is sent.
        QCOMPARE(focusStop(), round.first());
        QStringList expected = round.mid(1) + round.mid(0, 1);
        // The last entry is the starting point itself, where both directions end, so it stays in
        // place while the rest is turned round. From the tab row, A, B, chkSlashes, btnFinish, tab
        // row becomes btnFinish, chkSlashes, B, A, tab row.
        if (direction == Direction::Back)
            std::reverse(expected.begin(), expected.end() - 1);
        QStringList walked;
        // One press for each expected stop makes exactly one round. The key goes to whichever
        // widget has the focus at that moment, since the focus moves with each press.
        for (qsizetype i = 0; i < expected.size(); ++i) {
            // Qt delivers Shift+Tab as Key_Backtab with Shift held, not as Key_Tab, so going back
            // has to send that key.
            if (direction == Direction::Forward)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            walked.append(focusStop());
        }
        QCOMPARE(walked, expected);
    }

    // However often a caption stands on a page, what a screen reader says for each control
    // tells it from every other control of the page.
    void everyControlIsCalledApart_data() {
        QTest::addColumn<int>("tab");
        // The test uses the position of a definition as a tab index, so the definitions have to
        // come in the order of the tabs.
        const QList<const pages::PageDefinition*> pages = pages::pageDefinitions();
        for (int tab = 0; tab < pages.size(); ++tab)
            QTest::newRow(qPrintable(pages.at(tab)->info.tabCaption)) << tab;
    }
    void everyControlIsCalledApart() {
        QFETCH(int, tab);
        m_ui.tabs()->setCurrentIndex(tab);
        // Maps each spoken name to the object that first used it. A second use of a name fails and
        // reports both objects.
        QHash<QString, QString> owners;
        // findChildren goes down through nested widgets, so the buttons inside a choice group are
        // compared along with the group itself.
        for (QWidget* widget : m_ui.tabs()->currentWidget()->findChildren<QWidget*>()) {
            if (!isControl(widget))
                continue;
            const QString name = spokenName(widget);
            QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName()));
            QVERIFY2(!owners.contains(name),
                     qPrintable(name + ": " + owners.value(name) + " and " + widget->objectName()));
            owners.insert(name, widget->objectName());
        }
        // Guards against an empty success: with no controls found, the loop would check nothing
        // and still pass.
        QVERIFY(owners.size() > 5);
    }

    void controlsAreCalledByBlockAndGroup_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("field by its label") << 0 << "edCodhost"
                                            << "Server Name";
        QTest::newRow("list by its label") << 0 << "edLocation"
                                           << "Location";
        // "Map Score Limit" stands once for each gametype on this page, so the block's title is
        // put in front, with a colon between. Without it edDmSL and edCtfSL would sound the same.
        QTest::newRow("gametype field") << 4 << "edDmSL"
                                        << "Deathmatch: Map Score Limit";
        QTest::newRow("same caption, other gametype") << 4 << "edCtfSL"
                                                      << "Capture the Flag: Map Score Limit";
        QTest::newRow("second column of a block") << 4 << "edSdRLi"
                                                  << "Search and Destroy: Round Limit";
        QTest::newRow("choice button") << 3 << "rbVoteY"
                                       << "Allow Voting: Yes";
        QTest::newRow("button in a box") << 5 << "RzButton6"
                                         << "Maps: mp_breakout";
        QTest::newRow("gametype button") << 5 << "RzButton1"
                                         << "Gametypes: Deathmatch";
        QTest::newRow("weapon box") << 6 << "cbA2"
                                    << "American: M1 Garand";
    }
    void controlsAreCalledByBlockAndGroup() {
        QFETCH(int, tab);
        QFETCH(QString, control);
        QFETCH(QString, name);
        // The page has to be shown before the control is looked up, because in this window a
        // page's controls do not exist until then.
        m_ui.tabs()->setCurrentIndex(tab);
        QCOMPARE(spokenName(m_ui.find<QWidget>(control)), name);
    }

    // Entering a group, a screen reader says its name, as it does for a group box.
    void choiceGroupsAreGroupingsWithTheirNames() {
        int groups = 0;
        const QList<const pages::PageDefinition*> pages = pages::pageDefinitions();
        for (int tab = 0; tab < pages.size(); ++tab) {
            m_ui.tabs()->setCurrentIndex(tab);
            for (const cfg::Setting& setting : pages.at(tab)->table) {
                // The table mixes several kinds of setting in a variant; get_if gives null for
                // those that are not choice groups, and they are skipped.
                const auto* group = std::get_if<cfg::ChoiceGroup>(&setting);
                if (!group)
                    continue;
                ++groups;
                auto* panel = m_ui.find<pages::ChoiceGroupPanel>(group->name);
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(panel);
                QCOMPARE(accessible->role(), QAccessible::Grouping);
                const QString name = accessible->text(QAccessible::Name);
                QCOMPARE(spokenName(panel), name);
                // Works on a copy because QString::remove changes the string in place. Only the
                // end of the name is compared, which leaves room for a block title in front of the
                // caption.
                QString caption = group->caption;
                QVERIFY2(name.endsWith(caption.remove(u':').trimmed()), qPrintable(name));
                for (QAbstractButton* button : panel->buttons()) {
                    // A screen reader learns of the group by going up from the focused button, so
                    // the panel must be the button's direct accessible parent, with nothing in
                    // between.
                    QCOMPARE(QAccessible::queryAccessibleInterface(button)->parent()->object(),
                             panel);
                    // A button's name repeats its group's, as in "Allow Voting: Yes", so that
                    // "Yes" alone is never all that is said.
                    QVERIFY(spokenName(button).startsWith(name + ": "));
                }
            }
        }
        // Shows that the loop really met the groups: seven on Server Options, one on Network
        // Options and nine on Game Options make 17. Adding or removing a group means changing this
        // number.
        QCOMPARE(groups, 17);
        // The loop compares only the end of each name; here one name is checked in full, with
        // nothing before or after the caption.
        m_ui.tabs()->setCurrentIndex(3);
        QCOMPARE(QAccessible::queryAccessibleInterface(m_ui.find<QWidget>("rbFF"))
                     ->text(QAccessible::Name),
                 "Friendly Fire");
    }

    void menusOpenByTheirAccessKeys_data() {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Alt+F") << QKeyCombination(Qt::AltModifier, Qt::Key_F) << "File1";
        QTest::newRow("Alt+H") << QKeyCombination(Qt::AltModifier, Qt::Key_H) << "Help1";
        QTest::newRow("Alt+A") << QKeyCombination(Qt::AltModifier, Qt::Key_A) << "About1";
        // F10 leads to the first menu, so the same one as for Alt+F is expected.
        QTest::newRow("F10") << QKeyCombination(Qt::Key_F10) << "File1";
    }
    void menusOpenByTheirAccessKeys() {
        QFETCH(QKeyCombination, key);
        QFETCH(QString, menu);
        // The key is sent from an ordinary field, since an access key has to work while the user
        // is typing and not only from the menu bar.
        m_ui.find<QWidget>("edCodhost")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        auto* opened = m_ui.find<QMenu>(menu);
        // Opening may need a turn of the event loop, so the check is repeated until it holds or
        // times out.
        QTRY_VERIFY(opened->isVisible());
        QTest::keyClick(opened, Qt::Key_Escape);
        QTRY_VERIFY(!opened->isVisible());
    }

    // Every item has a letter of its own within its menu; File keeps O for "Open...".
    void menuItemsHaveAccessKeys_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("File") << "File1" << QStringList{"Alt+O", "Alt+S", "Alt+X"};
        QTest::newRow("Help") << "Help1" << QStringList{"Alt+F", "Alt+M", "Alt+R", "Alt+T"};
        QTest::newRow("About") << "About1" << QStringList{"Alt+H", "Alt+A"};
    }
    void menuItemsHaveAccessKeys() {
        QFETCH(QString, menu);
        QFETCH(QStringList, keys);
        QStringList found;
        for (QAction* item : m_ui.find<QMenu>(menu)->actions()) {
            // mnemonic turns a text such as "&Open..." into Alt+O. An item without a marked letter
            // adds an empty string and so fails the comparison instead of being passed over. The
            // order of the items counts too.
            if (!item->isSeparator())
                found << QKeySequence::mnemonic(item->text()).toString();
        }
        QCOMPARE(found, keys);
    }

    void accessKeyRunsTheItem() {
        QList<QUrl> opened;
        // The lambda notes each address in the local list instead of opening it. setOpener hands
        // back the opener it replaces, which is put back further down.
        const auto previous =
            WebLinks::setOpener([&](const QUrl& url, const auto&) { opened.append(url); });
        m_ui.find<QWidget>("edCodhost")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
        auto* help = m_ui.find<QMenu>("Help1");
        QTRY_VERIFY(help->isVisible());
        // Once the menu is open, the letter alone chooses the item; Alt is needed only to open the
        // menu.
        QTest::keyClick(help, Qt::Key_M);
        QTRY_VERIFY(!help->isVisible());
        WebLinks::setOpener(previous);
        QCOMPARE(opened, QList<QUrl>{WebLinks::urlOf(WebLinks::Page::OnlineManual)});
    }

    // Each row gives an entry chosen beforehand (empty for none), the typed text, the keys pressed
    // and the text expected at the end.
    void locationStepsOnFromTheEntryItsTextNames_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<QString>("text");
        using Keys = QList<Qt::Key>;
        // "Nor" is completed to Norfolk Island. Stepping starts from that entry, so Down gives the
        // next one, Northern Mariana Islands, and Up the one before, Niue.
        QTest::newRow("completed, Down")
            << ""
            << "Nor" << Keys{Qt::Key_Down} << "Northern Mariana Islands";
        QTest::newRow("completed, Up") << ""
                                       << "Nor" << Keys{Qt::Key_Up} << "Niue";
        QTest::newRow("completed in small letters, Down")
            << ""
            << "nor" << Keys{Qt::Key_Down} << "Northern Mariana Islands";
        QTest::newRow("Down, then Up back")
            << ""
            << "Nor" << Keys{Qt::Key_Down, Qt::Key_Up} << "Norfolk Island";
        QTest::newRow("typed over a chosen entry")
            << "Germany"
            << "Nor" << Keys{Qt::Key_Down} << "Northern Mariana Islands";
        // The text names no entry, and the earlier choice of Germany must not count as the place
        // to step from: Down goes to the top of the list, not to the entry after Germany.
        QTest::newRow("naming none, Down starts at the first")
            << "Germany"
            << "Atlantis" << Keys{Qt::Key_Down} << "Afghanistan";
        QTest::newRow("naming none, Up keeps the text")
            << "Germany"
            << "Atlantis" << Keys{Qt::Key_Up} << "Atlantis";
    }
    void locationStepsOnFromTheEntryItsTextNames() {
        QFETCH(QString, chosen);
        QFETCH(QString, typed);
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(QString, text);
        auto* location = m_ui.find<QComboBox>("edLocation");
        if (!chosen.isEmpty())
            location->setCurrentIndex(location->findText(chosen));
        location->setFocus();
        // With the old text selected, the first typed letter replaces it; otherwise "Nor" would be
        // added to "Germany".
        location->lineEdit()->selectAll();
        QTest::keyClicks(location, typed);
        // Only the beginning is compared, because completion may already have added the rest of an
        // entry after the typed letters.
        QVERIFY(location->currentText().startsWith(typed));
        for (Qt::Key key : keys)
            QTest::keyClick(location, key);
        QCOMPARE(location->currentText(), text);
    }

    // Reading starts at the script's first line.
    void createPutsTheKeyboardAtTheEditorsStart() {
        m_ui.click("btnFinish");
        QPlainTextEdit* editor = m_ui.editor();
        QCOMPARE(QApplication::focusWidget(), editor);
        // Inserting text can leave the cursor at its end and the view scrolled down. Cursor and
        // scroll position are separate, so both are checked.
        QCOMPARE(editor->textCursor().position(), 0);
        QCOMPARE(editor->verticalScrollBar()->value(), 0);
    }

    // Qt's status bar tells of each new message itself, once.
    void statusMessagesAreTold() {
        listenAsAScreenReader();
        QStatusBar* statusBar = m_ui.window()->statusBar();
        auto* field = m_ui.find<QWidget>("edMail2");
        // This is the event Qt sends when the mouse enters a widget with a status tip. Sent to the
        // field, it travels up through the parents to the main window, which shows the text.
        QStatusTipEvent hint(field->statusTip());
        QApplication::sendEvent(field, &hint);
        QCOMPARE(statusBar->currentMessage(), field->statusTip());
        QCOMPARE(eventsOf(statusBar, QAccessible::NameChanged), 1);
        QCOMPARE(QAccessible::queryAccessibleInterface(statusBar)->text(QAccessible::Name),
                 field->statusTip());
        // An empty tip takes the message away. The list is not emptied in between, so the count
        // goes from 1 to 2.
        QStatusTipEvent left{QString()};
        QApplication::sendEvent(field, &left);
        QCOMPARE(eventsOf(statusBar, QAccessible::NameChanged), 2);
    }

    void rotationButtonTellsTheNewRotation() {
        m_ui.tabs()->setCurrentIndex(5);
        m_ui.type("edRotation", "map custom");
        // Listening starts after the typing, because each typed letter would otherwise add a
        // ValueChanged event of its own to the count.
        listenAsAScreenReader();
        m_ui.click("RzButton1");
        QObject* rotation = m_ui.find<QLineEdit>("edRotation");
        QCOMPARE(eventsOf(rotation, QAccessible::ValueChanged), 1);
        // The button adds to the typed text, with a space before and after its own words, and the
        // event has to carry the whole new text.
        QCOMPARE(valueTold(rotation), QVariant("map custom gametype dm "));
    }

    // One event for each box that changed, none for a box that already stood so.
    void selectAllAndNoneTellEachBoxChanged() {
        m_ui.tabs()->setCurrentIndex(6);
        QList<QCheckBox*> boxes;
        for (QCheckBox* box : m_ui.tabs()->currentWidget()->findChildren<QCheckBox*>()) {
            // Keeps to the weapon boxes, whose object names begin with "cb". They number 6 + 4 + 5
            // + 5 + 3 = 23 over the five blocks.
            if (box->objectName().startsWith("cb"))
                boxes.append(box);
        }
        QCOMPARE(boxes.size(), 23);
        // Selecting all first gives a known state whatever the boxes were at the start. The two
        // clicks then clear cbA2 and cbR4, so the next press of the button has exactly those two
        // to change.
        m_ui.click("RzButton19");
        m_ui.click("cbA2");
        m_ui.click("cbR4");
        listenAsAScreenReader();
        m_ui.click("RzButton19");
        QStringList told;
        for (const Event& event : std::as_const(g_events)) {
            if (event.type == QAccessible::ValueChanged) {
                told << event.object->objectName();
                QCOMPARE(event.value, QVariant(true));
            }
        }
        QCOMPARE(told, (QStringList{"cbA2", "cbR4"}));
        g_events.clear();
        // By now the 23 boxes are all ticked, so each one changes and has to send one event with
        // the value false.
        m_ui.click("RzButton20");
        for (QCheckBox* box : std::as_const(boxes)) {
            QCOMPARE(eventsOf(box, QAccessible::ValueChanged), 1);
            QCOMPARE(valueTold(box), QVariant(false));
        }
    }

    // The keyboard focus shows on the tab row and, after a bare Alt, on the menu bar, as a ring
    // in the colour of a focused button's.
    void focusIsDrawnOnTheTabRow() {
        QTabBar* tabRow = m_ui.tabs()->tabBar();
        const QRect tab = tabRow->tabRect(tabRow->currentIndex());
        m_ui.find<QWidget>("edCodhost")->setFocus();
        QCOMPARE(ringPixels(tabRow, tab), 0);
        tabRow->setFocus(Qt::TabFocusReason);
        // A tab of 60 by 20 pixels needs 2 x (60 + 20) = 160 matching pixels. A one-pixel outline
        // along its edge has only 156, so the ring must be thicker than that.
        QVERIFY(ringPixels(tabRow, tab) >= 2 * (tab.width() + tab.height()));
    }

    void focusIsDrawnOnTheMenuBarAfterABareAlt() {
        QMenuBar* menuBar = m_ui.window()->menuBar();
        const QRect heading = menuBar->actionGeometry(menuBar->actions().first());
        QCOMPARE(ringPixels(menuBar, heading), 0);
        QWidget* focused = m_ui.find<QWidget>("edCodhost");
        focused->setFocus();
        // Alt goes down and up with no other key between, which is what moves the focus to the
        // menu bar; with a letter in between it would be an access key.
        QTest::keyPress(focused, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(focused, Qt::Key_Alt);
        QTRY_VERIFY(menuBar->hasFocus());
        QCOMPARE(menuBar->activeAction(), menuBar->actions().first());
        QVERIFY(ringPixels(menuBar, heading) >= 2 * (heading.width() + heading.height()));
    }

private:
    // Draws just the given part of the widget into an image and counts the pixels that match the
    // focus colour exactly. Blended pixels at a soft edge do not count.
    static int ringPixels(QWidget* widget, const QRect& area) {
        const QImage image = widget->grab(area).toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += QColor(image.pixel(x, y)) == pages::colours::kFocusFrame;
        }
        return count;
    }

    // Qt passes its events on only while an assistive technology listens, which it learns
    // from the platform; headless, the test says so itself, as Qt's own tests do.
    static void listenAsAScreenReader() {
        // Whatever was recorded before belongs to the set-up, so the list is emptied before
        // delivery is switched on.
        g_events.clear();
        listening::platformBridge()->setActive(true);
    }
    static int eventsOf(QObject* object, QAccessible::Event type) {
        return static_cast<int>(
            std::count_if(g_events.cbegin(), g_events.cend(), [&](const Event& event) {
                return event.object == object && event.type == type;
            }));
    }
    // Gives the first value told since the list was last emptied, or an invalid QVariant if there
    // was none. Callers check with eventsOf that there was exactly one event, so the first is also
    // the only one.
    static QVariant valueTold(QObject* object) {
        for (const Event& event : std::as_const(g_events)) {
            if (event.object == object && event.type == QAccessible::ValueChanged)
                return event.value;
        }
        return {};
    }

    // Closes the present window and opens another with the chosen way of building pages. close is
    // also called when no window is open, as when init runs for the first time.
    void reopen(pages::PageBuilding building) {
        m_ui.close();
        if (building == pages::PageBuilding::AllAtOnce)
            m_ui.openWithEveryPageBuiltAtOnce();
        else
            m_ui.open();
        // Keyboard focus exists only in an active window, so without the wait focusWidget could
        // still be null when a test sends its first key.
        QApplication::setActiveWindow(m_ui.window());
        QVERIFY(QTest::qWaitForWindowActive(m_ui.window()));
    }

    // A choice group takes the focus on its selected button.
    void focusOn(const QString& name) const {
        QWidget* control = m_ui.find<QWidget>(name);
        if (auto* group = qobject_cast<pages::ChoiceGroupPanel*>(control)) {
            // The panel stands for the whole group, while the keyboard focus belongs to the button
            // that is checked. If none is checked, the panel itself is asked to take the focus.
            for (QAbstractButton* button : group->buttons()) {
                if (button->isChecked())
                    control = button;
            }
        }
        control->setFocus(Qt::TabFocusReason);
    }

    WindowFixture m_ui;
};

// Creates the QApplication that initTestCase uses and runs the slots. The moc file is included
// last because the class is declared in this source file and must be known before the generated
// code.
QTEST_MAIN(TestKeyboardAndScreenReaders)
#include "tst_keyboard_and_screen_readers.moc"
