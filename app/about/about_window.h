#pragma once

#include <app/web/web_links.h>
#include <QDialog>

class QLabel;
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
    void openPage(WebLinks::Page page);
    // Under the pages, since the main window's status bar is out of sight behind this one.
    void showUnopened(const QString& message);

    QTabWidget* m_pages;
    QLabel* m_unopened;
};

} // namespace app
