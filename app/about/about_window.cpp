/*
 * Builds a modal dialog around one tab widget with three pages, a line for messages, the maker's
 * name and a Close button. Each builder makes its page with the tab widget as parent and returns
 * it for the constructor to add as a tab, so the tab widget must exist before they run. The forum
 * link and the manual button both go through openPage, which gives WebLinks a callback; text that
 * comes back through it lands in showUnopened, where it is both shown under the pages and
 * announced to screen readers.
 */
#include <app/about/about_window.h>
#include <app/accessibility/announcer.h>
#include <app/keyboard/page_switch_keys.h>
#include <app/looks/app_looks.h>
#include <app/program_name.h>
#include <app/web/web_links.h>
#include <pages/common/emblem.h>
#include <pages/common/hint.h>
#include <pages/common/widget_look.h>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace app {
namespace {

// The parent given is the tab widget itself; addTab later moves the page into the tab widget's
// inner stack, so the page has an owner from the start.
QWidget* page(const char* name, QWidget* parent) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    return widget;
}

// Lines too long for the window's width wrap rather than widen it.
QLabel* windowTextLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    setLook(label, AppLook::WindowText);
    label->setWordWrap(true);
    return label;
}

} // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent)
    , m_pages(new QTabWidget(this))
    , m_unopened(windowTextLabel(QString(), this)) {
    setObjectName("Form2");
    setWindowTitle(kWindowTitle);
    // An ordinary sizeable window with the usual title-bar buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // Modality is set apart from the window type, so the dialog still blocks its parent although
    // the flags above make it a Qt::Window.
    setModal(true);
    // An outer size of 434 x 320 with the usual title bar and borders.
    resize(418, 282);

    m_pages->setObjectName("RzPageControl1");
    m_pages->setUsesScrollButtons(false);
    m_pages->addTab(buildAboutPage(), "About");
    m_pages->addTab(buildSupportPage(), "Support");
    m_pages->addTab(buildManualPage(), "Manual");
    // Indexes follow the order of the addTab calls: About is 0, Support 1, Manual 2. A page added
    // before Support would need this number changed.
    m_pages->setCurrentIndex(1);
    addPageSwitchKeys(m_pages);

    auto* maker = new QLabel("Halvery", this);
    maker->setObjectName("Label9");
    auto* close = new QPushButton("Close", this);
    close->setObjectName("RzButton1");
    close->setFixedSize(75, 25);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    m_unopened->setObjectName("unopenedLink");
    m_unopened->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Hidden, the label takes no room in its grid row; showUnopened makes it visible once there is
    // something to read.
    m_unopened->hide();

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_pages, 0, 0, 1, 2);
    layout->addWidget(m_unopened, 1, 0, 1, 2);
    layout->addWidget(maker, 2, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(close, 2, 1, Qt::AlignRight);
    // Extra height goes to the pages, so the message line and the bottom row keep to the height
    // they need.
    layout->setRowStretch(0, 1);
}

void AboutWindow::openPage(WebLinks::Page page) {
    // The lambda captures this window, and this window is also passed as the second argument.
    WebLinks::open(page, this, [this](const QString& told) { showUnopened(told); });
}

void AboutWindow::showUnopened(const QString& message) {
    m_unopened->setText(message);
    m_unopened->show();
    announce(this, message);
}

QWidget* AboutWindow::buildAboutPage() {
    QWidget* about = page("TabSheet1", m_pages);
    auto* layout = new QGridLayout(about);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(
        windowTextLabel("Tolvane allows you to create a server config easyer and much faster.\n"
                        "All needed configuration is present and it also comes with extra "
                        "configuration like\n"
                        "the administrator name, email, team speak...",
                        about),
        0, 0, Qt::AlignTop | Qt::AlignLeft);
    // The literals are joined by the preprocessor's output alone, so TOLVANE_VERSION has to be a
    // string literal, not a variable.
    auto* version = windowTextLabel("Tolvane\nversion " TOLVANE_VERSION, about);
    // This lines up the two lines of text within the label; the alignment given to the layout
    // below only places the label in its cell.
    version->setAlignment(Qt::AlignRight);
    layout->addWidget(version, 1, 0, Qt::AlignBottom | Qt::AlignRight);
    layout->setRowStretch(0, 1);
    return about;
}

QWidget* AboutWindow::buildSupportPage() {
    QWidget* support = page("TabSheet2", m_pages);
    auto* layout = new QGridLayout(support);
    layout->setContentsMargins(12, 12, 12, 8);
    layout->addWidget(
        windowTextLabel("If you have a question, problem, found a bug then visit Halvery forum:",
                        support),
        0, 0);
    auto* link = new QLabel(support);
    link->setObjectName("Label7");
    // The href "forum" is a mere token: the handler below ignores it and chooses the page itself.
    // The address is escaped because the label reads its text as HTML, where a plain "&" could
    // start an entity.
    link->setText(QStringLiteral("<a href=\"forum\" style=\"color:#0000FF;\">%1</a>")
                      .arg(WebLinks::forumAddress().toHtmlEscaped()));
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    link->setCursor(Qt::PointingHandCursor);
    connect(link, &QLabel::linkActivated, this, [this] { openPage(WebLinks::Page::SupportForum); });
    layout->addWidget(link, 1, 0);
    layout->addWidget(
        windowTextLabel("Please note that no support will be given via email or PM...", support), 2,
        0);
    layout->addWidget(new pages::Emblem(17, QString(), support), 4, 0,
                      Qt::AlignRight | Qt::AlignBottom);
    // Row 3 holds nothing and takes all spare height, which pushes the emblem in row 4 to the
    // bottom of the page.
    layout->setRowStretch(3, 1);
    return support;
}

QWidget* AboutWindow::buildManualPage() {
    QWidget* manual = page("TabSheet3", m_pages);
    auto* button = new QPushButton("Click here to see the online manual", manual);
    button->setObjectName("RzButton2");
    button->setFixedSize(193, 25);
    connect(button, &QPushButton::clicked, this,
            [this] { openPage(WebLinks::Page::OnlineManual); });
    auto* layout = new QVBoxLayout(manual);
    layout->addWidget(button, 0, Qt::AlignCenter);
    return manual;
}

} // namespace app
