// On a screen of high pixel density the pictures are drawn for the screen's own pixels, so
// that they stay as sharp as the text beside them.
#include <app/startup.h>
#include <QApplication>
#include <tests/window_fixture.h>

namespace {

// Tells a drawn picture from a blank one. A null image has no rows to visit and gives false, and
// half-transparent pixels alone are not enough.
bool hasOpaquePixels(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 255)
                return true;
        }
    }
    return false;
}

} // namespace

class TestHighDpi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }
    // Runs before every data row, so each picture is taken from a newly opened window.
    void init() { m_ui.open(); }
    void cleanup() { m_ui.close(); }

    void picturesAreDrawnForDevicePixels_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<qreal>("pixelRatio");
        for (const char* item : {"menuOpen", "menuSave", "Exit1", "SupportForum1", "Halvery1",
                                 "AboutCoD2Tolvane1", "window icon"}) {
            QTest::addRow("%s, twice the density", item) << item << 2.0;
        }
        // Fractional densities are chosen so that the side is still a whole number: 16 times 1.25
        // is 20, and 16 times 1.5 is 24.
        QTest::newRow("menuSave, 1.25 times the density") << "menuSave" << 1.25;
        QTest::newRow("window icon, 1.5 times the density") << "window icon" << 1.5;
    }
    void picturesAreDrawnForDevicePixels() {
        QFETCH(QString, picture);
        QFETCH(qreal, pixelRatio);
        const QIcon icon =
            picture == "window icon" ? m_ui.window()->windowIcon() : m_ui.action(picture)->icon();
        const QSize logical(16, 16);
        const QPixmap drawn = icon.pixmap(logical, pixelRatio);
        // At twice the density the pixmap must have 32 pixels a side yet still measure 16 in
        // layout units. A picture left at 16 pixels for the screen to enlarge fails here.
        QCOMPARE(drawn.size(), logical * pixelRatio);
        QCOMPARE(drawn.devicePixelRatio(), pixelRatio);
        QCOMPARE(drawn.deviceIndependentSize(), QSizeF(logical));
        QVERIFY(hasOpaquePixels(drawn.toImage()));
    }

private:
    WindowFixture m_ui;
};

QTEST_MAIN(TestHighDpi)
#include "tst_high_dpi.moc"
