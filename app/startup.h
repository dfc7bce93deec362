#pragma once

class QApplication;

namespace app {

// Names the application, gives it its looks, keeps what password fields hold from screen readers
// and has screen readers hear fields and page changes as they are; done once, before any window
// is made.
void initApplication(QApplication& application);

// Whether a window can be shown: a platform named in QT_QPA_PLATFORM, or a display of X11 or
// Wayland.
bool displayIsReachable();

} // namespace app
