// Draws the program's icon files from the emblem that the windows paint, in the layout of the
// hicolor icon theme: DIR/scalable/apps/ID.svg and DIR/NxN/apps/ID.png for each size N.
// Run at build time: tolvane_make_icons DIR ID SIZE...
#include <cstdio>
#include <pages/common/emblem.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace {

// The size the scalable icon is laid out at; desktops scale it from there.
constexpr int kSvgSide = 256;

bool makeFolderFor(const QString& path) {
    return QDir().mkpath(QFileInfo(path).absolutePath());
}

bool writeSvg(const QString& path) {
    if (!makeFolderFor(path))
        return false;
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(kSvgSide, kSvgSide));
    svg.setViewBox(QRect(0, 0, kSvgSide, kSvgSide));
    // At the usual 96 dots per inch, so that the file says it is 256 pixels wide.
    svg.setResolution(96);
    svg.setTitle(QStringLiteral("Tolvane"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    pages::Emblem::draw(painter, QRectF(0, 0, kSvgSide, kSvgSide));
    return painter.end();
}

bool writePng(const QString& path, int side) {
    if (!makeFolderFor(path))
        return false;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        pages::Emblem::draw(painter, QRectF(image.rect()));
    }
    return image.save(path, "PNG");
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: tolvane_make_icons DIR ID SIZE...\n");
        return 2;
    }
    const QString dir = arguments.at(1);
    const QString id = arguments.at(2);
    QStringList failed;
    const QString svgPath = QStringLiteral("%1/scalable/apps/%2.svg").arg(dir, id);
    if (!writeSvg(svgPath))
        failed << svgPath;
    for (const QString& size : arguments.mid(3)) {
        const QString pngPath = QStringLiteral("%1/%2x%2/apps/%3.png").arg(dir, size, id);
        if (size.toInt() <= 0 || !writePng(pngPath, size.toInt()))
            failed << pngPath;
    }
    for (const QString& path : std::as_const(failed))
        std::fprintf(stderr, "tolvane_make_icons: cannot write %s\n", qPrintable(path));
    return failed.isEmpty() ? 0 : 1;
}
