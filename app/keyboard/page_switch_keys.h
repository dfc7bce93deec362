#pragma once

class QTabWidget;

namespace app {

// Ctrl+PageDown and Ctrl+PageUp show the next and the previous open page of `tabs`, round from
// the last to the first, as Ctrl+Tab and Ctrl+Shift+Tab do, wherever the keyboard focus stands
// in its window: the Editor and the fields take Tab and the arrow keys for themselves, not these.
// A hidden or disabled page is passed over. The keyboard focus moves onto the new page when it
// stood on the old one.
void addPageSwitchKeys(QTabWidget* tabs);

} // namespace app
