#include <app/accessibility/spoken_notice.h>
#include <app/startup.h>
#include <app/status_bar_arbiter.h>
#include <app/web/desktop_opener.h>
#include <app/web/web_links.h>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <tests/window_fixture.h>

using app::DesktopOpener;
using app::WebLinks;

namespace {

const QString kClipboardBefore = QStringLiteral("what the user copied before");

// An opener run by the shell of the test, which hands it the address as "$1".
QStringList shellOpener(const QString& script) {
    return {"/bin/sh", "-c", script, "opener"};
}

QString unopenedMessage(const QUrl& url) {
    return QStringLiteral("No web browser could be started for %1; the address is on the "
                          "clipboard.")
        .arg(url.toString());
}

// Runs `inside` once the next modal window is open; the About window is closed after it.
void whileAboutIsOpen(std::function<void(QDialog*)> inside) {
    QTimer::singleShot(0, [inside = std::move(inside)] {
        auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!about)
            return;
        inside(about);
        about->close();
    });
}

} // namespace

// The web links run the desktop's opener and read how it ends. When no browser can be started,
// the user is told so, with the address, which is put on the clipboard.
class TestWebLinks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }
    void init() {
        m_standingOpener = DesktopOpener::setCommand({"false"});
        QGuiApplication::clipboard()->setText(kClipboardBefore);
        m_ui.open();
    }
    void cleanup() {
        m_ui.close();
        DesktopOpener::setCommand(m_standingOpener);
    }

    // The program opens with the freedesktop.org opener unless told otherwise.
    void desktopsOpenerIsTheOneRun() {
        const QStringList standing = DesktopOpener::setCommand({"false"});
        QCOMPARE(m_standingOpener, QStringList{"xdg-open"});
        QCOMPARE(standing, QStringList{"false"});
    }

    void unopenedPageIsToldWithItsAddress_data() {
        QTest::addColumn<QStringList>("opener");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QUrl>("page");
        const QUrl forum = WebLinks::urlOf(WebLinks::Page::SupportForum);
        const QUrl manual = WebLinks::urlOf(WebLinks::Page::OnlineManual);
        const QUrl home = WebLinks::urlOf(WebLinks::Page::MakersHome);
        QTest::newRow("Support Forum, opener fails")
            << QStringList{"false"} << "SupportForum1" << forum;
        QTest::newRow("Online Manual, opener fails")
            << QStringList{"false"} << "OnlineManual1" << manual;
        QTest::newRow("Halvery, opener fails") << QStringList{"false"} << "Halvery1" << home;
        QTest::newRow("no opener installed")
            << QStringList{"/nonexistent/tolvane-test-opener"} << "SupportForum1" << forum;
        QTest::newRow("opener crashes") << shellOpener("kill -SEGV $$") << "SupportForum1" << forum;
        QTest::newRow("opener fails with a message")
            << shellOpener("echo 'xdg-open: no method available for opening' >&2; exit 3")
            << "OnlineManual1" << manual;
    }
    void unopenedPageIsToldWithItsAddress() {
        QFETCH(QStringList, opener);
        QFETCH(QString, item);
        QFETCH(QUrl, page);
        DesktopOpener::setCommand(opener);
        m_ui.action(item)->trigger();
        QTRY_COMPARE(shownMessage(), unopenedMessage(page));
        QCOMPARE(QGuiApplication::clipboard()->text(), page.toString());
    }

    // The built-in address reaches the opener whole, as its one argument.
    void addressIsTheOpenersOneArgument() {
        const QTemporaryDir dir;
        const QString record = dir.filePath("argument");
        DesktopOpener::setCommand(
            shellOpener(QStringLiteral("printf '%s|%s' \"$#\" \"$1\" > '%1'; exit 1").arg(record)));
        m_ui.action("SupportForum1")->trigger();
        const QUrl forum = WebLinks::urlOf(WebLinks::Page::SupportForum);
        QTRY_COMPARE(shownMessage(), unopenedMessage(forum));
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), "1|" + forum.toString());
    }

    void openedPageTellsNothing() {
        const QTemporaryDir dir;
        const QString record = dir.filePath("opened");
        DesktopOpener::setCommand(shellOpener(QStringLiteral("touch '%1'").arg(record)));
        m_ui.action("SupportForum1")->trigger();
        QTRY_VERIFY(QFile::exists(record));
        // Long enough for the opener's end to have been read.
        QTest::qWait(500);
        QCOMPARE(shownMessage(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), kClipboardBefore);
    }

    // The opener's end is read as the event loop runs: the command returns at once.
    void openingDoesNotWaitForTheOpener() {
        DesktopOpener::setCommand(shellOpener("sleep 1; exit 1"));
        m_ui.action("SupportForum1")->trigger();
        QCOMPARE(shownMessage(), QString());
        QTRY_COMPARE(shownMessage(),
                     unopenedMessage(WebLinks::urlOf(WebLinks::Page::SupportForum)));
    }

    // An opener that runs on has started a browser, which keeps it: it counts as opened, even if
    // it fails later.
    void openerStillRunningCountsAsOpened() {
        const int patience = DesktopOpener::kRunningCountsAsOpenedMilliseconds;
        DesktopOpener::setCommand(
            shellOpener(QStringLiteral("sleep %1; exit 1").arg((patience + 1000) / 1000.0)));
        m_ui.action("SupportForum1")->trigger();
        QTest::qWait(patience + 1500);
        QCOMPARE(shownMessage(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), kClipboardBefore);
    }

    void aboutWindowTellsUnderItsPages_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QUrl>("page");
        QTest::newRow("forum link") << "Label7" << WebLinks::urlOf(WebLinks::Page::SupportForum);
        QTest::newRow("manual button")
            << "RzButton2" << WebLinks::urlOf(WebLinks::Page::OnlineManual);
    }
    // The main window's status bar is out of sight behind the About window; the words stand
    // under its pages, where a screen reader hears them too.
    void aboutWindowTellsUnderItsPages() {
        QFETCH(QString, control);
        QFETCH(QUrl, page);
        QString shown;
        bool visible = false;
        QString spoken;
        whileAboutIsOpen([&](QDialog* about) {
            auto* told = about->findChild<QLabel*>("unopenedLink");
            QVERIFY(told && !told->isVisible());
            if (auto* link = about->findChild<QLabel*>(control))
                Q_EMIT link->linkActivated(link->text());
            else
                about->findChild<QPushButton*>(control)->click();
            QTRY_VERIFY(told->isVisible());
            shown = told->text();
            visible = about->findChild<QTabWidget*>()->geometry().bottom() < told->geometry().top();
            auto* notice = about->findChild<app::SpokenNotice*>();
            QTRY_VERIFY(notice && notice->isVisible());
            spoken = notice->findChild<QLabel*>()->text();
        });
        m_ui.action("AboutCoD2Tolvane1")->trigger();
        QCOMPARE(shown, unopenedMessage(page));
        QVERIFY(visible);
        QCOMPARE(spoken, unopenedMessage(page));
        QCOMPARE(QGuiApplication::clipboard()->text(), page.toString());
        QCOMPARE(shownMessage(), QString());
    }

    // Closed before its opener fails, the About window is told nothing, and nothing breaks.
    void aboutWindowClosedFirstHearsNothing() {
        DesktopOpener::setCommand(shellOpener("sleep 0.5; exit 1"));
        whileAboutIsOpen(
            [](QDialog* about) { about->findChild<QPushButton*>("RzButton2")->click(); });
        m_ui.action("AboutCoD2Tolvane1")->trigger();
        QTest::qWait(1200);
        QCOMPARE(QGuiApplication::clipboard()->text(), kClipboardBefore);
        QCOMPARE(shownMessage(), QString());
    }

private:
    QString shownMessage() const { return m_ui.window()->statusBar()->currentMessage(); }

    WindowFixture m_ui;
    QStringList m_standingOpener;
};

QTEST_MAIN(TestWebLinks)
#include "tst_web_links.moc"
