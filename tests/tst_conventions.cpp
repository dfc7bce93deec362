#include <app/startup.h>
#include <pages/common/colours.h>
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>
#include <tests/screen_reader_listening.h>
#include <tests/window_fixture.h>

namespace {

int pixelsOf(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)) == colour;
    }
    return count;
}

// The colours inward from the middle of each edge, `depth` pixels deep.
QList<QColor> inwardFromEachEdge(const QImage& image, int depth) {
    const int middleX = image.width() / 2;
    const int middleY = image.height() / 2;
    return {image.pixelColor(depth, middleY), image.pixelColor(image.width() - 1 - depth, middleY),
            image.pixelColor(middleX, depth),
            image.pixelColor(middleX, image.height() - 1 - depth)};
}

// Runs `inside` on the next modal window once it is active. A window that `inside` leaves open
// is closed a moment later, so that the test goes on, and fails, rather than wait for ever.
void whileModalIsOpen(std::function<void(QWidget*)> inside) {
    QTimer::singleShot(0, [inside = std::move(inside)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        QApplication::setActiveWindow(modal);
        QVERIFY(QTest::qWaitForWindowActive(modal));
        inside(modal);
        QTimer::singleShot(1000, modal, [modal] { modal->close(); });
    });
}

// What assistive technology is told of a tab row's tabs: the event, and the name of the tab it
// finds by the event.
struct TabTold {
    QAccessible::Event type;
    int child;
    QString name;
};

QList<TabTold> g_tabsTold;

void catchTabEvents(QAccessibleEvent* event) {
    if (!qobject_cast<QTabBar*>(event->object()) || event->child() < 0)
        return;
    QAccessibleInterface* told = event->accessibleInterface();
    g_tabsTold.append({event->type(), event->child(), told ? told->text(QAccessible::Name) : ""});
}

// The tabs that assistive technology is offered, by their names, each checked to be found where
// it is offered.
QStringList offeredTabs(QTabBar* tabRow) {
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(tabRow);
    QStringList names;
    for (int i = 0; i < row->childCount(); ++i) {
        QAccessibleInterface* tab = row->child(i);
        if (!tab || tab->role() != QAccessible::PageTab || row->indexOfChild(tab) != i ||
            tab->parent() != row || tab->state().invisible)
            return {"(not found where offered)"};
        names << tab->text(QAccessible::Name);
    }
    return names;
}

// Each button of a question by its caption, in the order of the captions.
QStringList captionsOf(QWidget* question) {
    QStringList captions;
    for (QAbstractButton* button : qobject_cast<QMessageBox*>(question)->buttons())
        captions << button->text();
    captions.sort();
    return captions;
}

} // namespace

