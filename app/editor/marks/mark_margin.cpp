/*
 * Lays a strip over the room it reserves at the editor's left and paints line numbers and signs on
 * it. Resizes, font changes and a new count of digits lead to fitEditor(), which sets the text's
 * left margin and the strip's own place together; scrolling and cursor moves only repaint.
 * Painting and pointer look-ups both ask the editor's layout as it stands, so no row positions are
 * kept between calls. Rows are found in the viewport's coordinates and moved into the strip's by
 * viewportOffset().
 */
#include <app/editor/line_numbering.h>
#include <app/editor/marks/line_marks.h>
#include <app/editor/marks/mark_margin.h>
#include <app/editor/marks/mark_signs.h>
#include <app/editor/paste_guarded_editor.h>
#include <pages/common/colours.h>
#include <QHelpEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>

namespace app {
namespace {

// Room before the numbers, and between them and the text.
constexpr int kNumberLead = 2;
constexpr int kNumberGap = 8;
// Room for two digits at least, so that a short text's margin does not widen at its tenth line.
constexpr int kFewestDigits = 2;

int digitsOf(int number) {
    return int(QString::number(number).size());
}

} // namespace

MarkMargin::MarkMargin(PasteGuardedEditor* editor)
    : QWidget(editor)
    , m_editor(editor)
    , m_numbering(new LineNumbering(editor->document())) {
    setObjectName("MarkMargin");
    // Qt then erases nothing before a paint, so paintEvent() has to fill the whole strip itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The status bar tells the marks of the line whose sign is under the pointer.
    setMouseTracking(true);
    editor->installEventFilter(this);
    fitEditor();
    connect(editor, &QPlainTextEdit::updateRequest, this, [this] { update(); });
    connect(editor, &QPlainTextEdit::cursorPositionChanged, this, [this] { update(); });
    // The numbers take room for the digits of the last line.
    connect(editor->document(), &QTextDocument::contentsChanged, this, [this] {
        if (std::max(digitsOf(m_numbering->lastLine()), kFewestDigits) != m_digits)
            fitEditor();
    });
}

bool MarkMargin::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editor &&
        (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        fitEditor();
    // The base class answers false, so the editor still handles the event itself.
    return QWidget::eventFilter(watched, event);
}

// The margin runs down the editor's left, beside its text, as wide as its signs and numbers.
void MarkMargin::fitEditor() {
    m_digits = std::max(digitsOf(m_numbering->lastLine()), kFewestDigits);
    const int numbers = m_editor->fontMetrics().horizontalAdvance(u'9') * m_digits;
    // With three digits of 7 pixels each this is 14 + 2 + 21 + 8 = 45.
    const int width = kSignWidth + kNumberLead + numbers + kNumberGap;
    m_editor->setLeftMargin(width);
    const QRect inside = m_editor->contentsRect();
    setGeometry(inside.left(), inside.top(), width, inside.height());
}

bool MarkMargin::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QTextBlock block = markedLineAt(help->pos().y());
    if (block.isValid())
        QToolTip::showText(help->globalPos(), LineMarks::sentencesOf(block).join(u'\n'), this);
    else
        QToolTip::hideText();
    return true;
}

int MarkMargin::viewportOffset() const {
    // Both heights are measured in the parent, so their difference turns a viewport height into
    // one of the margin when added, and back when subtracted.
    return m_editor->viewport()->mapTo(parentWidget(), QPoint()).y() - y();
}

QTextBlock MarkMargin::markedLineAt(int y) const {
    const int offset = viewportOffset();
    // Below the end of the text this still finds the last block, which is why the height is
    // compared with the block's own top and bottom afterwards.
    const QTextBlock block = m_editor->cursorForPosition(QPoint(0, y - offset)).block();
    QTextCursor end(block);
    end.movePosition(QTextCursor::EndOfBlock);
    // From the first row's top to the last row's bottom, so a wrapped line answers beside each of
    // its rows.
    const int top = m_editor->cursorRect(QTextCursor(block)).top() + offset;
    const int bottom = m_editor->cursorRect(end).bottom() + offset;
    return y >= top && y <= bottom && LineMarks::hasMark(block) ? block : QTextBlock();
}

