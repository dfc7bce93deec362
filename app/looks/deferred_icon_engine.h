#pragma once

#include <functional>
#include <optional>
#include <QIcon>
#include <QIconEngine>

namespace app {

// An icon that is made only when it is first drawn or measured, for icons that may never show.
class DeferredIconEngine : public QIconEngine {
public:
    using Maker = std::function<QIcon()>;
    explicit DeferredIconEngine(Maker make)
        : m_make(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    // Asked as soon as a widget takes the icon; answered without making it.
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new DeferredIconEngine(m_make); }
    QString key() const override { return QStringLiteral("deferred"); }

private:
    const QIcon& icon();

    Maker m_make;
    std::optional<QIcon> m_icon;
};

} // namespace app
