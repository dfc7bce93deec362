/*
 * Builds the parts that show the marks and wires them to the highlighter, whose marksChanged
 * signal drives the count, the hints and the margin's repaint. The margin comes before the hints,
 * which watch its pointer events.
 */
#include <app/editor/marks/editor_check.h>
#include <app/editor/marks/finding_count.h>
#include <app/editor/marks/finding_hints.h>
#include <app/editor/marks/finding_navigation.h>
#include <app/editor/marks/mark_highlighter.h>
#include <app/editor/marks/mark_margin.h>
#include <app/editor/paste_guarded_editor.h>
#include <QPlainTextEdit>
#include <QStatusBar>

namespace app {

FindingNavigation* attachEditorCheck(PasteGuardedEditor* editor, MarkHighlighter* highlighter,
                                     StatusBarArbiter* arbiter, QStatusBar* statusBar) {
    auto* count = new FindingCount(statusBar);
    statusBar->addPermanentWidget(count);
    auto* margin = new MarkMargin(editor);
    auto* hints = new FindingHints(editor, margin, arbiter, highlighter);
    auto* navigation = new FindingNavigation(editor);
    QObject::connect(highlighter, &MarkHighlighter::marksChanged, count, &FindingCount::setCount);
    QObject::connect(highlighter, &MarkHighlighter::marksChanged, hints, &FindingHints::refresh);
    QObject::connect(highlighter, &MarkHighlighter::marksChanged, margin,
                     [margin] { margin->update(); });
    // The highlighter reads a text that is not empty in its own constructor, before these
    // connections exist, so the count is set once by hand.
    count->setCount(highlighter->markedLines(), highlighter->stoppingLines());
    return navigation;
}

} // namespace app
