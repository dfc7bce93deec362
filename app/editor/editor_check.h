#pragma once

class QStatusBar;

namespace app {

class FindingNavigation;
class MarkHighlighter;
class PasteGuardedEditor;
class StatusBarArbiter;

struct EditorCheck {
    MarkHighlighter* marks; // also takes other kinds of mark
    FindingNavigation* navigation;
};

// Marks what the game does otherwise than the Editor's text shows, as the user types: errors
// and warnings underlined with a sign in the margin, their sentences in the status bar and
// tooltip, a count of the marked lines, and a way to go from one to the next. Nothing is
// blocked and the text is never changed.
EditorCheck attachEditorCheck(PasteGuardedEditor* editor, StatusBarArbiter* arbiter,
                              QStatusBar* statusBar);

} // namespace app
