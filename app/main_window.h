#pragma once

#include <app/save_dialog.h>
#include <functional>
#include <pages/settings_pages.h>
#include <QList>
#include <QMainWindow>

class QAction;
class QIcon;
class QMenu;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace cfg {
class CfgText;
}
namespace pages {
class SettingsPage;
}

namespace app {

class StatusBarArbiter;

// The one main window: the settings pages, the Editor page, the footer buttons and the two
// workflow states between which they move.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    enum class State { Editing, Generated };

    // The program makes each page's controls when the page is first shown; by default they are
    // all made at once, for callers that reach controls by name before showing their page.
    explicit MainWindow(pages::PageBuilding building = pages::PageBuilding::AllAtOnce,
                        QWidget* parent = nullptr);

    // The settings pages are open and "Create!" writes the script.
    void enterEditing();
    // Only the Editor page is open, with the script to edit and save.
    void enterGenerated();

    SaveDialog& saveDialog() { return m_saveDialog; }
    // What the status bar says; commands post their messages through it.
    StatusBarArbiter* statusBarArbiter() const { return m_statusBarArbiter; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    QMenu* addMenu(const QString& name, const QString& title);
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption, const QIcon& icon,
                     const std::function<void()>& command);
    static void showAbout();
    void buildPages(pages::PageBuilding building);
    QWidget* buildEditorPage();
    void buildFooter(QWidget* central);

    void btnFinishClick();
    void btnRecClick();
    void save();
    QString editorText() const;
    void appendToEditor(const cfg::CfgText& text);
    void setState(State state);
    void setTabOpen(int index, bool open);
    static void setShownAndEnabled(QWidget* widget, bool on);

    QTabWidget* m_tabs = nullptr;
    QList<pages::SettingsPage*> m_pages;
    QWidget* m_editorPage = nullptr;
    QPlainTextEdit* m_editor = nullptr;
    QCheckBox* m_chkSlashes = nullptr;
    QPushButton* m_btnSave = nullptr;
    QPushButton* m_btnFinish = nullptr;
    QPushButton* m_btnRec = nullptr;
    QAction* m_menuSave = nullptr;
    SaveDialog m_saveDialog{this};
    StatusBarArbiter* m_statusBarArbiter = nullptr;
};

} // namespace app
