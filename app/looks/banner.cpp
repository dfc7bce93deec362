#include <app/looks/app_looks.h>
#include <app/looks/banner.h>
#include <app/program_name.h>
#include <pages/common/emblem.h>
#include <pages/common/hint.h>
#include <pages/common/widget_look.h>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace app {
namespace {

// At the smallest width the picture covers the left 737 pixels, and the emblem stands at the
// right end beside it.
constexpr int kEmblemGap = 792 - 737;

QLabel* bannerLabel(const QString& text, AppLook look, const QString& hint, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    setLook(label, look);
    pages::setHint(label, hint);
    label->adjustSize();
    return label;
}

} // namespace

Banner::Banner(QWidget* parent)
    : QWidget(parent) {
    setObjectName("Panel1");
    setFixedHeight(kHeight);
    bannerLabel(kProgramName, AppLook::BannerTitle, kProgramName, this)->move(14, 6);
    bannerLabel("Server configuration for Call of Duty 2 dedicated servers", AppLook::Banner,
                "Tolvane by Halvery", this)
        ->move(16, 34);
    m_emblem =
        new pages::Emblem(kHeight, "This version of Tolvane now works on Call of Duty 2!!", this);
    m_emblem->setObjectName("emblem");
}

// The emblem stays at the right end, and the picture stretches over the rest.
void Banner::resizeEvent(QResizeEvent*) {
    m_emblem->move(width() - m_emblem->width(), 0);
}

void Banner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x2f, 0x31, 0x22));
    const QRect picture(0, 0, width() - kEmblemGap, height());
    QLinearGradient sky(picture.topLeft(), picture.topRight());
    sky.setColorAt(0.0, QColor(0x3d, 0x41, 0x26));
    sky.setColorAt(0.55, QColor(0x6b, 0x6a, 0x3e));
    sky.setColorAt(1.0, QColor(0x2f, 0x31, 0x22));
    painter.fillRect(picture, sky);
    // A faint skyline of ruins, to give the band some depth behind the title.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    const int ruins[][3] = {{300, 22, 30}, {340, 14, 18}, {365, 28, 40}, {420, 18, 25},
                            {455, 30, 16}, {480, 10, 34}, {530, 24, 22}, {560, 16, 44},
                            {615, 26, 20}, {645, 12, 30}, {685, 20, 26}};
    for (const auto& ruin : ruins)
        painter.drawRect(ruin[0], height() - ruin[2], ruin[1], ruin[2]);
    painter.fillRect(QRect(0, height() - 2, width(), 2), QColor(0xd8, 0xc8, 0x8a));
}

} // namespace app
