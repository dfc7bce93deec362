// Takes the picture of the main window that the README shows, as the window system has it on
// screen, with a script opened when one is named. Run by scripts/screenshot.sh under a virtual
// X display: tolvane_screenshot OUT.png [SCRIPT.cfg [FIND]], FIND looked for in the find bar.
#include <app/editor/editor_page.h>
#include <app/main_window.h>
#include <app/startup.h>
#include <cstdio>
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace {

// Long enough for the window to be mapped and painted once.
constexpr int kSettleMilliseconds = 1500;

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: tolvane_screenshot OUT.png [SCRIPT.cfg [FIND]]\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    app::initApplication(application);
    const std::unique_ptr<app::MainWindow> window = app::startMainWindow();
    // Opened at once rather than queued, so that a file that cannot be opened fails the tool.
    if (argc >= 3 && !window->openFile(QString::fromLocal8Bit(argv[2])))
        return 1;
    if (argc == 4) {
        window->findChild<app::EditorPage*>()->showReplace();
        window->findChild<QLineEdit*>("edFind")->setText(QString::fromLocal8Bit(argv[3]));
    }
    int status = 1;
    QTimer::singleShot(kSettleMilliseconds, [&] {
        const QPixmap shot = window->screen()->grabWindow(window->winId());
        if (shot.isNull() || !shot.save(output, "PNG"))
            std::fprintf(stderr, "tolvane_screenshot: cannot write %s\n", qPrintable(output));
        else
            status = 0;
        QCoreApplication::quit();
    });
    application.exec();
    return status;
}
