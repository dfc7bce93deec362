/*
 * Walks the document's blocks as a ring from the text cursor's line and stops at the first one
 * with a finding.
 */
#include <app/editor/finding_navigation.h>
#include <app/editor/line_marks.h>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextBlock>

namespace app {

FindingNavigation::FindingNavigation(QPlainTextEdit* editor)
    : QObject(editor)
    , m_editor(editor) {
    auto* next = new QShortcut(QKeySequence(Qt::Key_F8), editor);
    // The keys work only while the editor itself has the keyboard.
    next->setContext(Qt::WidgetShortcut);
    next->setObjectName("NextFinding");
    connect(next, &QShortcut::activated, this, &FindingNavigation::goToNext);
    auto* previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8), editor);
    previous->setContext(Qt::WidgetShortcut);
    previous->setObjectName("PreviousFinding");
    connect(previous, &QShortcut::activated, this, &FindingNavigation::goToPrevious);
}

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
    // The starting line is looked at last, which also ends the walk. From block 2 of 0 to 4, going
    // forward looks at 3, 4, 0, 1 and 2; if only block 2 has a finding, the cursor goes to its
    // start.
    for (QTextBlock block = step(from);; block = step(block)) {
        if (LineMarks::hasFinding(block)) {
            m_editor->setTextCursor(QTextCursor(block));
            m_editor->ensureCursorVisible();
            return;
        }
        if (block == from)
            return;
    }
}

} // namespace app
