#pragma once

class QStatusBar;

namespace app {

class FindingNavigation;
class MarkHighlighter;
class PasteGuardedEditor;
class StatusBarArbiter;

// Shows the marks that `marks` gives the Editor's text, as the user types: errors and warnings
// with a sign in the margin, their sentences in the status bar and tooltip, a count of the
// marked lines, and a way to go from one to the next, which is returned. Nothing is blocked and
// the text is never changed.
FindingNavigation* attachEditorCheck(PasteGuardedEditor* editor, MarkHighlighter* marks,
                                     StatusBarArbiter* arbiter, QStatusBar* statusBar);

} // namespace app
