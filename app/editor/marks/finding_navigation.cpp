/*
 * Walks the document's blocks in a ring from the text cursor's line until one has a finding, then
 * moves the cursor there and announces it. The marks are read from the blocks at each call, so
 * there is no list of findings to keep in step with the text.
 */
#include <app/accessibility/announcer.h>
#include <app/editor/line_numbering.h>
#include <app/editor/marks/finding_navigation.h>
#include <app/editor/marks/line_marks.h>
#include <app/editor/marks/spoken_findings.h>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace app {

FindingNavigation::FindingNavigation(QPlainTextEdit* editor)
    : QObject(editor)
    , m_editor(editor)
    , m_numbering(new LineNumbering(editor->document())) {}

void FindingNavigation::goToNext() {
    goBy(true);
}

void FindingNavigation::goToPrevious() {
    goBy(false);
}

void FindingNavigation::goBy(bool forward) {
    const QTextDocument* document = m_editor->document();
    const QTextBlock from = m_editor->textCursor().block();
    const auto step = [&](const QTextBlock& block) {
        const QTextBlock moved = forward ? block.next() : block.previous();
        if (moved.isValid())
            return moved;
        return forward ? document->firstBlock() : document->lastBlock();
    };
    // The starting line is tested last: with five blocks and the cursor on block 3, going forward
    // visits 4, 0, 1, 2 and 3. A sole finding on the cursor's own line is thus found again, and
    // the loop ends after one round.
    for (QTextBlock block = step(from);; block = step(block)) {
        if (LineMarks::hasFinding(block)) {
            m_editor->setTextCursor(QTextCursor(block));
            m_editor->centerCursor();
            // From the find bar too: the line found is where the user goes on typing.
            m_editor->setFocus(Qt::ShortcutFocusReason);
            announce(m_editor, SpokenFindings::of(block, *m_numbering));
            return;
        }
        if (block == from) {
            announce(m_editor, SpokenFindings::none());
            return;
        }
    }
}

} // namespace app
