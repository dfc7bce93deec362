/*
 * Shows the sentences of marked lines in the status bar and in tooltips. The event filter keeps
 * the pointer's last place over the text in m_pointer and over the margin in m_marginPointer, and
 * clears each when the pointer leaves. refresh() works out both status bar texts from these and
 * the text cursor, so pointer moves, cursor moves and scrolling all end in the same call.
 */
#include <app/editor/finding_hints.h>
#include <app/editor/line_marks.h>
#include <app/editor/mark_margin.h>
#include <app/status_bar_arbiter.h>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolTip>

namespace app {
namespace {

QString sentenceOf(const QTextBlock& block) {
    return LineMarks::sentencesOf(block).join(u' ');
}

} // namespace

FindingHints::FindingHints(QPlainTextEdit* editor, MarkMargin* margin, StatusBarArbiter* statusBar)
    : QObject(editor)
    , m_editor(editor)
    , m_margin(margin)
    , m_statusBar(statusBar) {
    // Without tracking, move events come only while a mouse button is held down.
    editor->viewport()->setMouseTracking(true);
    editor->viewport()->installEventFilter(this);
    margin->installEventFilter(this);
    connect(editor, &QPlainTextEdit::cursorPositionChanged, this, &FindingHints::refresh);
    // Scrolling brings another line under a pointer that stays where it is.
    connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this, &FindingHints::refresh);
}

void FindingHints::refresh() {
    // A hidden editor hands over empty texts, so that its sentences do not linger in the status
    // bar.
    const bool shown = m_editor->isVisible();
    m_statusBar->setPointerFinding(shown ? sentenceOf(lineUnderPointer()) : QString());
    m_statusBar->setCursorFinding(m_editor,
                                  shown ? sentenceOf(m_editor->textCursor().block()) : QString());
}

QTextBlock FindingHints::lineUnderPointer() const {
    if (m_pointer)
        return blockAt(*m_pointer);
    if (m_marginPointer)
        return m_margin->markedLineAt(*m_marginPointer);
    return {};
}

bool FindingHints::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_margin) {
        if (event->type() == QEvent::MouseMove) {
            // The height alone is kept, as it is enough to tell the line beside the margin.
            m_marginPointer = static_cast<QMouseEvent*>(event)->position().toPoint().y();
            refresh();
        } else if (event->type() == QEvent::Leave || event->type() == QEvent::Hide) {
            m_marginPointer.reset();
            refresh();
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseMove:
        m_pointer = static_cast<QMouseEvent*>(event)->position().toPoint();
        refresh();
        break;
    case QEvent::Leave:
    // Hiding counts as leaving, so that no old place is left to be looked up.
    case QEvent::Hide:
        m_pointer.reset();
        refresh();
        break;
    case QEvent::ToolTip:
        return showToolTip(static_cast<QHelpEvent*>(event));
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// The line at a point of the viewport; none below the last line.
QTextBlock FindingHints::blockAt(QPoint position) const {
    // cursorForPosition() gives the nearest text even below the last line, so the height is
    // checked against the block. A wrapped block runs from its first row to its last: with top 40
    // and bottom 55, 55 is inside and 56 is not.
    const QTextBlock block = m_editor->cursorForPosition(position).block();
    QTextCursor end(block);
    end.movePosition(QTextCursor::EndOfBlock);
    const int top = m_editor->cursorRect(QTextCursor(block)).top();
    const int bottom = m_editor->cursorRect(end).bottom();
    return position.y() >= top && position.y() <= bottom ? block : QTextBlock();
}

// Off a marked line the Editor's own tooltip shows.
bool FindingHints::showToolTip(const QHelpEvent* event) {
    const QTextBlock block = blockAt(event->pos());
    if (!LineMarks::hasMark(block))
        return false;
    QTextCursor end(block);
    end.movePosition(QTextCursor::EndOfBlock);
    const int top = m_editor->cursorRect(QTextCursor(block)).top();
    // The tooltip goes away once the pointer leaves this rectangle. Both edges belong to the line,
    // hence the 1: from 40 to 55 is a height of 16.
    const QRect line(0, top, m_editor->viewport()->width(),
                     m_editor->cursorRect(end).bottom() - top + 1);
    QToolTip::showText(event->globalPos(), LineMarks::sentencesOf(block).join(u'\n'),
                       m_editor->viewport(), line);
    return true;
}

} // namespace app
