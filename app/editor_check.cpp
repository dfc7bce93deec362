/*
 * Builds the highlighter, the counter and the hints, and wires them so that one signal,
 * marksChanged, updates both the number and the sentence.
 */
#include <app/editor_check.h>
#include <app/finding_count.h>
#include <app/finding_highlighter.h>
#include <app/finding_hints.h>
#include <QPlainTextEdit>
#include <QStatusBar>

namespace app {

void attachEditorCheck(QPlainTextEdit* editor, QStatusBar* statusBar) {
    auto* highlighter = new FindingHighlighter(editor->document());
    auto* count = new FindingCount(statusBar);
    statusBar->addPermanentWidget(count);
    auto* hints = new FindingHints(editor, statusBar);
    QObject::connect(highlighter, &FindingHighlighter::marksChanged, count,
                     &FindingCount::setCount);
    QObject::connect(highlighter, &FindingHighlighter::marksChanged, hints, &FindingHints::refresh);
    // The highlighter read any existing text in its constructor, before these connections, so that
    // count is fetched here.
    count->setCount(highlighter->markedLines());
}

} // namespace app
