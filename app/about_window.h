#pragma once

#include <QDialog>

class QTabWidget;

namespace app {

// What the program is, where to get help and the online manual. A new one is made for each
// showing, so it always opens on its "Support" page.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);

private:
    QWidget* buildAboutPage();
    QWidget* buildSupportPage();
    QWidget* buildManualPage();

    QTabWidget* m_pages;
};

} // namespace app
