/*
 * Checks the main window's menus, the About window, the web pages that both lead to, and how the
 * program quits. Before each test a window is opened and the web opener is swapped for one that
 * just notes addresses, so no browser starts; afterwards the earlier opener is put back. The About
 * window blocks its caller while it is open, so a test first queues what should happen inside it
 * and then triggers the menu command. The quitting tests queue their steps in the same way and
 * then run the event loop.
 */
#include <app/startup.h>
#include <app/web/web_links.h>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <tests/window_fixture.h>

using app::WebLinks;

namespace {

// Runs `inside` once the next modal window is open, then closes it.
void whileAboutIsOpen(std::function<void(QDialog*)> inside) {
    // The timer has to be set before the command that opens the window, because that command
    // returns only when the window closes; a zero timer fires in the window's own event loop.
    // `inside` is moved into the lambda, as this function has returned by then.
    QTimer::singleShot(0, [inside = std::move(inside)] {
        auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // With no dialog open, `inside` never runs. The tests notice by what it should have left
        // behind, such as a noted page or a flag.
        if (!about)
            return;
        inside(about);
        // A failed check in `inside` returns from `inside` alone, so this click still closes the
        // window.
        about->findChild<QPushButton*>("RzButton1")->click();
    });
}

} // namespace

class TestMenusAndAbout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }
    void init() {
        m_opened.clear();
        // Set before the window opens, and the opener it replaces is kept for cleanup(). The new
        // one captures `this`, so it must not outlive the test object.
        m_previousOpener =
            WebLinks::setOpener([this](const QUrl& url, const auto&) { m_opened.append(url); });
        m_ui.open();
    }
    void cleanup() {
        m_ui.close();
        WebLinks::setOpener(m_previousOpener);
    }

    void menusHoldTheirItems() {
        const QList<QAction*> menus = m_ui.window()->menuBar()->actions();
        QStringList titles;
        for (QAction* menu : menus)
            titles << menu->menu()->objectName() + "=" + menu->text();
        QCOMPARE(titles,
                 (QStringList{"File1=&File", "Edit1=&Edit", "Help1=&Help", "About1=&About"}));
        // An asterisk after the name marks an item with an icon: "menuOpen*" has one,
        // "OnlineManual1" has none.
        const auto items = [&](const QString& menu) {
            QStringList names;
            for (QAction* item : m_ui.find<QMenu>(menu)->actions())
                names << item->objectName() + (item->icon().isNull() ? "" : "*");
            return names;
        };
        QCOMPARE(items("File1"), (QStringList{"menuOpen*", "menuSave*", "N1", "Exit1*"}));
        QCOMPARE(items("Help1"), (QStringList{"SupportForum1*", "OnlineManual1", "N2",
                                              "menuCvarReference", "menuWhatsThis"}));
        QCOMPARE(m_ui.action("menuCvarReference")->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(m_ui.action("menuWhatsThis")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
        QCOMPARE(items("About1"), (QStringList{"Halvery1*", "AboutCoD2Tolvane1*"}));
        QCOMPARE(m_ui.action("menuSave")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    }

    void linksOpenTheirPages_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QUrl>("page");
        const QUrl forum = WebLinks::urlOf(WebLinks::Page::SupportForum);
        const QUrl manual = WebLinks::urlOf(WebLinks::Page::OnlineManual);
        QTest::newRow("Help > Support Forum") << "SupportForum1" << forum;
        QTest::newRow("About window link") << "Label7" << forum;
        QTest::newRow("Help > Online Manual") << "OnlineManual1" << manual;
        QTest::newRow("About window manual button") << "RzButton2" << manual;
        QTest::newRow("About > Halvery")
            << "Halvery1" << WebLinks::urlOf(WebLinks::Page::MakersHome);
    }
    // The overflow button's picture is read only when drawn, and is Fusion's own when it is.
    void menuOverflowPictureIsFusionsWhenDrawn() {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
        const auto picture = [](const QStyle& style) {
            return style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                .pixmap(QSize(16, 16))
                .toImage();
        };
        const QImage drawn = picture(*qApp->style());
        // Two null images would compare equal, so an empty picture is ruled out first.
        QVERIFY(!drawn.isNull());
        QCOMPARE(drawn, picture(*fusion));
    }

    void linksOpenTheirPages() {
        QFETCH(QString, command);
        QFETCH(QUrl, page);
        // Names ending in 1, such as "Halvery1", are menu actions. "Label7" and "RzButton2" sit in
        // the About window, which has to be opened first.
        if (command.endsWith(u'1')) {
            m_ui.action(command)->trigger();
        } else {
            whileAboutIsOpen([&](QDialog* about) {
                // The signal carries the label's whole text rather than a bare address, so the
                // expected page cannot simply be the argument passed on.
                if (auto* link = about->findChild<QLabel*>(command))
                    Q_EMIT link->linkActivated(link->text());
                else
                    about->findChild<QPushButton*>(command)->click();
            });
            m_ui.action("AboutCoD2Tolvane1")->trigger();
        }
        // The whole list is compared, so a page opened twice fails as surely as one not opened.
        QCOMPARE(m_opened, QList<QUrl>{page});
    }

    void pagesLieOnTheSiteAddress() {
        // Cutting the 8 characters of "/forums/" leaves no closing slash, so each path below
        // brings its own.
        const QString site = WebLinks::forumAddress().chopped(QString("/forums/").size());
        QVERIFY(QUrl(site).isValid() && !QUrl(site).host().isEmpty());
        QCOMPARE(WebLinks::urlOf(WebLinks::Page::SupportForum).toString(),
                 site + "/forums/index.php");
        QCOMPARE(WebLinks::urlOf(WebLinks::Page::MakersHome).toString(), site + "/main/index.php");
        QVERIFY(WebLinks::urlOf(WebLinks::Page::OnlineManual).toString().startsWith(site + "/"));
    }

    void aboutOpensModalOnSupportEveryTime() {
        QStringList shownPages;
        // The first round leaves the window on page index 2; the second shows whether a new
        // opening starts on "TabSheet2" again.
        for (int i = 0; i < 2; ++i) {
            whileAboutIsOpen([&](QDialog* about) {
                auto* pages = about->findChild<QTabWidget*>("RzPageControl1");
                shownPages << pages->currentWidget()->objectName();
                QCOMPARE(about->objectName(), "Form2");
                QCOMPARE(about->windowTitle(), "Call of Duty 2 - Tolvane " TOLVANE_VERSION);
                const QList<QLabel*> labels = about->findChildren<QLabel*>();
                QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel* label) {
                    return label->text() == "Tolvane\nversion " TOLVANE_VERSION;
                }));
                QCOMPARE(about->windowModality(), Qt::ApplicationModal);
                QCOMPARE(QApplication::activeModalWidget(), about);
                auto* link = about->findChild<QLabel*>("Label7");
                QVERIFY(link->text().contains(">" + WebLinks::forumAddress() + "<"));
                pages->setCurrentIndex(2);
            });
            m_ui.action("AboutCoD2Tolvane1")->trigger();
        }
        QCOMPARE(shownPages, (QStringList{"TabSheet2", "TabSheet2"}));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // Each closed About window is freed, so openings do not pile up.
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY(window->objectName() != "Form2");
    }

    void aboutWindowKeepsItsSizeAndTheUsualButtons() {
        // Set as the last step inside the window, so it stays false if the window never opened or
        // a failed check ended the lambda early.
        bool checked = false;
        whileAboutIsOpen([&](QDialog* about) {
            QCOMPARE(about->size(), QSize(418, 282));
            QVERIFY(about->minimumSizeHint().width() <= 418);
            QVERIFY(about->minimumSizeHint().height() <= 282);
            const Qt::WindowFlags flags = about->windowFlags();
            QVERIFY(flags & Qt::WindowMinimizeButtonHint);
            QVERIFY(flags & Qt::WindowMaximizeButtonHint);
            QVERIFY(flags & Qt::WindowCloseButtonHint);
            // Every text fits its page, wrapped where it must be.
            auto* pages = about->findChild<QTabWidget*>("RzPageControl1");
            for (int i = 0; i < pages->count(); ++i) {
                // Brought to the front before measuring, since the labels of a page not yet shown
                // may not have been laid out.
                pages->setCurrentIndex(i);
                for (QLabel* label : pages->widget(i)->findChildren<QLabel*>()) {
                    // The height a wrapped label needs depends on the width it got; for the others
                    // the size hint is enough.
                    const int needed = label->hasHeightForWidth()
                                           ? label->heightForWidth(label->width())
                                           : label->sizeHint().height();
                    QVERIFY2(label->height() >= needed, qPrintable(label->text()));
                    QVERIFY2(label->width() >= label->minimumSizeHint().width(),
                             qPrintable(label->text()));
                }
            }
            checked = true;
        });
        m_ui.action("AboutCoD2Tolvane1")->trigger();
        QVERIFY(checked);
    }

    // With the script saved nothing would be lost, so nothing asks.
    void exitInGeneratedQuitsWithoutAQuestion() {
        m_ui.click("btnFinish");
        const QTemporaryDir dir;
        m_ui.window()->saveDialog().setNextFileName(dir.filePath("server.cfg"));
        m_ui.click("btnSave");
        bool asked = false;
        // Zero timers fire in the order they were started. A question opened by Exit would run its
        // own event loop, in which the second timer finds it; without one, `asked` stays false.
        QTimer::singleShot(0, [&] { m_ui.action("Exit1")->trigger(); });
        QTimer::singleShot(0, [&] { asked = QApplication::activeModalWidget() != nullptr; });
        // Should Exit not quit, this ends the loop with another code.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!asked);
    }

    void closingTheMainWindowQuits() {
        // Closed from inside the loop, because a quit asked for before exec() starts has no
        // effect.
        QTimer::singleShot(0, [&] { m_ui.window()->close(); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
    }

private:
    WindowFixture m_ui;
    QList<QUrl> m_opened;
    WebLinks::Opener m_previousOpener;
};

QTEST_MAIN(TestMenusAndAbout)
#include "tst_menus_and_about.moc"
