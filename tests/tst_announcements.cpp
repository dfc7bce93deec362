#include <app/accessibility/announcer.h>
#include <app/accessibility/spoken_notice.h>
#include <app/startup.h>
#include <QApplication>
#include <QDialog>
#include <tests/accessibility_catcher.h>
#include <tests/screen_reader_listening.h>
#include <tests/window_fixture.h>

namespace {

// Long enough for words to have been said, had they been going to be.
void waitPastTheSettling() {
    QTest::qWait(app::SpokenNotice::kSettleMilliseconds + 200);
}

} // namespace

// A screen reader hears a message while the keyboard focus stays where it is, in the window as
// the program builds it.
class TestAnnouncements : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { listening::listenBeforeTheProgram(catchEvent); }
    void cleanupTestCase() { listening::stopListening(); }
    void init() {
        m_ui.openActive();
        m_ui.find<QWidget>("edCodhost")->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(m_ui.find<QWidget>("edCodhost")->hasFocus());
        g_told.clear();
    }
    void cleanup() {
        m_ui.close();
        g_told.clear();
    }

    void theWordsShowAsANotification_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("text");
        QTest::newRow("save, from the window") << "Form1"
                                               << "Saved server.cfg: 12 lines, 431 bytes.";
        QTest::newRow("finding, from the focused field")
            << "edCodhost"
            << "Line 12, warning: the game plays dm instead of \"tdm\".";
        QTest::newRow("refusal, from a footer button")
            << "btnFinish"
            << "Drop one file at a time: none of the 2 files dropped was opened.";
        QTest::newRow("one character") << "edCodhost"
                                       << "1";
    }
    void theWordsShowAsANotification() {
        QFETCH(QString, from);
        QFETCH(QString, text);
        QWidget* focused = QApplication::focusWidget();
        QWidget* source = from == "Form1" ? m_ui.window() : m_ui.find<QWidget>(from);

        app::announce(source, text);

        QTRY_COMPARE(wordsShown(), QStringList{text});
        // It belongs to the window, and the focus stays where the user was.
        QCOMPARE(qobject_cast<QWidget*>(notificationsShown().first().object)->window(),
                 m_ui.window());
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(eventsOfType(QAccessible::Focus), 0);
    }

    // The same message twice, as two saves in a row give it, is spoken twice.
    void theSameWordsTwiceAreToldTwice() {
        const QString saved = QStringLiteral("Saved server.cfg: 12 lines, 431 bytes.");
        app::announce(m_ui.window(), saved);
        QTRY_COMPARE(wordsShown(), QStringList{saved});
        app::announce(m_ui.window(), saved);
        QTRY_COMPARE(wordsShown(), (QStringList{saved, saved}));
        // Hidden in between: to a screen reader it shows anew.
        QVERIFY(eventsOfType(QAccessible::ObjectHide) >= 1);
    }

    // Words that come while others wait replace them: a screen reader hears the last, once.
    void wordsInQuickSuccessionAreSaidOnce() {
        app::announce(m_ui.window(), "Opened a.cfg");
        app::announce(m_ui.find<QWidget>("edCodhost"), "Opened b.cfg");
        app::announce(m_ui.window(), "Opened c.cfg");
        QTRY_COMPARE(wordsShown(), QStringList{"Opened c.cfg"});
        waitPastTheSettling();
        QCOMPARE(wordsShown(), QStringList{"Opened c.cfg"});
    }

    // The window keeps one notice however often it speaks; reading the window's objects, a
    // screen reader finds the last message there, as a notification of the window.
    void theWindowKeepsOneNotice() {
        app::announce(m_ui.window(), "Opened a.cfg");
        QTRY_COMPARE(wordsShown().size(), 1);
        app::announce(m_ui.window(), "Opened b.cfg");
        QTRY_COMPARE(wordsShown().size(), 2);
        const auto notices = m_ui.window()->findChildren<QWidget*>("spokenNotice");
        QCOMPARE(notices.size(), 1);
        QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(notices.first());
        QCOMPARE(notice->role(), QAccessible::Notification);
        QCOMPARE(wordsOf(notice), QStringList{"Opened b.cfg"});
        QCOMPARE(notice->parent()->object(), m_ui.window());
    }

    // After a dialog closes, the window waits for the window manager to make it active again;
    // Orca drops a notification that comes amid the events of that return. The words wait until
    // the window is active and its focus told, and only the last of them is said.
    void wordsForAnInactiveWindowWaitUntilItIsActive() {
        QWidget elsewhere;
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        QTRY_VERIFY(!m_ui.window()->isActiveWindow());
        app::announce(m_ui.window(), "Opened a.cfg");
        app::announce(m_ui.window(), "Opened b.cfg");
        waitPastTheSettling();
        QVERIFY(notificationsShown().isEmpty());

        g_told.clear();
        QApplication::setActiveWindow(m_ui.window());
        QTRY_COMPARE(wordsShown(), QStringList{"Opened b.cfg"});
        const auto focus = std::find_if(g_told.cbegin(), g_told.cend(), [](const Told& told) {
            return told.type == QAccessible::Focus;
        });
        QVERIFY(focus < std::find_if(g_told.cbegin(), g_told.cend(), isNotificationShown));
        // Said once: the next return has nothing waiting.
        QApplication::setActiveWindow(&elsewhere);
        QApplication::setActiveWindow(m_ui.window());
        waitPastTheSettling();
        QCOMPARE(wordsShown(), QStringList{"Opened b.cfg"});
    }

    // A window that the window manager never makes active again still has its words said.
    void wordsForAWindowLeftInactiveAreSaidAfterTheLongestWait() {
        QWidget elsewhere;
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        QTRY_VERIFY(!m_ui.window()->isActiveWindow());
        app::announce(m_ui.window(), "Saved server.cfg: 12 lines, 431 bytes.");
        waitPastTheSettling();
        QVERIFY(notificationsShown().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(wordsShown(),
                                  QStringList{"Saved server.cfg: 12 lines, 431 bytes."},
                                  app::SpokenNotice::kLongestWaitMilliseconds + 2000);
        QVERIFY(!m_ui.window()->isActiveWindow());
    }

    void emptyTextSaysNothing() {
        app::announce(m_ui.window(), QString());
        app::announce(nullptr, "Nobody's window");
        waitPastTheSettling();
        QVERIFY(notificationsShown().isEmpty());
        QVERIFY(m_ui.window()->findChildren<QWidget*>("spokenNotice").isEmpty());
    }

    // A sighted user sees the status bar, not the notice: the window's pixels stay as they
    // were.
    void theNoticeIsNeverSeen() {
        const QImage before = m_ui.window()->grab().toImage();
        app::announce(m_ui.window(), "Saved server.cfg: 12 lines, 431 bytes.");
        QTRY_COMPARE(notificationsShown().size(), 1);
        QCOMPARE(m_ui.window()->grab().toImage(), before);
    }

    // Words about a dialog are spoken from the dialog, where the screen reader is.
    void aDialogsWordsShowInTheDialog() {
        QDialog dialog(m_ui.window());
        auto* field = new QLineEdit(&dialog);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        g_told.clear();
        app::announce(field, "No file was chosen.");
        QTRY_COMPARE(wordsShown(), QStringList{"No file was chosen."});
        QCOMPARE(qobject_cast<QWidget*>(notificationsShown().first().object)->window(), &dialog);
        QVERIFY(dialog.findChild<QWidget*>("spokenNotice", Qt::FindDirectChildrenOnly));
        QVERIFY(!m_ui.window()->findChild<QWidget*>("spokenNotice", Qt::FindDirectChildrenOnly));
    }

private:
    WindowFixture m_ui;
};

QTEST_MAIN(TestAnnouncements)
#include "tst_announcements.moc"
