#pragma once

class QPlainTextEdit;
class QStatusBar;

namespace app {

// Marks the lines of the Editor that the game will read otherwise than they show, as the user
// types: underlines, their sentences in the status bar and tooltip, and a count of them in the
// status bar. Nothing is blocked and the text is never changed.
void attachEditorCheck(QPlainTextEdit* editor, QStatusBar* statusBar);

} // namespace app
