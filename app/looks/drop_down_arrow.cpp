#include <app/looks/drop_down_arrow.h>
#include <array>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QStyle>

namespace app {
namespace {

// How much of each pixel the arrow covers, row by row, drawn by hand at each scale. Kept as
// numbers rather than a picture file: reading a picture would load the image-format plugins
// while the window is first drawn.
constexpr int kWidth = 7;
constexpr int kHeight = 4;

// clang-format off
constexpr std::array<unsigned char, kWidth * kHeight> kCoverage{
    255, 255, 255, 255, 255, 255, 255,
     22, 255, 255, 255, 255, 255,  22,
      0,  22, 255, 255, 255,  22,   0,
      0,   0,  22, 255,  22,   0,   0,
};

constexpr std::array<unsigned char, 4 * kWidth * kHeight> kCoverageTwice{
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
     31, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,  31,
      0,  51, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,  51,   0,
      0,   0,  77, 255, 255, 255, 255, 255, 255, 255, 255,  77,   0,   0,
      0,   0,   0, 107, 255, 255, 255, 255, 255, 255, 107,   0,   0,   0,
      0,   0,   0,   0, 143, 255, 255, 255, 255, 143,   0,   0,   0,   0,
      0,   0,   0,   0,   3, 184, 255, 255, 184,   3,   0,   0,   0,   0,
      0,   0,   0,   0,   0,  10, 230, 230,  10,   0,   0,   0,   0,   0,
};
// clang-format on

template <size_t N> QImage whiteArrow(const std::array<unsigned char, N>& coverage, int scale) {
    QImage image(kWidth * scale, kHeight * scale, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = coverage[size_t(y * image.width() + x)];
            image.setPixel(x, y, qRgba(alpha, alpha, alpha, alpha));
        }
    }
    image.setDevicePixelRatio(scale);
    return image;
}

} // namespace

void drawDropDownArrow(QPainter* painter, const QRect& box) {
    static const QImage single = whiteArrow(kCoverage, 1);
    static const QImage twice = whiteArrow(kCoverageTwice, 2);
    const bool dense = painter->device() && painter->device()->devicePixelRatio() > 1.0;
    const QRect place =
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(kWidth, kHeight), box);
    painter->drawImage(place.topLeft(), dense ? twice : single);
}

} // namespace app
