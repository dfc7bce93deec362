/*
 * Renders an icon through the stored function, either straight onto a painter or into a pixmap
 * kept by size, mode and state. scaledPixmap goes through pixmap, which calls paint on a miss.
 */
#include <app/looks/painted_icon_engine.h>
#include <QPainter>
#include <QPixmap>

namespace app {

void PaintedIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State) {
    // Lets the stored function change the transform, pen and brush without affecting the caller.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (mode == QIcon::Disabled)
        painter->setOpacity(0.35);
    m_painter(*painter, QRectF(rect));
    painter->restore();
}

QPixmap PaintedIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    const QString key = QStringLiteral("%1x%2/%3/%4")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(int(mode))
                            .arg(int(state));
    if (const auto drawn = m_drawn.constFind(key); drawn != m_drawn.cend())
        return *drawn;
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixmap is copied into the cache.
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
    }
    m_drawn.insert(key, pixmap);
    return pixmap;
}

// QIcon asks with the size already in device pixels; the pixel ratio only labels the result.
QPixmap PaintedIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                        qreal scale) {
    QPixmap drawn = pixmap(size, mode, state);
    // Setting the ratio detaches this copy, so the cached pixmap keeps its own.
    drawn.setDevicePixelRatio(scale);
    return drawn;
}

} // namespace app
