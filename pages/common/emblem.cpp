#include "emblem.h"

#include "hint.h"

#include <cmath>
#include <numbers>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace pages {
namespace {

QPainterPath star(QPointF centre, qreal outer, qreal inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? outer : inner;
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

} // namespace

Emblem::Emblem(int size, const QString& hint, QWidget* parent)
    : QWidget(parent) {
    setFixedSize(size, size);
    setHint(this, hint);
}

void Emblem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QRadialGradient shield(box.center() - QPointF(box.width() / 6, box.height() / 6),
                           box.width() * 0.75);
    shield.setColorAt(0, QColor(0x9a, 0xa0, 0x6a));
    shield.setColorAt(1, QColor(0x4b, 0x50, 0x2c));
    painter.setBrush(shield);
    painter.setPen(QPen(QColor(0xd8, 0xc8, 0x8a), 2));
    painter.drawEllipse(box);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf4, 0xe8, 0xb8));
    painter.drawPath(star(box.center(), box.width() * 0.36, box.width() * 0.15));
}

} // namespace pages
