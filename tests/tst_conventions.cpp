#include <app/startup.h>
#include <pages/common/colours.h>
#include <QAccessible>
#include <QApplication>
#include <tests/window_fixture.h>

namespace {

int pixelsOf(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)) == colour;
    }
    return count;
}

// The colours inward from the middle of each edge, `depth` pixels deep.
QList<QColor> inwardFromEachEdge(const QImage& image, int depth) {
    const int middleX = image.width() / 2;
    const int middleY = image.height() / 2;
    return {image.pixelColor(depth, middleY), image.pixelColor(image.width() - 1 - depth, middleY),
            image.pixelColor(middleX, depth),
            image.pixelColor(middleX, image.height() - 1 - depth)};
}

} // namespace

// What users of other desktop programs expect of the window: keys, the focus they can see,
// access keys, and where the focus goes back to.
class TestConventions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }
    void init() {
        m_ui.open();
        QApplication::setActiveWindow(m_ui.window());
        QVERIFY(QTest::qWaitForWindowActive(m_ui.window()));
    }
    void cleanup() { m_ui.close(); }

    void focusedTextFieldShowsARing_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("one-line field") << "edCodhost" << pages::colours::kFieldFocus;
        QTest::newRow("password field") << "edRcon" << pages::colours::kPasswordFocus;
        QTest::newRow("editable list") << "edLocation" << pages::colours::kFieldFocus;
        QTest::newRow("editable list with few entries") << "edVoice" << pages::colours::kFieldFocus;
        QTest::newRow("Map Rotation's field") << "edRotation" << pages::colours::kFieldFocus;
    }
    // Two pixels of the focused button's ring all round, inside the field's edge, and the light
    // fill within; none of it without the focus.
    void focusedTextFieldShowsARing() {
        QFETCH(QString, field);
        QFETCH(QColor, fill);
        QWidget* control = m_ui.reach<QWidget>(field);
        m_ui.tabs()->tabBar()->setFocus();
        QCOMPARE(pixelsOf(control->grab().toImage(), pages::colours::kFocusFrame), 0);

        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
        const QImage image = control->grab().toImage();
        const QList<QColor> ring(4, pages::colours::kFocusFrame);
        QCOMPARE(inwardFromEachEdge(image, 0), ring);
        QCOMPARE(inwardFromEachEdge(image, 1), ring);
        for (const QColor& inside : inwardFromEachEdge(image, 2))
            QVERIFY(inside != pages::colours::kFocusFrame);
        const int perimeter = 2 * (image.width() + image.height());
        QVERIFY(pixelsOf(image, pages::colours::kFocusFrame) >= 2 * perimeter - 16);
        QCOMPARE(image.pixelColor(2, image.height() / 2), fill);
    }

private:
    WindowFixture m_ui;
};

QTEST_MAIN(TestConventions)
#include "tst_conventions.moc"
