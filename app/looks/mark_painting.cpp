/*
 * Draws radio and check marks from a style option's rectangle and state flags. Both public
 * functions take a centred square from markBox, let drawMarkFrame set pen and brush, draw the
 * frame, and add a dot or tick if the state calls for it. They bracket this with save and restore,
 * so the caller's painter settings survive.
 */
#include <app/looks/mark_painting.h>
#include <pages/common/colours.h>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>

namespace app {
namespace {

const QColor kDisabledFill(0xF0, 0xF0, 0xF0);

// Disabled is tested first, so a disabled mark stays grey under the mouse.
QColor frameColour(const QStyleOption* option) {
    if (!(option->state & QStyle::State_Enabled))
        return pages::colours::kGrey;
    return option->state & QStyle::State_MouseOver ? pages::colours::kHot
                                                   : pages::colours::kMarkFrame;
}

// A 13 by 13 rectangle at the origin gives side 12 and a box from 0.5 to 12.5 on both axes.
QRectF markBox(const QStyleOption* option) {
    const qreal side = qMin(option->rect.width(), option->rect.height()) - 1;
    QRectF box(0, 0, side, side);
    box.moveCenter(QRectF(option->rect).center());
    return box;
}

// Only sets up the painter; the caller draws the shape and must restore the painter.
void drawMarkFrame(const QStyleOption* option, QPainter* painter) {
    const bool enabled = option->state & QStyle::State_Enabled;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(frameColour(option), 1.2));
    painter->setBrush(enabled ? QColor(Qt::white) : kDisabledFill);
}

} // namespace

void drawRadioMark(const QStyleOption* option, QPainter* painter) {
    const bool enabled = option->state & QStyle::State_Enabled;
    const QRectF box = markBox(option);
    painter->save();
    drawMarkFrame(option, painter);
    // The inset is half the 1.2 pen width, which keeps the stroke's outer edge on the box.
    painter->drawEllipse(box.adjusted(0.6, 0.6, -0.6, -0.6));
    if (option->state & QStyle::State_On) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(enabled ? pages::colours::kMark : pages::colours::kGrey);
        const qreal inset = box.width() * 0.3;
        painter->drawEllipse(box.adjusted(inset, inset, -inset, -inset));
    }
    painter->restore();
}

void drawCheckMark(const QStyleOption* option, QPainter* painter) {
    const bool enabled = option->state & QStyle::State_Enabled;
    const QRectF box = markBox(option);
    painter->save();
    drawMarkFrame(option, painter);
    painter->drawRect(box.adjusted(0.6, 0.6, -0.6, -0.6));
    if (option->state & (QStyle::State_On | QStyle::State_NoChange)) {
        QPainterPath tick;
        tick.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
        tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.72);
        tick.lineTo(box.left() + box.width() * 0.78, box.top() + box.height() * 0.28);
        painter->setPen(QPen(enabled ? pages::colours::kMark : pages::colours::kGrey,
                             box.width() * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // drawPath would otherwise fill the open tick with the frame's brush.
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(tick);
    }
    painter->restore();
}

} // namespace app
