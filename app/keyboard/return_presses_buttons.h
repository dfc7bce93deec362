#pragma once

class QApplication;

namespace app {

// Return and Enter press the focused push or tool button, as Space does, in every window of the
// application. Qt presses a button by Return only in a dialog, and there the dialog's default
// button rather than the focused one when the focused one is not meant to be a default. Held
// down, the key presses the button once. Done once at start-up; a second call changes nothing.
void pressFocusedButtonsWithReturn(QApplication& application);

} // namespace app
