#include <app/command_line.h>
#include <app/main_window.h>
#include <app/startup.h>
#include <cstdio>
#include <QApplication>

int main(int argc, char* argv[]) {
    // Checking, the help and the version need no display: no window system is touched for them.
    const app::CommandLine commandLine =
        app::CommandLine::parse(app::CommandLine::argumentsOf(argc, argv));
    if (commandLine.action != app::CommandLine::Action::StartWindow) {
        QCoreApplication core(argc, argv);
        return commandLine.run(stdout, stderr);
    }
    // Without a display the toolkit would abort with a message of its own.
    if (!app::displayIsReachable()) {
        std::fputs("tolvane: there is no display to show the window on (neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set).\nRun it in a desktop session, or under a virtual "
                   "one: xvfb-run tolvane. 'tolvane --check FILE' needs no display.\n",
                   stderr);
        return 2;
    }
    QApplication application(argc, argv);
    app::initApplication(application);
    const std::unique_ptr<app::MainWindow> window =
        app::startMainWindow(commandLine.fileToOpen, commandLine.game);
    return application.exec();
}
