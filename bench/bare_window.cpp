// The yardstick for start-up: a bare Qt window of Tolvane's size holding one label.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare Qt window");
    window.setCentralWidget(new QLabel("A bare Qt window"));
    window.setFixedSize(792, 585);
    window.show();
    return application.exec();
}
