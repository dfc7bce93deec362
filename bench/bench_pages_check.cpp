// What checking the settings pages as the user types costs: one reading of the script that
// "Create!" would write, a keystroke with the check and without it, and the time from the last
// key to the mark; not part of the test suite.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_pages_check [-callgrind] [function]
#include <algorithm>
#include <app/main_window.h>
#include <app/settings_check/page_check.h>
#include <app/settings_check/settings_check.h>
#include <app/startup.h>
#include <pages/common/settings_page.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

namespace {

// The real main window, with a field of the Server Info page holding `length` characters.
class PagesWithLongField {
public:
    PagesWithLongField(int length, bool checked) {
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qWarning("the main window was not shown");
        m_field = m_window->findChild<QLineEdit*>("edCodhost");
        m_field->setText(QString(length, u'h'));
        m_field->setFocus();
        m_field->end(false);
        if (!checked) {
            for (auto* page : m_window->findChildren<pages::SettingsPage*>())
                QObject::disconnect(page, &pages::SettingsPage::settingChanged, nullptr, nullptr);
        }
        QCoreApplication::processEvents();
    }

    QLineEdit* field() const { return m_field; }
    app::SettingsCheck* check() const { return m_window->findChild<app::SettingsCheck*>(); }
    QList<pages::SettingsPage*> pages() const {
        QList<pages::SettingsPage*> all;
        auto* tabs = m_window->findChild<QTabWidget*>("tabs");
        for (int i = 0; i < tabs->count(); ++i) {
            if (auto* page = qobject_cast<pages::SettingsPage*>(tabs->widget(i)))
                all.append(page);
        }
        return all;
    }

private:
    std::unique_ptr<app::MainWindow> m_window = app::startMainWindow();
    QLineEdit* m_field = nullptr;
};

} // namespace

class BenchPagesCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }

    // The reading itself: the generator's script, read as a whole, mapped onto the controls.
    void oneReading_data() {
        QTest::addColumn<int>("length");
        QTest::newRow("the pages as they start") << 8;
        QTest::newRow("a field of 32,766 characters") << 32'766;
    }
    void oneReading() {
        QFETCH(int, length);
        PagesWithLongField window(length, true);
        const QList<pages::SettingsPage*> pages = window.pages();
        QBENCHMARK {
            app::checkPages(pages, cfg::GameVersion::V1_3, {});
        }
    }

    // What two keystrokes cost while the check waits for the pause: the pause's timer starts
    // again, and nothing is read.
    void keystroke_data() {
        QTest::addColumn<bool>("checked");
        QTest::newRow("in a 32,767-character field, checked") << true;
        QTest::newRow("in a 32,767-character field, unchecked") << false;
    }
    void keystroke() {
        QFETCH(bool, checked);
        PagesWithLongField window(32'766, checked);
        // The field holds one character less than it can take: a key in, and one out again.
        QBENCHMARK {
            QTest::keyClick(window.field(), Qt::Key_X);
            QTest::keyClick(window.field(), Qt::Key_Backspace);
            QCoreApplication::processEvents();
        }
    }

    // From the last key to the mark on the field: the pause, then one reading and the marks.
    void lastKeyToMark() {
        PagesWithLongField window(32'766, true);
        QSignalSpy checked(window.check(), &app::SettingsCheck::checked);
        QList<qint64> times;
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer clock;
            clock.start();
            QTest::keyClick(window.field(), i % 2 ? Qt::Key_Backspace : Qt::Key_X);
            if (!checked.wait(2000))
                QFAIL("the pages were not checked");
            times.append(clock.elapsed());
        }
        std::sort(times.begin(), times.end());
        // The pause's timer is a coarse one, which may fire up to a twentieth early.
        qInfo("last key to mark: median %lld ms, with a pause of %d ms", times[2],
              app::SettingsCheck::kPauseMilliseconds);
    }
};

QTEST_MAIN(BenchPagesCheck)
#include "bench_pages_check.moc"
