#include <app/main_window.h>
#include <app/startup.h>
#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    app::initApplication(application);
    app::MainWindow window(pages::PageBuilding::WhenFirstShown);
    window.show();
    return application.exec();
}
