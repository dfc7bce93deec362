#pragma once

#include <cfg/game_version.h>
#include <QObject>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace app {

class EditorPage;

// The Edit menu: the usual editing commands for the control that has the keyboard, going from
// one of the check's findings to the next, and the game version that the check reads as.
class EditMenu : public QObject {
    Q_OBJECT

public:
    // Put into `bar` before `before`.
    EditMenu(QMenuBar* bar, QAction* before, EditorPage* editorPage);

    // The Editor's own commands act only while its page is open.
    void setEditorOpen(bool open);
    // The version chosen in the menu, which a comment of the text goes over.
    cfg::GameVersion game() const { return m_game; }
    // Chooses `game` as the program starts, before any text is open: `--game` on its command line.
    void startWith(cfg::GameVersion game);

Q_SIGNALS:
    void gameChosen(cfg::GameVersion game);
    // F8 and Shift+F8 while the settings pages are open.
    void nextFindingOnPages();
    void previousFindingOnPages();

private:
    QAction* addItem(const QString& name, const QString& caption, const QKeySequence& shortcut);
    void addEditingCommands();
    void addFindCommands();
    void addFindingCommands();
    void addGameVersions();
    void enableForFocus();
    void choose(cfg::GameVersion game);
    void showGameRead(cfg::GameVersion game, bool fromComment);

    QMenu* m_menu;
    EditorPage* m_editorPage;
    QList<QAction*> m_editorCommands;
    QActionGroup* m_games = nullptr;
    cfg::GameVersion m_game = cfg::GameVersion::V1_3;
    bool m_editorOpen = false;
};

} // namespace app
