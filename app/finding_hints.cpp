/*
 * Keeps the status bar in step with the marked line under the mouse or the text cursor. Mouse
 * events on the viewport, cursor moves, new marks and status bar changes lead to refresh(), which
 * compares the sentence due with the message on show. m_shown remembers the sentence put there, so
 * that another control's message is neither replaced nor cleared. Tooltips take a separate path
 * and look up the line afresh.
 */
#include <app/finding_hints.h>
#include <app/line_findings.h>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextBlock>
#include <QToolTip>

namespace app {

FindingHints::FindingHints(QPlainTextEdit* editor, QStatusBar* statusBar)
    : QObject(editor)
    , m_editor(editor)
    , m_statusBar(statusBar) {
    // Without tracking, move events would arrive only while a mouse button is held.
    editor->viewport()->setMouseTracking(true);
    editor->viewport()->installEventFilter(this);
    connect(editor, &QPlainTextEdit::cursorPositionChanged, this, &FindingHints::refresh);
    connect(statusBar, &QStatusBar::messageChanged, this, &FindingHints::messageChanged);
}

void FindingHints::refresh() {
    const QString due = sentenceDue();
    const QString current = m_statusBar->currentMessage();
    if (!due.isEmpty()) {
        // Another control's hint stays while the mouse is on that control.
        if (current.isEmpty() || current == m_editor->statusTip() || current == m_shown) {
            // Stored before showMessage(), which emits messageChanged at once.
            m_shown = due;
            if (current != due)
                m_statusBar->showMessage(due);
        }
        return;
    }
    // Takes back its own sentence and nothing else. The call comes back through messageChanged()
    // into refresh(), where the message no longer equals m_shown, so it goes no deeper.
    if (!m_shown.isEmpty() && current == m_shown)
        m_statusBar->showMessage(m_editor->underMouse() ? m_editor->statusTip() : QString());
    m_shown.clear();
}

// The status bar was cleared or took the Editor's own hint: a due sentence comes first.
void FindingHints::messageChanged(const QString& message) {
    if (message.isEmpty() || message == m_editor->statusTip())
        refresh();
}

bool FindingHints::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        m_mouse = static_cast<QMouseEvent*>(event)->position().toPoint();
        refresh();
        break;
    case QEvent::Leave:
        // Otherwise the last point would keep its line's sentence due after the mouse has left.
        m_mouse.reset();
        refresh();
        break;
    case QEvent::ToolTip:
        return showToolTip(static_cast<QHelpEvent*>(event));
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// The mouse's marked line first, then the text cursor's.
QString FindingHints::sentenceDue() const {
    if (!m_editor->isVisible())
        return {};
    if (m_mouse) {
        const QTextBlock underMouse = blockAt(*m_mouse);
        if (LineFindings::isMarked(underMouse))
            return LineFindings::sentencesOf(underMouse).join(u' ');
    }
    const QTextBlock atCursor = m_editor->textCursor().block();
    if (LineFindings::isMarked(atCursor))
        return LineFindings::sentencesOf(atCursor).join(u' ');
    return {};
}

// The line at a point of the viewport; none below the last line.
QTextBlock FindingHints::blockAt(QPoint position) const {
    // cursorForPosition() gives the nearest text, so a point below the last line still yields that
    // line; the height test rules it out. With top 20 and bottom 34, y 34 is on the line and y 35
    // gives an invalid block, which counts as unmarked.
    const QTextBlock block = m_editor->cursorForPosition(position).block();
    QTextCursor end(block);
    // A wrapped line spans several rows, so its bottom is taken from the end of the block.
    end.movePosition(QTextCursor::EndOfBlock);
    const int top = m_editor->cursorRect(QTextCursor(block)).top();
    const int bottom = m_editor->cursorRect(end).bottom();
    return position.y() >= top && position.y() <= bottom ? block : QTextBlock();
}

// Off a marked line the Editor's own tooltip shows.
bool FindingHints::showToolTip(const QHelpEvent* event) {
    const QTextBlock block = blockAt(event->pos());
    if (!LineFindings::isMarked(block))
        return false;
    QTextCursor end(block);
    end.movePosition(QTextCursor::EndOfBlock);
    // The tooltip stays while the mouse is within this rectangle. QRect's bottom is inclusive,
    // hence the 1: top 20 and bottom 34 make a height of 15.
    const QRect line(
        0, m_editor->cursorRect(QTextCursor(block)).top(), m_editor->viewport()->width(),
        m_editor->cursorRect(end).bottom() - m_editor->cursorRect(QTextCursor(block)).top() + 1);
    QToolTip::showText(event->globalPos(), LineFindings::sentencesOf(block).join(u'\n'),
                       m_editor->viewport(), line);
    return true;
}

} // namespace app
