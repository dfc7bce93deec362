#include "editor_check.h"

#include "finding_count.h"
#include "finding_highlighter.h"
#include "finding_hints.h"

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
    count->setCount(highlighter->markedLines());
}

} // namespace app
