#pragma once

#include <app/workflow/open_dialog.h>
#include <app/workflow/recreate_question.h>
#include <app/workflow/save_dialog.h>
#include <app/workflow/save_question.h>
#include <app/workflow/work_at_risk.h>
#include <cfg/game_version.h>
#include <cfg/reading/findings/finding_kind.h>
#include <functional>
#include <memory>
#include <pages/settings_pages.h>
#include <QList>
#include <QMainWindow>
#include <QSet>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace cfg {
class CfgText;
struct OpenedCfg;
} // namespace cfg
namespace pages {
class SettingsPage;
}

namespace app {

class EdgeAnchors;
class EditMenu;
class MainMenus;
class EditorPage;
class SettingsCheck;
class StatusBarArbiter;
class UnsavedWork;

// The one main window: the settings pages, the Editor page, the footer buttons and the two
// workflow states between which they move.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    enum class State { Editing, Generated };

    // The program makes each page's controls when the page is first shown (startMainWindow());
    // made all at once, every control is there by name before its page shows.
    explicit MainWindow(pages::PageBuilding building, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The settings pages are open and "Create!" writes the script.
    void enterEditing();
    // Only the Editor page is open, with the script to edit and save.
    void enterGenerated();

    // Puts the script of `path` into the Editor and enters `Generated`, as File > "Open..."
    // and a dropped file do; first asks about work that is not saved. A file that cannot be
    // opened is refused with a message, and the window stays as it was. Returns whether the
    // file was opened. It may be called right after show(), before the event loop runs; queued
    // from there (QTimer::singleShot(0, ...)), the file is read once the loop has started, and
    // the window can show before a large file is laid out.
    bool openFile(const QString& path);
    // The game version that the pages and the Editor read as, where no comment names one.
    void startWithGame(cfg::GameVersion game);

    SaveDialog& saveDialog() { return m_saveDialog; }
    OpenDialog& openDialog() { return m_openDialog; }
    SaveQuestion& saveQuestion() { return m_saveQuestion; }
    // What the status bar says; commands post their messages through it.
    StatusBarArbiter* statusBarArbiter() const { return m_statusBarArbiter; }
    RecreateQuestion& recreateQuestion() { return m_recreateQuestion; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void buildPages(pages::PageBuilding building);
    void buildFooter(QWidget* central, EdgeAnchors& anchors);

    using Leaving = WorkAtRisk::Leaving;
    using Settled = WorkAtRisk::Settled;

    void btnFinishClick();
    void btnRecClick();
    // Writes the pages' script into the Editor and moves to `Generated`.
    void createScript();
    cfg::CfgText withSilencedCodes(const cfg::CfgText& script) const;
    // The comment that silences them in the text; none while no code is ignored.
    static QString silencedCodesComment(const QSet<cfg::FindingKind>& silenced);
    // Throws the script away and opens the settings pages again, once what that would lose is
    // settled with the user.
    void backToSettings();
    // Empties the Editor and opens the settings pages again.
    void dropScript();
    bool save();
    void openFromDialog();
    void openDropped(const QStringList& paths);
    void showOpened(const QString& path, const cfg::OpenedCfg& opened);
    // The settings pages take the values that an opened script gives them; the lines that they
    // do not hold are marked. Returns what the open message says of it.
    QString takeSettingsFrom(const QString& text);
    // Whether "Recreate!" may go on when the lines that the pages would not hold are counted.
    bool recreateDropsNothingUnasked(int linesNotHeld);
    // The file's name and whether the text differs from what was last opened or saved.
    void updateTitle();
    QString lastFolder() const;
    Settled settleUnsavedWork(Leaving leaving);
    bool saveForQuestion();
    // A command's word in the status bar.
    void showCommandMessage(const QString& message);
    void setState(State state);
    void setTabOpen(int index, bool open);
    static void setShownAndEnabled(QWidget* widget, bool on);

    QTabWidget* m_tabs = nullptr;
    QList<pages::SettingsPage*> m_pages;
    EditorPage* m_editorPage = nullptr;
    QCheckBox* m_chkSlashes = nullptr;
    QPushButton* m_btnSave = nullptr;
    QPushButton* m_btnFinish = nullptr;
    QPushButton* m_btnRec = nullptr;
    SaveDialog m_saveDialog{this};
    OpenDialog m_openDialog{this};
    SaveQuestion m_saveQuestion{this};
    std::unique_ptr<UnsavedWork> m_unsavedWork;
    std::unique_ptr<WorkAtRisk> m_workAtRisk;
    State m_state = State::Editing;
    StatusBarArbiter* m_statusBarArbiter = nullptr;
    RecreateQuestion m_recreateQuestion{this};
    MainMenus* m_menus = nullptr;
    EditMenu* m_editMenu = nullptr;
    SettingsCheck* m_settingsCheck = nullptr;
    QString m_fileName; // last opened or saved; none before either, and after "Recreate!"
};

} // namespace app
