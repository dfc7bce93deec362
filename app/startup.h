#pragma once

#include <cfg/game_version.h>
#include <memory>
#include <QString>

class QApplication;

namespace app {

class MainWindow;

// Names the application, gives it its looks, keeps what password fields hold from screen readers,
// has screen readers hear fields and page changes as they are, and has Return press the focused
// button; done once, before any window is made.
void initApplication(QApplication& application);

// The main window as the program starts it, shown: each page makes its controls when it is
// first shown. A file named is opened once the event loop runs, so that the window shows at
// once whatever the file's size. The program, its tests and the screenshot tool all start the
// window here. The window reads as `game` where the text names no version.
std::unique_ptr<MainWindow> startMainWindow(const QString& fileToOpen = {},
                                            cfg::GameVersion game = cfg::GameVersion::V1_3);

// Whether a window can be shown: a platform named in QT_QPA_PLATFORM, or a display of X11 or
// Wayland.
bool displayIsReachable();

} // namespace app
