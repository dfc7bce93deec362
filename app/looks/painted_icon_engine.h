#pragma once

#include <functional>
#include <QHash>
#include <QIconEngine>
#include <QPixmap>

namespace app {

// An icon drawn by a function into whatever square is asked, in the painter's own coordinates,
// so that it is drawn afresh for every size and pixel ratio rather than scaled from a picture.
class PaintedIconEngine : public QIconEngine {
public:
    using Painter = std::function<void(QPainter&, const QRectF&)>;
    explicit PaintedIconEngine(Painter painter)
        : m_painter(std::move(painter)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QIconEngine* clone() const override { return new PaintedIconEngine(m_painter); }

private:
    Painter m_painter;
    // The window system asks for the same sizes more than once as a window is made.
    QHash<QString, QPixmap> m_drawn;
};

} // namespace app
