#pragma once

#include <algorithm>
#include <cstdlib>
#include <pages/common/emblem.h>
#include <QImage>
#include <QPainter>

// The emblem as its own drawing makes it, on a transparent square of `side` pixels.
inline QImage emblemImage(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    pages::Emblem::draw(painter, QRectF(image.rect()));
    return image;
}

// How far two pictures of one size differ: the largest difference of any one channel of any
// one pixel, compared premultiplied so that fully transparent pixels are all alike; 256 when
// the sizes differ.
inline int largestDifference(const QImage& first, const QImage& second) {
    if (first.size() != second.size())
        return 256;
    const QImage a = first.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            for (int shift : {0, 8, 16, 24}) {
                const int channelA = (rowA[x] >> shift) & 0xFF;
                const int channelB = (rowB[x] >> shift) & 0xFF;
                largest = std::max(largest, std::abs(channelA - channelB));
            }
        }
    }
    return largest;
}
