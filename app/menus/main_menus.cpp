/*
 * Lays out the window's menu bar and wires its items to what carries them out. Opening, saving and
 * leaving call functions handed in by the window, while the Edit menu's signals are passed on to
 * the Editor's marks and the settings check, which makes this class the link between them. The
 * items are built once, in the constructor, and setEditorOpen then switches those that need an
 * open text.
 */
#include <app/about/about_window.h>
#include <app/cards/page_whats_this.h>
#include <app/editor/editor_page.h>
#include <app/editor/marks/mark_highlighter.h>
#include <app/looks/menu_icons.h>
#include <app/menus/edit_menu.h>
#include <app/menus/main_menus.h>
#include <app/settings_check/settings_check.h>
#include <app/web/web_links.h>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

namespace app {

MainMenus::MainMenus(QMainWindow* window, EditorPage* editorPage, SettingsCheck* settingsCheck,
                     WindowCommands commands)
    : QObject(window)
    , m_window(window)
    , m_editorPage(editorPage)
    , m_settingsCheck(settingsCheck)
    , m_commands(std::move(commands)) {
    window->menuBar()->setObjectName("MainMenu1");
    addFileMenu();
    // Help is added before Edit because EditMenu has to be given the action it is inserted in
    // front of. The bar still reads File, Edit, Help, About.
    QMenu* help = addMenu("Help1", "&Help");
    addEditMenu(help->menuAction());
    addHelpMenu(help);
    addAboutMenu();

    // F10 opens the first menu, as on other desktop programs.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), window), &QShortcut::activated, this,
            [this] { m_window->menuBar()->setActiveAction(m_file->menuAction()); });
}

// These pointers are null until the constructor has run its add methods. The flag passed to the
// Edit menu also decides where F8 goes.
void MainMenus::setEditorOpen(bool open) {
    m_save->setEnabled(open);
    m_reference->setEnabled(open);
    m_editMenu->setEditorOpen(open);
}

void MainMenus::addFileMenu() {
    m_file = addMenu("File1", "&File");
    // connect keeps its own copy of the function, so m_commands.open must be set by the time the
    // menus are built. Calling an empty std::function throws.
    addItem(m_file, "menuOpen", "&Open...", MenuIcons::open(), m_commands.open)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m_save = addItem(m_file, "menuSave", "&Save", MenuIcons::save(), m_commands.save);
    m_save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_file->addSeparator()->setObjectName("N1");
    addItem(m_file, "Exit1", "E&xit", MenuIcons::exit(), m_commands.exit);
}

void MainMenus::addEditMenu(QAction* before) {
    m_editMenu = new EditMenu(m_window->menuBar(), before, m_editorPage);
    // Both receivers must be connected before EditMenu::startWith is called, since it announces
    // the starting version through this signal just once.
    connect(m_editMenu, &EditMenu::gameChosen, m_editorPage->marks(), &MarkHighlighter::setGame);
    connect(m_editMenu, &EditMenu::gameChosen, m_settingsCheck, &SettingsCheck::setGame);
    connect(m_editMenu, &EditMenu::nextFindingOnPages, m_settingsCheck, &SettingsCheck::goToNext);
    connect(m_editMenu, &EditMenu::previousFindingOnPages, m_settingsCheck,
            &SettingsCheck::goToPrevious);
}

void MainMenus::addHelpMenu(QMenu* help) {
    addItem(help, "SupportForum1", "Support &Forum", MenuIcons::forum(),
            openPage(WebLinks::Page::SupportForum));
    addItem(help, "OnlineManual1", "Online &Manual", QIcon(),
            openPage(WebLinks::Page::OnlineManual));
    addCardItems(help);
}

// What a cvar does: in the Editor, for the line of the text cursor; on the pages, for a field.
void MainMenus::addCardItems(QMenu* help) {
    help->addSeparator()->setObjectName("N2");
    m_reference = addItem(help, "menuCvarReference", "Cvar &Reference", QIcon(),
                          [this] { m_editorPage->toggleReference(); });
    m_reference->setShortcut(QKeySequence(Qt::Key_F1));
    // Ticked while the panel is open, however it was opened or closed.
    m_reference->setCheckable(true);
    // setChecked emits toggled and not triggered, so following the panel does not toggle it again.
    connect(m_editorPage, &EditorPage::referenceOpenChanged, m_reference, &QAction::setChecked);
    // The version is passed as a function and not as a value, so a call gives the menu's choice at
    // that moment. A version named by a comment in the text is not what game() returns.
    auto* whatsThis = new PageWhatsThis(m_window, [this] { return m_editMenu->game(); });
    addItem(help, "menuWhatsThis", "What's &This?", QIcon(), [whatsThis] {
        whatsThis->ask();
    })->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
}

void MainMenus::addAboutMenu() {
    QMenu* about = addMenu("About1", "&About");
    addItem(about, "Halvery1", "&Halvery", MenuIcons::home(), openPage(WebLinks::Page::MakersHome));
    addItem(about, "AboutCoD2Tolvane1", "&About CoD2 Tolvane", MenuIcons::about(),
            [] { showAbout(); });
}

std::function<void()> MainMenus::openPage(WebLinks::Page page) const {
    // Nothing opens until the returned function runs, and it reads m_window and m_commands.tell
    // only then, through `this`. addItem connects it with this object as context, so it is no
    // longer called once the object is gone.
    return [this, page] { WebLinks::open(page, m_window, m_commands.tell); };
}

QMenu* MainMenus::addMenu(const QString& name, const QString& title) {
    QMenu* menu = m_window->menuBar()->addMenu(title);
    menu->setObjectName(name);
    return menu;
}

QAction* MainMenus::addItem(QMenu* menu, const QString& name, const QString& caption,
                            const QIcon& icon, const std::function<void()>& command) {
    QAction* item = menu->addAction(icon, caption);
    item->setObjectName(name);
    connect(item, &QAction::triggered, this, command);
    return item;
}

// Each showing gets a window of its own, which is why it always opens on "Support"; it is
// freed once closed, since nothing can reach a closed About window.
void MainMenus::showAbout() {
    AboutWindow about;
    about.exec();
}

} // namespace app
