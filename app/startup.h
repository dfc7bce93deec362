#pragma once

class QApplication;

namespace app {

// Names the application and gives it its looks; done once, before any window is made.
void initApplication(QApplication& application);

// Whether a window can be shown: a platform named in QT_QPA_PLATFORM, or a display of X11 or
// Wayland.
bool displayIsReachable();

} // namespace app
