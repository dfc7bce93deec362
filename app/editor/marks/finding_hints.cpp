/*
 * Follows the pointer over the viewport and over the margin with event filters, and remembers its
 * last place in m_pointer or m_marginPointer. A move, a leave, a scroll or a moved text cursor
 * ends in refresh(), which looks the lines up anew from those places and passes their sentences to
 * the status bar. Tooltips over the viewport take a separate path through showToolTip(), which
 * joins the line's sentences with a cvar's card. An edit reaches refresh() from outside, through
 * the highlighter's marksChanged.
 */
#include <app/cards/card_text.h>
#include <app/editor/marks/finding_hints.h>
#include <app/editor/marks/line_marks.h>
#include <app/editor/marks/mark_highlighter.h>
#include <app/editor/marks/mark_margin.h>
#include <app/editor/names/cvar_names.h>
#include <app/status_bar_arbiter.h>
#include <cfg/reference/cvar_reference.h>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolTip>

namespace app {
namespace {

// An invalid block has no marks, so it gives an empty string; refresh() relies on this when the
// pointer is on no line.
QString sentenceOf(const QTextBlock& block) {
    return LineMarks::sentencesOf(block).join(u' ');
}

} // namespace

FindingHints::FindingHints(QPlainTextEdit* editor, MarkMargin* margin, StatusBarArbiter* statusBar,
                           const MarkHighlighter* marks)
    : QObject(editor)
    , m_editor(editor)
    , m_margin(margin)
    , m_statusBar(statusBar)
    , m_marks(marks) {
    // Without tracking, Qt reports moves only while a button is held. The margin turns it on for
    // itself.
    editor->viewport()->setMouseTracking(true);
    editor->viewport()->installEventFilter(this);
    margin->installEventFilter(this);
    connect(editor, &QPlainTextEdit::cursorPositionChanged, this, &FindingHints::refresh);
    // Scrolling brings another line under a pointer that stays where it is.
    connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this, &FindingHints::refresh);
}

void FindingHints::refresh() {
    // A hidden editor passes empty strings, so that none of its sentences are handed on.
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
            m_marginPointer = static_cast<QMouseEvent*>(event)->position().toPoint().y();
            refresh();
        } else if (event->type() == QEvent::Leave || event->type() == QEvent::Hide) {
            m_marginPointer.reset();
            refresh();
        }
        // Events of the margin go on to it, so its tooltips are answered by MarkMargin::event().
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseMove:
        m_pointer = static_cast<QMouseEvent*>(event)->position().toPoint();
        refresh();
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        m_pointer.reset();
        refresh();
        break;
    case QEvent::ToolTip:
        // True ends the event here; false lets it go on to the editor.
        return showToolTip(static_cast<QHelpEvent*>(event));
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// The line at a point of the viewport; none below the last line.
QTextBlock FindingHints::blockAt(QPoint position) const {
    // The cursor lands on the nearest line even for a point under the text, hence the check of the
    // height.
    const QTextBlock block = m_editor->cursorForPosition(position).block();
    const QRect line = lineRect(block);
    return position.y() >= line.top() && position.y() <= line.bottom() ? block : QTextBlock();
}

// Off a marked line and a cvar's name the Editor's own tooltip shows. The findings are of the
// line and stay while the pointer is on it; a card is of its name, and goes when the pointer
// leaves the name.
bool FindingHints::showToolTip(const QHelpEvent* event) {
    const QTextBlock block = blockAt(event->pos());
    if (!block.isValid())
        return false;
    const QStringList sentences = LineMarks::sentencesOf(block);
    std::optional<cfg::CvarCard> card;
    // The tooltip goes when the pointer leaves this rectangle. It is the whole line at first, and
    // shrinks to the name once a card is found.
    QRect place = lineRect(block);
    if (const std::optional<CvarName> name =
            CvarNames::at(block.text(), columnAt(event->pos(), block))) {
        card = cfg::CvarReference::card(name->name, m_marks->gameRead());
        if (card)
            place = spanRect(block, name->start, name->end);
    }
    if (sentences.isEmpty() && !card)
        return false;
    // With a card the text is rich, so the sentences pass through richLines() first, and a rule
    // parts them from the card when there are both. Without one they are shown as they are.
    const QString text = card ? CardText::richLines(sentences.join(u'\n')) +
                                    (sentences.isEmpty() ? QString() : QStringLiteral("<hr/>")) +
                                    CardText::rich(*card)
                              : sentences.join(u'\n');
    QToolTip::showText(event->globalPos(), text, m_editor->viewport(), place);
    return true;
}

int FindingHints::columnAt(QPoint position, const QTextBlock& block) const {
    const QTextCursor cursor = m_editor->cursorForPosition(position);
    // The nearest place may belong to another block; -1 then stands for no character.
    if (cursor.block() != block)
        return -1;
    // The cursor's place nearest the point may stand after the character under it.
    int column = cursor.positionInBlock();
    // With characters 8 wide, a point at x 37 is over character 4 (32…40), but the nearest place
    // is 5, at 40. As 37 is left of 40, the column goes back to 4.
    if (column > 0 && position.x() < m_editor->cursorRect(cursor).left())
        --column;
    return column;
}

QRect FindingHints::lineRect(const QTextBlock& block) const {
    QTextCursor end(block);
    end.movePosition(QTextCursor::EndOfBlock);
    const int top = m_editor->cursorRect(QTextCursor(block)).top();
    // Takes in the rows of a wrapped line and the empty space to the right of the text. QRect's
    // bottom is inclusive, hence the 1: top 40 and bottom 71 make a height of 32.
    return QRect(0, top, m_editor->viewport()->width(),
                 m_editor->cursorRect(end).bottom() - top + 1);
}

// A name that a wrapped line breaks in two has the line's place.
QRect FindingHints::spanRect(const QTextBlock& block, int start, int end) const {
    QTextCursor from(block);
    from.setPosition(block.position() + start);
    QTextCursor to(block);
    to.setPosition(block.position() + end);
    const QRect first = m_editor->cursorRect(from);
    const QRect last = m_editor->cursorRect(to);
    if (first.top() != last.top())
        return lineRect(block);
    // Normalized, as in right-to-left text the end of the name may lie left of its start.
    return QRect(first.topLeft(), last.bottomLeft()).normalized().adjusted(0, 0, 1, 0);
}

} // namespace app
