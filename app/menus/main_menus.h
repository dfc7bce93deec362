#pragma once

#include <app/web/web_links.h>
#include <functional>
#include <QObject>

class QAction;
class QIcon;
class QMainWindow;
class QMenu;

namespace app {

class EditMenu;
class EditorPage;
class SettingsCheck;

// The window's menu bar, File, Edit, Help and About, and F10, which opens it. The items that act
// on the window's work call back into it; the rest (web pages, cards, About) act here.
class MainMenus : public QObject {
    Q_OBJECT

public:
    // What the File menu and the web links ask of the window.
    struct WindowCommands {
        std::function<void()> open;
        std::function<void()> save;
        std::function<void()> exit;
        // A web page that no browser could show is told of in the status bar.
        std::function<void(const QString&)> tell;
    };

    MainMenus(QMainWindow* window, EditorPage* editorPage, SettingsCheck* settingsCheck,
              WindowCommands commands);

    EditMenu* editMenu() const { return m_editMenu; }
    // The items that act on the Editor's text, enabled only while it is open.
    void setEditorOpen(bool open);

private:
    void addFileMenu();
    void addEditMenu(QAction* before);
    void addHelpMenu(QMenu* help);
    void addCardItems(QMenu* help);
    void addAboutMenu();
    std::function<void()> openPage(WebLinks::Page page) const;
    QMenu* addMenu(const QString& name, const QString& title);
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption, const QIcon& icon,
                     const std::function<void()>& command);
    static void showAbout();

    QMainWindow* m_window;
    EditorPage* m_editorPage;
    SettingsCheck* m_settingsCheck;
    WindowCommands m_commands;
    QMenu* m_file = nullptr;
    QAction* m_save = nullptr;
    QAction* m_reference = nullptr;
    EditMenu* m_editMenu = nullptr;
};

} // namespace app
