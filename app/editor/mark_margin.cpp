/*
 * Keeps no list of its signs: a repaint walks the blocks from the top of the view down and asks
 * LineMarks for the strongest mark, and a tooltip asks markedLineAt() for the block at the
 * pointer's height. Both measure lines with the editor's cursorRect(), which counts from the
 * viewport's top, and shift the result by an offset into the strip's own coordinates. The strip
 * stands in no layout, so the constructor and the event filter place it by hand.
 */
#include <app/editor/line_marks.h>
#include <app/editor/mark_margin.h>
#include <app/editor/paste_guarded_editor.h>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QToolTip>

namespace app {
namespace {

// The sign functions set their own pen and brush, as one painter serves a whole repaint. The arms
// of the cross follow the box: 11 wide gives 2.2 to either side of the centre.
void drawDisc(QPainter& painter, QRectF box, const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(box);
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre = box.center();
    const qreal arm = box.width() * 0.2;
    painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
    painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
}

void drawTriangle(QPainter& painter, QRectF box, const QColor& colour) {
    QPainterPath triangle;
    triangle.moveTo(box.center().x(), box.top());
    triangle.lineTo(box.right(), box.bottom());
    triangle.lineTo(box.left(), box.bottom());
    triangle.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(triangle);
    // The exclamation mark is placed by shares of the height: in a box 11 high the stroke runs
    // from 3.85 to 7.15 and the dot stands at 9.24. The round cap turns the single point into a
    // round dot.
    painter.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap));
    const qreal x = box.center().x();
    painter.drawLine(QPointF(x, box.top() + box.height() * 0.35),
                     QPointF(x, box.top() + box.height() * 0.65));
    painter.drawPoint(QPointF(x, box.top() + box.height() * 0.84));
}

// A short bar, as quiet as the mark it stands for.
void drawBar(QPainter& painter, QRectF box, const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // A box 11 wide gives a bar of 2.42; at 9 the share is 1.98 and the minimum of 2 takes over.
    const qreal width = qMax<qreal>(2, box.width() * 0.22);
    painter.drawRoundedRect(QRectF(box.center().x() - width / 2, box.top(), width, box.height()),
                            width / 2, width / 2);
}

void drawSign(QPainter& painter, QRectF box, const MarkKindInfo& kind) {
    switch (kind.sign) {
    case MarginSign::Disc:
        drawDisc(painter, box, kind.colour);
        break;
    case MarginSign::Triangle:
        drawTriangle(painter, box, kind.colour);
        break;
    case MarginSign::Bar:
        drawBar(painter, box, kind.colour);
        break;
    }
}

} // namespace

MarkMargin::MarkMargin(PasteGuardedEditor* editor)
    : QWidget(editor)
    , m_editor(editor) {
    setObjectName("MarkMargin");
    // Qt does not clear the strip before a paint with this set, so paintEvent() has to fill all of
    // it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The status bar tells the marks of the line whose sign is under the pointer.
    setMouseTracking(true);
    editor->setLeftMargin(kWidth);
    editor->installEventFilter(this);
    fitEditor();
    connect(editor, &QPlainTextEdit::updateRequest, this, [this] { update(); });
}

bool MarkMargin::eventFilter(QObject* watched, QEvent* event) {
    // The event comes after the editor has taken its new size, so contentsRect() is already up to
    // date.
    if (watched == m_editor && event->type() == QEvent::Resize)
        fitEditor();
    return QWidget::eventFilter(watched, event);
}

// The margin runs down the editor's left, beside its text.
void MarkMargin::fitEditor() {
    const QRect inside = m_editor->contentsRect();
    setGeometry(inside.left(), inside.top(), kWidth, inside.height());
}

bool MarkMargin::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    // Off a marked line the block is invalid, and a tooltip left from another line is hidden.
    const QTextBlock block = markedLineAt(help->pos().y());
    if (block.isValid())
        QToolTip::showText(help->globalPos(), LineMarks::sentencesOf(block).join(u'\n'), this);
    else
        QToolTip::hideText();
    return true;
}

QTextBlock MarkMargin::markedLineAt(int y) const {
    const QWidget* viewport = m_editor->viewport();
    // Where the viewport's top lies in the strip: subtracted to go from strip to viewport, added
    // to go back.
    const int offset = viewport->mapTo(parentWidget(), QPoint()).y() - this->y();
    // The nearest block comes back even for a point below the text, so the height is checked
    // against the block's first and last rows. With rows at 40…55 and 56…71, y 71 is on the line
    // and 72 is not.
    const QTextBlock block = m_editor->cursorForPosition(QPoint(0, y - offset)).block();
    QTextCursor end(block);
    end.movePosition(QTextCursor::EndOfBlock);
    const int top = m_editor->cursorRect(QTextCursor(block)).top() + offset;
    const int bottom = m_editor->cursorRect(end).bottom() + offset;
    return y >= top && y <= bottom && LineMarks::hasMark(block) ? block : QTextBlock();
}

void MarkMargin::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const QWidget* viewport = m_editor->viewport();
    const int offset = viewport->mapTo(parentWidget(), QPoint()).y() - y();
    for (QTextBlock block = m_editor->cursorForPosition(QPoint(0, 0)).block(); block.isValid();
         block = block.next()) {
        const QRect line = m_editor->cursorRect(QTextCursor(block));
        // Blocks further down start lower still, so the walk can end here.
        if (line.top() > viewport->height())
            break;
        const std::optional<MarkKind> kind = LineMarks::strongest(block);
        if (!kind)
            continue;
        const qreal side = qMin<qreal>(kWidth - 3, line.height() - 3);
        QRectF box(0, 0, side, side);
        // QRect::center() gives a whole pixel; the half moves to that pixel's middle.
        box.moveCenter(QPointF(kWidth / 2.0, line.center().y() + offset + 0.5));
        drawSign(painter, box, MarkKinds::of(*kind));
    }
}

} // namespace app
