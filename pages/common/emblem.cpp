#include <algorithm>
#include <cmath>
#include <numbers>
#include <pages/common/emblem.h>
#include <pages/common/hint.h>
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

// How long one pixel of the device is in the painter's coordinates.
qreal devicePixel(const QPainter& painter) {
    const qreal scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    return scale > 0 ? 1 / scale : 1;
}

// The ring grows with the emblem, but a small one keeps a ring a pixel and a half wide: thinner,
// it would blur into the shield on a 16-pixel icon.
qreal ringWidth(const QPainter& painter, qreal side) {
    return std::max(side / 28, 1.5 * devicePixel(painter));
}

} // namespace

Emblem::Emblem(int size, const QString& hint, QWidget* parent)
    : QWidget(parent) {
    setFixedSize(size, size);
    setHint(this, hint);
}

void Emblem::draw(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal ring = ringWidth(painter, std::min(box.width(), box.height()));
    const qreal inset = ring * 0.75;
    const QRectF disc = box.adjusted(inset, inset, -inset, -inset);
    QRadialGradient shield(disc.center() - QPointF(disc.width() / 6, disc.height() / 6),
                           disc.width() * 0.75);
    shield.setColorAt(0, QColor(0x9a, 0xa0, 0x6a));
    shield.setColorAt(1, QColor(0x4b, 0x50, 0x2c));
    painter.setBrush(shield);
    painter.setPen(QPen(QColor(0xd8, 0xc8, 0x8a), ring));
    painter.drawEllipse(disc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf4, 0xe8, 0xb8));
    painter.drawPath(star(disc.center(), disc.width() * 0.36, disc.width() * 0.15));
    painter.restore();
}

void Emblem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    draw(painter, QRectF(rect()));
}

} // namespace pages
