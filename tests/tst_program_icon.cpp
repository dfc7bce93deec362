// The program's icon on its windows, and the name the desktop knows the program by.
#include <app/about/about_window.h>
#include <app/main_window.h>
#include <app/startup.h>
#include <memory>
#include <QApplication>
#include <QTest>
#include <tests/emblem_images.h>
#include <tests/file_bytes.h>

class TestProgramIcon : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }

    // Runs first, while nothing else has loaded a library: the icon must cost start-up no
    // image plugin and no SVG module. (The main window is left out: its file dialog loads the
    // image plugins for the file icons.)
    void iconLoadsNoImagePluginOrSvgModule() {
        app::AboutWindow about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        for (qreal pixelRatio : {1.0, 2.0}) {
            for (int side : {16, 32, 64})
                QVERIFY(!about.windowIcon().pixmap(QSize(side, side), pixelRatio).isNull());
        }

        const QByteArray libraries = fileBytes("/proc/self/maps");
        QVERIFY(libraries.contains("libQt6Widgets"));
        for (const char* unwanted : {"/imageformats/", "/iconengines/", "libQt6Svg"})
            QVERIFY2(!libraries.contains(unwanted), unwanted);
    }

    void windowsShowTheEmblem_data() {
        QTest::addColumn<bool>("mainWindow");
        QTest::addColumn<int>("side");
        QTest::addColumn<qreal>("pixelRatio");
        QTest::newRow("main window, 16 px") << true << 16 << 1.0;
        QTest::newRow("main window, 48 px") << true << 48 << 1.0;
        QTest::newRow("main window, 32 px at twice the density") << true << 32 << 2.0;
        QTest::newRow("About window, 32 px") << false << 32 << 1.0;
        QTest::newRow("About window, 24 px at 1.5 times the density") << false << 24 << 1.5;
    }
    void windowsShowTheEmblem() {
        QFETCH(bool, mainWindow);
        QFETCH(int, side);
        QFETCH(qreal, pixelRatio);
        std::unique_ptr<QWidget> window;
        if (mainWindow)
            window = app::startMainWindow();
        else
            window = std::make_unique<app::AboutWindow>();
        const QPixmap icon = window->windowIcon().pixmap(QSize(side, side), pixelRatio);
        const int devicePixels = qRound(side * pixelRatio);
        // Drawn for the screen's own pixels, not scaled up from a smaller picture.
        QCOMPARE(icon.size(), QSize(devicePixels, devicePixels));
        QCOMPARE(icon.devicePixelRatio(), pixelRatio);
        QCOMPARE_LE(largestDifference(icon.toImage(), emblemImage(devicePixels)), 1);
    }

    void desktopFileNameIsTheApplicationId() {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(TOLVANE_APP_ID));
    }
};

QTEST_MAIN(TestProgramIcon)
#include "tst_program_icon.moc"
