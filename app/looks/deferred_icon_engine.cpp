/*
 * Forwards requests for drawing and measuring to a real icon, which icon() makes on the first such
 * call and keeps.
 */
#include <app/looks/deferred_icon_engine.h>

namespace app {

const QIcon& DeferredIconEngine::icon() {
    // An empty icon from the maker still fills the optional, so the maker is not run again.
    if (!m_icon)
        m_icon = m_make();
    return *m_icon;
}

void DeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                               QIcon::State state) {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return icon().pixmap(size, mode, state);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                         qreal scale) {
    // QIcon takes the size before scaling: 32x32 at scale 2 is asked for as 16x16 with ratio 2.
    return icon().pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return icon().actualSize(size, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    return icon().availableSizes(mode, state);
}

} // namespace app