int MarkMargin::lineNumberAt(int y) const {
    for (const NumberPlace& place : numbersInView()) {
        if (y >= place.row.top() && y <= place.row.bottom())
            return place.line;
    }
    return 0;
}

// A block's rows are walked through its layout, not asked for one by one: a block may hold
// thousands of lines broken with Shift+Return, and the layout finds a position's row by
// walking its rows from the first.
QList<MarkMargin::NumberPlace> MarkMargin::numbersInView() const {
    QList<NumberPlace> places;
    const int offset = viewportOffset();
    const int bottom = m_editor->viewport()->height();
    for (QTextBlock block = m_editor->cursorForPosition(QPoint(0, 0)).block(); block.isValid();
         block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!layout || layout->lineCount() == 0)
            continue;
        // The height of the layout's origin in the viewport, negative when the block begins above
        // the view. The rows' own heights are added to it.
        const qreal top = m_editor->cursorRect(QTextCursor(block)).top() - layout->lineAt(0).y();
        if (top > bottom)
            break;
        const QString text = block.text();
        int line = m_numbering->firstLineOf(block);
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine row = layout->lineAt(i);
            const int start = row.textStart();
            const bool startsLine = start == 0 || text.at(start - 1) == QChar::LineSeparator;
            // Counted before the row is tested for being in view, or the lines scrolled out above
            // would be missing from the numbers below them.
            if (i > 0 && startsLine)
                ++line;
            const QRectF place(0, top + row.y(), width(), row.height());
            // Leaves only this block's rows; the next block starts lower still and ends the outer
            // loop.
            if (place.top() > bottom)
                break;
            if (startsLine && place.bottom() >= 0)
                places.append({line, place.translated(0, offset).toAlignedRect()});
        }
    }
    return places;
}

void MarkMargin::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    paintNumbers(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSigns(painter);
}

void MarkMargin::paintNumbers(QPainter& painter) const {
    painter.setFont(m_editor->font());
    const QFontMetrics metrics(m_editor->font());
    const int right = width() - kNumberGap;
    // Compared by line rather than by block, so in a block broken with Shift+Return only the
    // cursor's own line is darker.
    const int current = m_numbering->lineAt(m_editor->textCursor().position());
    for (const NumberPlace& place : numbersInView()) {
        const QString number = QString::number(place.line);
        painter.setPen(place.line == current ? pages::colours::kCurrentLineNumber
                                             : pages::colours::kLineNumber);
        // The point given is the text's baseline, hence the ascent below the row's top.
        painter.drawText(
            QPoint(right - metrics.horizontalAdvance(number), place.row.top() + metrics.ascent()),
            number);
    }
}

void MarkMargin::paintSigns(QPainter& painter) const {
    const QWidget* viewport = m_editor->viewport();
    const int offset = viewportOffset();
    for (QTextBlock block = m_editor->cursorForPosition(QPoint(0, 0)).block(); block.isValid();
         block = block.next()) {
        // The rectangle of the block's first row: a block gets one sign, beside that row, however
        // many rows it has.
        const QRect line = m_editor->cursorRect(QTextCursor(block));
        if (line.top() > viewport->height())
            break;
        const std::optional<MarkKind> kind = LineMarks::strongest(block);
        if (!kind)
            continue;
        // At most 11 pixels; a row 12 pixels high gives a side of 9.
        const qreal side = qMin<qreal>(kSignWidth - 3, line.height() - 3);
        QRectF box(0, 0, side, side);
        // The centre of a QRect is a whole pixel, and the added half aims at the middle of that
        // pixel.
        box.moveCenter(QPointF(kSignWidth / 2.0, line.center().y() + offset + 0.5));
        MarkSigns::draw(painter, box, MarkKinds::of(*kind));
    }
}

} // namespace app
