/*
 * Lets one drawing function serve as an icon at any size, by mapping its unit square onto the
 * target rectangle.
 */
#include "painted_icon_engine.h"

#include <QPainter>
#include <QPixmap>

namespace app {

void PaintedIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.topLeft());
    painter->scale(rect.width(), rect.height());
    if (mode == QIcon::Disabled)
        painter->setOpacity(0.35);
    m_painter(*painter);
    painter->restore();
}

QPixmap PaintedIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return scaledPixmap(size, mode, state, 1.0);
}

QPixmap PaintedIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                        qreal scale) {
    QPixmap pixmap(size * scale);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        // The rectangle is in real pixels: 16 by 16 at scale 2 paints 32 by 32. With the ratio set
        // earlier, the painter would scale those 32 again.
        paint(&painter, pixmap.rect(), mode, state);
    }
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

} // namespace app
