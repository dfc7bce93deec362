#pragma once

class QStatusBar;

namespace app {

class MarkHighlighter;
class PasteGuardedEditor;
class StatusBarArbiter;

// Marks what the game does otherwise than the Editor's text shows, as the user types: errors
// and warnings underlined with a sign in the margin, their sentences in the status bar and
// tooltip, a count of the marked lines, and F8 / Shift+F8 to go from one to the next. Nothing
// is blocked and the text is never changed. The highlighter returned also takes other marks.
MarkHighlighter* attachEditorCheck(PasteGuardedEditor* editor, StatusBarArbiter* arbiter,
                                   QStatusBar* statusBar);

} // namespace app
