/*
 * Paints the menu pictures from vector shapes instead of loading images. Each MenuIcons method
 * hands a draw function to painted, which wraps it in a PaintedIconEngine; the drawing runs later,
 * when the icon is rendered. Within a draw function later shapes cover earlier ones, so the order
 * of the calls is the stacking order.
 */
#include <app/looks/menu_icons.h>
#include <app/looks/painted_icon_engine.h>
#include <QPainter>
#include <QPainterPath>

namespace app {
namespace {

// Each picture is drawn on a square of side 1, scaled to the square the icon is asked for.
QIcon painted(void (*draw)(QPainter&)) {
    // QIcon takes ownership of the engine. Translation comes before scaling because the box corner
    // is in unscaled units. Neither is undone here: PaintedIconEngine::paint restores the painter.
    return QIcon(new PaintedIconEngine([draw](QPainter& painter, const QRectF& box) {
        painter.translate(box.topLeft());
        painter.scale(box.width(), box.height());
        draw(painter);
    }));
}

// Widths are fractions of the unit square: 0.06 on a 16-pixel icon is 0.96 pixels.
QPen outline(const QColor& colour, qreal width = 0.06) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawFloppy(QPainter& p) {
    p.setPen(outline(QColor(0x1C, 0x51, 0x80)));
    p.setBrush(QColor(0x3D, 0x7A, 0xC0));
    QPainterPath body;
    body.moveTo(0.12, 0.1);
    body.lineTo(0.76, 0.1);
    body.lineTo(0.9, 0.24);
    body.lineTo(0.9, 0.9);
    body.lineTo(0.12, 0.9);
    body.closeSubpath();
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.26, 0.16, 0.42, 0.26));
    p.setBrush(QColor(0x1C, 0x51, 0x80));
    p.drawRect(QRectF(0.52, 0.19, 0.1, 0.19));
    p.setBrush(QColor(0xEC, 0xE9, 0xD8));
    p.drawRect(QRectF(0.24, 0.56, 0.52, 0.3));
}

// An open folder, its front leaf tipped forward.
void drawFolder(QPainter& p) {
    p.setPen(outline(QColor(0x8A, 0x6A, 0x1E)));
    p.setBrush(QColor(0xE8, 0xB8, 0x4A));
    QPainterPath back;
    // The path stays open: the fill closes it with a straight edge from (0.8, 0.42) to (0.08,
    // 0.86), the stroke does not, and the front leaf covers that edge.
    back.moveTo(0.08, 0.86);
    back.lineTo(0.08, 0.18);
    back.lineTo(0.36, 0.18);
    back.lineTo(0.44, 0.28);
    back.lineTo(0.8, 0.28);
    back.lineTo(0.8, 0.42);
    p.drawPath(back);
    p.setBrush(QColor(0xF6, 0xD2, 0x72));
    const QPolygonF front{QPointF(0.08, 0.86), QPointF(0.24, 0.42), QPointF(0.94, 0.42),
                          QPointF(0.78, 0.86)};
    p.drawPolygon(front);
}

void drawExit(QPainter& p) {
    p.setPen(outline(QColor(0x6B, 0x45, 0x1E)));
    p.setBrush(QColor(0xC8, 0x8A, 0x4A));
    p.drawRect(QRectF(0.14, 0.08, 0.44, 0.84));
    p.setBrush(QColor(0x6B, 0x45, 0x1E));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0.48, 0.52), 0.045, 0.045);
    p.setPen(outline(QColor(0xC8, 0x1E, 0x1E), 0.1));
    p.drawLine(QPointF(0.46, 0.5), QPointF(0.9, 0.5));
    p.drawLine(QPointF(0.74, 0.34), QPointF(0.9, 0.5));
    p.drawLine(QPointF(0.74, 0.66), QPointF(0.9, 0.5));
}

// The tail starts 0.02 above the box's bottom so that it overlaps the bubble, and uniting them
// leaves one outline with no line between. For the left-tailed box in drawForum, x is 0.18 and the
// tip lands at (0.08, 0.66).
void drawBubble(QPainter& p, const QRectF& box, bool tailLeft, const QColor& fill) {
    QPainterPath bubble;
    bubble.addRoundedRect(box, 0.12, 0.12);
    QPainterPath tail;
    const qreal x = tailLeft ? box.left() + 0.12 : box.right() - 0.12;
    const qreal tip = tailLeft ? box.left() + 0.02 : box.right() - 0.02;
    tail.moveTo(x - 0.06, box.bottom() - 0.02);
    tail.lineTo(tip, box.bottom() + 0.14);
    tail.lineTo(x + 0.06, box.bottom() - 0.02);
    tail.closeSubpath();
    p.setPen(outline(fill.darker(160)));
    p.setBrush(fill);
    p.drawPath(bubble.united(tail));
}

void drawForum(QPainter& p) {
    drawBubble(p, QRectF(0.3, 0.32, 0.64, 0.4), false, QColor(0xEC, 0xE9, 0xD8));
    drawBubble(p, QRectF(0.06, 0.1, 0.64, 0.42), true, QColor(0x9A, 0xC8, 0x5A));
}

void drawHome(QPainter& p) {
    p.setPen(outline(QColor(0x7A, 0x6A, 0x3A)));
    p.setBrush(QColor(0xEC, 0xE9, 0xD8));
    p.drawRect(QRectF(0.2, 0.46, 0.6, 0.44));
    p.setBrush(QColor(0x5A, 0x3A, 0x1E));
    p.drawRect(QRectF(0.42, 0.62, 0.16, 0.28));
    p.setPen(outline(QColor(0x8A, 0x14, 0x14)));
    p.setBrush(QColor(0xD0, 0x28, 0x28));
    // Drawn last, the roof hides the top edge of the walls: its base is at 0.5, their top at 0.46.
    const QPolygonF roof{QPointF(0.06, 0.5), QPointF(0.5, 0.1), QPointF(0.94, 0.5)};
    p.drawPolygon(roof);
}

void drawAbout(QPainter& p) {
    p.setPen(outline(QColor(0x1C, 0x51, 0x80)));
    p.setBrush(QColor(0x3D, 0x7A, 0xC0));
    p.drawEllipse(QRectF(0.08, 0.08, 0.84, 0.84));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Dot and stem are both 0.14 wide; the letter is made of shapes, so no font is needed.
    p.drawEllipse(QPointF(0.5, 0.3), 0.07, 0.07);
    p.drawRoundedRect(QRectF(0.43, 0.43, 0.14, 0.34), 0.04, 0.04);
}

} // namespace

QIcon MenuIcons::open() {
    return painted(drawFolder);
}

QIcon MenuIcons::save() {
    return painted(drawFloppy);
}

QIcon MenuIcons::exit() {
    return painted(drawExit);
}

QIcon MenuIcons::forum() {
    return painted(drawForum);
}

QIcon MenuIcons::home() {
    return painted(drawHome);
}

QIcon MenuIcons::about() {
    return painted(drawAbout);
}

} // namespace app
