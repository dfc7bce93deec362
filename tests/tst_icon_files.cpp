// The icon files that are installed are drawn at build time; they must be the emblem that the
// windows paint, at every size.
#include <QSvgRenderer>
#include <QTest>
#include <tests/emblem_images.h>

namespace {

QString iconPath(const QString& sizeFolder, const QString& suffix) {
    return QStringLiteral(TOLVANE_ICON_DIR "/%1/apps/" TOLVANE_APP_ID ".%2")
        .arg(sizeFolder, suffix);
}

} // namespace

class TestIconFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pngIsTheEmblemAtItsSize_data() {
        QTest::addColumn<int>("side");
        const QStringList sizes = QStringLiteral(TOLVANE_ICON_SIZES).split(u',');
        QVERIFY(!sizes.isEmpty());
        for (const QString& size : sizes)
            QTest::addRow("%s px", qPrintable(size)) << size.toInt();
    }
    void pngIsTheEmblemAtItsSize() {
        QFETCH(int, side);
        const QImage png(iconPath(QStringLiteral("%1x%1").arg(side), "png"));
        QVERIFY(!png.isNull());
        QCOMPARE(png.size(), QSize(side, side));
        // A PNG keeps colours unpremultiplied, which may move a half-transparent edge by one.
        QCOMPARE_LE(largestDifference(png, emblemImage(side)), 1);
    }

    // The SVG is laid out at 256 pixels; larger, it must scale as the drawing does.
    void svgIsTheEmblem_data() {
        QTest::addColumn<int>("side");
        QTest::newRow("its own size") << 256;
        QTest::newRow("twice as large") << 512;
    }
    void svgIsTheEmblem() {
        QFETCH(int, side);
        QSvgRenderer svg(iconPath("scalable", "svg"));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBoxF(), QRectF(0, 0, 256, 256));
        QImage rendered(side, side, QImage::Format_ARGB32_Premultiplied);
        rendered.fill(Qt::transparent);
        {
            QPainter painter(&rendered);
            svg.render(&painter);
        }
        // The file rounds its coordinates, which may move an edge pixel's shade by one or two.
        QCOMPARE_LE(largestDifference(rendered, emblemImage(side)), 2);
    }
};

QTEST_MAIN(TestIconFiles)
#include "tst_icon_files.moc"