// What users of other desktop programs expect of the window: keys, the focus they can see,
// access keys, and where the focus goes back to.
class TestConventions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Before the application starts, so that the program's own handler passes the events
        // on to this one, as it passes them to a screen reader's bridge.
        QAccessible::installUpdateHandler(catchTabEvents);
        app::initApplication(*qApp);
    }
    void init() { m_ui.openActive(); }
    void cleanup() {
        listening::platformBridge()->setActive(false);
        g_tabsTold.clear();
        m_ui.close();
    }

    void ctrlPageKeysSwitchPages_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("page");
        // The first control of each page, and the page after and before it; the hidden Editor
        // page is passed over.
        const QList<std::pair<QString, QString>> pages = {
            {"TabSheet1", "edCodhost"}, {"TabSheet2", "rbPureY"}, {"TabSheet3", "edIP"},
            {"TabSheet4", "rbDm"},      {"TabSheet5", "edDmSL"},  {"TabSheet6", "edRotation"},
            {"TabSheet7", "cbA1"}};
        for (qsizetype i = 0; i < pages.size(); ++i) {
            const auto& [sheet, control] = pages.at(i);
            const QString next = pages.at((i + 1) % pages.size()).first;
            const QString previous = pages.at((i + pages.size() - 1) % pages.size()).first;
            QTest::addRow("%s, Ctrl+PageDown", qPrintable(sheet))
                << control << Qt::Key_PageDown << next;
            QTest::addRow("%s, Ctrl+PageUp", qPrintable(sheet))
                << control << Qt::Key_PageUp << previous;
        }
        QTest::newRow("from the tab row") << "(tab row)" << Qt::Key_PageDown << "TabSheet2";
        QTest::newRow("from an editable list") << "edLocation" << Qt::Key_PageDown << "TabSheet2";
        QTest::newRow("from a page's button") << "RzButton3" << Qt::Key_PageUp << "TabSheet5";
        QTest::newRow("from the footer") << "btnFinish" << Qt::Key_PageDown << "TabSheet2";
    }
    // As Ctrl+Tab and Ctrl+Shift+Tab do: the focus moves onto the new page when it stood on the
    // old one, and stays where it is otherwise.
    void ctrlPageKeysSwitchPages() {
        QFETCH(QString, from);
        QFETCH(Qt::Key, key);
        QFETCH(QString, page);
        QWidget* start = from == "(tab row)" ? m_ui.tabs()->tabBar() : m_ui.reach<QWidget>(from);
        start->setFocus();
        QTRY_VERIFY(start->hasFocus());
        const bool onPage = m_ui.tabs()->currentWidget()->isAncestorOf(start);
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
        QCOMPARE(m_ui.tabs()->currentWidget()->objectName(), page);
        if (onPage)
            QVERIFY(m_ui.tabs()->currentWidget()->isAncestorOf(QApplication::focusWidget()));
        else
            QCOMPARE(QApplication::focusWidget(), start);
    }

    // The Editor keeps Tab for itself; the keys are not its own. With the Editor the one open
    // page, they stay on it, and never reach the hidden settings pages.
    void ctrlPageKeysFromTheEditorStayOnTheOpenPages_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Ctrl+PageDown") << Qt::Key_PageDown;
        QTest::newRow("Ctrl+PageUp") << Qt::Key_PageUp;
    }
    void ctrlPageKeysFromTheEditorStayOnTheOpenPages() {
        QFETCH(Qt::Key, key);
        m_ui.click("btnFinish");
        QPlainTextEdit* editor = m_ui.editor();
        QTextCursor middle = editor->textCursor();
        middle.setPosition(editor->document()->characterCount() / 2);
        editor->setTextCursor(middle);
        const QString text = editor->toPlainText();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(editor, key, Qt::ControlModifier);
        QCOMPARE(m_ui.tabs()->currentWidget(), editor->parentWidget());
        QCOMPARE(QApplication::focusWidget(), editor);
        QCOMPARE(editor->textCursor().position(), middle.position());
        QCOMPARE(editor->toPlainText(), text);
    }

    // The keys reach past the Editor: with another page open beside it, as a test opens one,
    // they show that page.
    void ctrlPageKeysAreNotTheEditorsOwn() {
        m_ui.click("btnFinish");
        QPlainTextEdit* editor = m_ui.editor();
        QCOMPARE(QApplication::focusWidget(), editor);
        m_ui.tabs()->setTabEnabled(3, true);
        m_ui.tabs()->setTabVisible(3, true);
        QTest::keyClick(editor, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(m_ui.tabs()->currentIndex(), 3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(m_ui.tabs()->currentWidget(), editor->parentWidget());
    }

    void ctrlPageKeysSwitchTheAboutWindowsPages() {
        QStringList shown;
        whileModalIsOpen([&](QWidget* about) {
            auto* pages = about->findChild<QTabWidget*>("RzPageControl1");
            for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp}) {
                QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
                shown << pages->currentWidget()->objectName();
            }
            about->close();
        });
        m_ui.action("AboutCoD2Tolvane1")->trigger();
        QCOMPARE(shown, (QStringList{"TabSheet3", "TabSheet1", "TabSheet3"}));
    }

    void returnAndEnterPressTheFocusedButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        for (const char* button : {"btnFinish", "RzButton1", "RzButton18", "RzButton19"}) {
            QTest::addRow("%s, Return", button)
                << button << Qt::Key_Return << Qt::KeyboardModifiers();
            QTest::addRow("%s, Enter", button)
                << button << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
        }
    }
    void returnAndEnterPressTheFocusedButton() {
        QFETCH(QString, button);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        auto* pressed = m_ui.reach<QPushButton>(button);
        pressed->setFocus();
        QTRY_VERIFY(pressed->hasFocus());
        QSignalSpy clicks(pressed, &QPushButton::clicked);
        QTest::keyClick(pressed, key, modifiers);
        QCOMPARE(clicks.count(), 1);
    }

    // What the buttons do, done by Return.
    void returnDoesWhatTheButtonDoes() {
        auto* rotation = m_ui.reach<QLineEdit>("edRotation");
        rotation->setText("map mp_toujane");
        QWidget* deathmatch = m_ui.find<QWidget>("RzButton1");
        deathmatch->setFocus();
        QTest::keyClick(deathmatch, Qt::Key_Return);
        QCOMPARE(rotation->text(), "map mp_toujane gametype dm ");

        QWidget* create = m_ui.find<QWidget>("btnFinish");
        create->setFocus();
        QTest::keyClick(create, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), m_ui.editor());
        QVERIFY(m_ui.editor()->toPlainText().contains("gametype dm"));
        QVERIFY(m_ui.find<QWidget>("btnRec")->isVisible());
    }

    // Every push button of the window, on every page and in the footer, once a page shows it.
    void returnPressesEveryButtonOfTheWindow() {
        int pressedButtons = 0;
        for (int page = 0; page < m_ui.tabs()->count(); ++page) {
            if (!m_ui.tabs()->isTabVisible(page))
                continue;
            m_ui.tabs()->setCurrentIndex(page);
            for (QPushButton* button : m_ui.window()->findChildren<QPushButton*>()) {
                // "Create!" leaves the settings pages; it has a test of its own.
                if (!button->isVisible() || button->objectName() == "btnFinish")
                    continue;
                button->setFocus();
                QVERIFY2(button->hasFocus(), qPrintable(button->objectName()));
                QSignalSpy clicks(button, &QPushButton::clicked);
                QTest::keyClick(button, Qt::Key_Return);
                QVERIFY2(clicks.count() == 1, qPrintable(button->objectName()));
                ++pressedButtons;
            }
        }
        QVERIFY(pressedButtons >= 20);
    }

    // Held down, the key presses once; with Ctrl, Alt or Shift it is not the button's.
    void onlyAPlainFirstReturnPresses_data() {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("repeated");
        QTest::newRow("repeated") << Qt::KeyboardModifiers() << true;
        QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
        QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
        QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier) << false;
    }
    void onlyAPlainFirstReturnPresses() {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, repeated);
        auto* button = m_ui.reach<QPushButton>("RzButton1");
        button->setFocus();
        QSignalSpy clicks(button, &QPushButton::clicked);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, modifiers, QStringLiteral("\r"),
                        repeated);
        QApplication::sendEvent(button, &press);
        QCOMPARE(clicks.count(), 0);
    }

    // Shift+F10 opens the focused control's context menu, as the Menu key does: the Editor's at
    // the text cursor, with its items for the finding there, and a field's own.
    void shiftF10OpensTheContextMenu_data() {
        QTest::addColumn<bool>("inEditor");
        QTest::addColumn<QString>("item");
        QTest::newRow("the Editor, on a finding") << true << "ignoreOnLine:value-refused";
        QTest::newRow("a field") << false << "Select All";
    }
    void shiftF10OpensTheContextMenu() {
        QFETCH(bool, inEditor);
        QFETCH(QString, item);
        QWidget* control = m_ui.find<QWidget>("edCodhost");
        if (inEditor) {
            m_ui.click("btnFinish");
            m_ui.editor()->setPlainText(QStringLiteral("set sv_maxclients 100\n"));
            control = m_ui.editor();
        }
        control->setFocus();
        QStringList offered;
        QPoint at;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (const QAction* action : menu->actions())
                offered << action->objectName() << action->text().remove(u'&').section(u'\t', 0, 0);
            at = menu->pos();
            menu->close();
        });
        QTest::keyClick(control, Qt::Key_F10, Qt::ShiftModifier);
        // A field's menu pops up without a loop of its own: it is found once events run.
        QTRY_VERIFY2(offered.contains(item), qPrintable(offered.join(u',')));
        QVERIFY(QRect(control->mapToGlobal(QPoint(0, 0)), control->size()).contains(at));
    }

    void focusedTextFieldShowsARing_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("one-line field") << "edCodhost" << pages::colours::kFieldFocus;
        QTest::newRow("password field") << "edRcon" << pages::colours::kPasswordFocus;
        QTest::newRow("editable list") << "edLocation" << pages::colours::kFieldFocus;
        QTest::newRow("editable list with few entries") << "edVoice" << pages::colours::kFieldFocus;
        QTest::newRow("Map Rotation's field") << "edRotation" << pages::colours::kFieldFocus;
    }
    // Two pixels of the focused button's ring all round, inside the field's edge, and the light
    // fill within; none of it without the focus.
    void focusedTextFieldShowsARing() {
        QFETCH(QString, field);
        QFETCH(QColor, fill);
        QWidget* control = m_ui.reach<QWidget>(field);
        m_ui.tabs()->tabBar()->setFocus();
        QCOMPARE(pixelsOf(control->grab().toImage(), pages::colours::kFocusFrame), 0);

        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
        const QImage image = control->grab().toImage();
        const QList<QColor> ring(4, pages::colours::kFocusFrame);
        QCOMPARE(inwardFromEachEdge(image, 0), ring);
        QCOMPARE(inwardFromEachEdge(image, 1), ring);
        for (const QColor& inside : inwardFromEachEdge(image, 2))
            QVERIFY(inside != pages::colours::kFocusFrame);
        const int perimeter = 2 * (image.width() + image.height());
        QVERIFY(pixelsOf(image, pages::colours::kFocusFrame) >= 2 * perimeter - 16);
        QCOMPARE(image.pixelColor(2, image.height() / 2), fill);
    }

    void questionsAnswerToAccessKeys_data() {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("answer");
        QTest::newRow("save question, Alt+S")
            << "save" << QKeyCombination(Qt::AltModifier, Qt::Key_S) << "Save";
        QTest::newRow("save question, Alt+D")
            << "save" << QKeyCombination(Qt::AltModifier, Qt::Key_D) << "Discard";
        QTest::newRow("save question, Alt+C")
            << "save" << QKeyCombination(Qt::AltModifier, Qt::Key_C) << "Cancel";
        QTest::newRow("recreate question, Alt+R")
            << "recreate" << QKeyCombination(Qt::AltModifier, Qt::Key_R) << "Recreate";
        QTest::newRow("recreate question, Alt+C")
            << "recreate" << QKeyCombination(Qt::AltModifier, Qt::Key_C) << "Cancel";
    }
    // Each button of a question has a letter of its own, which answers it; a screen reader calls
    // the button by its caption without the mark.
    void questionsAnswerToAccessKeys() {
        QFETCH(QString, question);
        QFETCH(QKeyCombination, key);
        QFETCH(QString, answer);
        const bool save = question == "save";
        QStringList captions;
        QStringList spoken;
        bool closedByTheKey = false;
        whileModalIsOpen([&](QWidget* box) {
            captions = captionsOf(box);
            for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
                spoken << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
            QTest::keyClick(box, key.key(), key.keyboardModifiers());
            // An access key presses its button as a click shown for a moment.
            closedByTheKey = QTest::qWaitFor([box] { return !box->isVisible(); }, 500);
        });
        QString answered;
        if (save) {
            using Answer = app::SaveQuestion::Answer;
            const Answer given = m_ui.window()->saveQuestion().ask("Save?", "Why.");
            answered = given == Answer::Save      ? "Save"
                       : given == Answer::Discard ? "Discard"
                                                  : "Cancel";
        } else {
            using Answer = app::RecreateQuestion::Answer;
            answered = m_ui.window()->recreateQuestion().ask(3) == Answer::Recreate ? "Recreate"
                                                                                    : "Cancel";
        }
        QVERIFY(closedByTheKey);
        QCOMPARE(answered, answer);
        QCOMPARE(captions, save ? QStringList({"&Cancel", "&Discard", "&Save"})
                                : QStringList({"&Cancel", "&Recreate"}));
        QVERIFY2(spoken.contains(answer), qPrintable(spoken.join(", ")));
    }

    void focusReturnsAfterTheCloseQuestionsSaveIsCancelled_data() {
        QTest::addColumn<bool>("generated");
        QTest::addColumn<QString>("control");
        QTest::newRow("a field of the first page") << false << "edMail";
        QTest::newRow("a field of a later page") << false << "edSdRL";
        QTest::newRow("a choice button") << false << "rbFFOn";
        QTest::newRow("the Editor") << true << "Editor";
    }
    // Closing asks; Save opens the save dialog; cancelling it leaves the window open, on the
    // page and the control where the user was, as it was.
    void focusReturnsAfterTheCloseQuestionsSaveIsCancelled() {
        QFETCH(bool, generated);
        QFETCH(QString, control);
        QPlainTextEdit* editor = m_ui.editor();
        if (generated) {
            m_ui.click("btnFinish");
            editor->moveCursor(QTextCursor::End);
            editor->insertPlainText("// mine");
            editor->moveCursor(QTextCursor::Up);
        } else {
            m_ui.type("edCodhost", "x");
        }
        QWidget* focused = m_ui.reach<QWidget>(control);
        focused->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        QWidget* page = m_ui.tabs()->currentWidget();
        const int cursor = editor->textCursor().position();
        const QString text = editor->toPlainText();

        m_ui.window()->saveQuestion().setNextAnswer(app::SaveQuestion::Answer::Save);
        m_ui.window()->saveDialog().setNextFileName(QString());
        QVERIFY(!m_ui.window()->close());

        QVERIFY(m_ui.window()->isVisible());
        QCOMPARE(m_ui.tabs()->currentWidget(), page);
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(editor->textCursor().position(), cursor);
        QCOMPARE(editor->toPlainText(), text);
    }

    // A screen reader offers the user only the pages that are open: the settings pages, or the
    // Editor alone once the script is created; never a page that is closed.
    void onlyOpenPagesAreOfferedAsTabs() {
        QTabBar* tabRow = m_ui.tabs()->tabBar();
        const QStringList settings = {"Server Info",  "Server Options", "Network Options",
                                      "Game Options", "Gametypes",      "Map Rotation",
                                      "Weapons"};
        QCOMPARE(offeredTabs(tabRow), settings);
        m_ui.click("btnFinish");
        QCOMPARE(offeredTabs(tabRow), QStringList{"Editor"});
        m_ui.click("btnRec");
        QCOMPARE(offeredTabs(tabRow), settings);
    }

    void anOfferedTabsPressShowsItsPage() {
        QAccessibleInterface* row = QAccessible::queryAccessibleInterface(m_ui.tabs()->tabBar());
        QAccessibleInterface* gametypes = row->child(4);
        QCOMPARE(gametypes->text(QAccessible::Name), "Gametypes");
        QVERIFY(!gametypes->state().selected);
        gametypes->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(m_ui.tabs()->currentWidget()->objectName(), "TabSheet5");
        QVERIFY(gametypes->state().selected);
        QCOMPARE(row->text(QAccessible::Name), "Gametypes");
    }

    void eventsOfATabNameItOnCreate() {
        listening::platformBridge()->setActive(true);
        m_ui.click("btnFinish");
        QVERIFY(!g_tabsTold.isEmpty());
        for (const TabTold& told : std::as_const(g_tabsTold))
            QCOMPARE(told.name, "Editor");
    }

    // Qt tells of the current tab by its index among all the tabs; a screen reader finds the tab
    // it is told of among those offered. With a hidden tab before the others, as the test hides
    // one, the two differ.
    void eventsOfATabNameTheTabOffered() {
        QTabBar* tabRow = m_ui.tabs()->tabBar();
        tabRow->setTabVisible(0, false);
        tabRow->setFocus();
        QTRY_VERIFY(tabRow->hasFocus());
        QCOMPARE(m_ui.tabs()->currentIndex(), 1);
        listening::platformBridge()->setActive(true);
        QStringList walked;
        for (int step = 0; step < 3; ++step) {
            g_tabsTold.clear();
            QTest::keyClick(tabRow, Qt::Key_Right);
            const QString current = tabRow->tabText(tabRow->currentIndex());
            walked << current;
            QCOMPARE(g_tabsTold.size(), 2);
            for (const TabTold& told : std::as_const(g_tabsTold)) {
                QCOMPARE(told.name, current);
                QCOMPARE(told.child, tabRow->currentIndex() - 1);
            }
            QCOMPARE(g_tabsTold.first().type, QAccessible::Focus);
            QCOMPARE(g_tabsTold.last().type, QAccessible::Selection);
        }
        QCOMPARE(walked, (QStringList{"Network Options", "Game Options", "Gametypes"}));
    }

    void aboutWindowOffersItsThreeTabs() {
        QStringList offered;
        whileModalIsOpen([&](QWidget* about) {
            offered = offeredTabs(about->findChild<QTabWidget*>("RzPageControl1")->tabBar());
            about->close();
        });
        m_ui.action("AboutCoD2Tolvane1")->trigger();
        QCOMPARE(offered, (QStringList{"About", "Support", "Manual"}));
    }

private:
    WindowFixture m_ui;
};

QTEST_MAIN(TestConventions)
#include "tst_conventions.moc"
