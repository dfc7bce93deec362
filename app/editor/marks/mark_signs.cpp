/*
 * Paints the sign of a mark into a box that the caller gives, as the kind's row chooses its shape
 * and colour. The shapes are measured as shares of the box, so the same code serves a margin row
 * and an icon. Each shape sets the pen and brush it needs and leaves them changed on the painter.
 */
#include <app/editor/marks/mark_signs.h>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace app {
namespace {

void drawDisc(QPainter& painter, QRectF box, const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(box);
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre = box.center();
    // In a box 11 pixels wide each arm of the cross reaches 2.2 pixels from the centre, across and
    // down.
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
    painter.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap));
    const qreal x = box.center().x();
    painter.drawLine(QPointF(x, box.top() + box.height() * 0.35),
                     QPointF(x, box.top() + box.height() * 0.65));
    // The pen's round cap turns this single point into the dot of the exclamation mark.
    painter.drawPoint(QPointF(x, box.top() + box.height() * 0.84));
}

// A short bar, as quiet as the mark it stands for.
void drawBar(QPainter& painter, QRectF box, const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // A box of 11 gives 2.42 pixels; one of 8 would give 1.76 and is held at 2.
    const qreal width = qMax<qreal>(2, box.width() * 0.22);
    painter.drawRoundedRect(QRectF(box.center().x() - width / 2, box.top(), width, box.height()),
                            width / 2, width / 2);
}

} // namespace

void MarkSigns::draw(QPainter& painter, QRectF box, const MarkKindInfo& kind) {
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

QIcon MarkSigns::icon(MarkKind kind, int side) {
    QIcon icon;
    // One pixmap for plain screens and one for doubled ones: a side of 16 gives 16 and 32 real
    // pixels, both painted in the same 16 logical units because the ratio is set first.
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap(QSize(side, side) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half a pixel is left free on each side.
        draw(painter, QRectF(0.5, 0.5, side - 1, side - 1), MarkKinds::of(kind));
        // Painting must end before the pixmap is handed to the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace app
