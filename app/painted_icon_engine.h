#pragma once

#include <functional>
#include <QIconEngine>

namespace app {

// An icon drawn by a function onto a square of side 1, scaled to whatever size is asked.
class PaintedIconEngine : public QIconEngine {
public:
    using Painter = std::function<void(QPainter&)>;
    explicit PaintedIconEngine(Painter painter)
        : m_painter(std::move(painter)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QIconEngine* clone() const override { return new PaintedIconEngine(m_painter); }

private:
    Painter m_painter;
};

} // namespace app
