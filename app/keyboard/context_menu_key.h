#pragma once

class QApplication;

namespace app {

// Shift+F10 opens the context menu of the focused control, as the Menu key does: the key that
// desktops give keyboards without a Menu key, and the one screen-reader users learn. The menu
// opens at the text cursor where the control has one. Done once at start-up; a second call
// changes nothing.
void openContextMenusWithShiftF10(QApplication& application);

} // namespace app
