#pragma once

class QApplication;

namespace app {

// Names the application and gives it its looks; done once, before any window is made.
void initApplication(QApplication& application);

} // namespace app
