#include <app/editor/editor_page.h>
#include <app/editor/marks/mark_highlighter.h>
#include <app/editor/paste_guarded_editor.h>
#include <app/keyboard/page_switch_keys.h>
#include <app/looks/app_looks.h>
#include <app/looks/banner.h>
#include <app/looks/edge_anchors.h>
#include <app/main_window.h>
#include <app/menus/edit_menu.h>
#include <app/menus/main_menus.h>
#include <app/program_name.h>
#include <app/settings_check/settings_check.h>
#include <app/status_bar_arbiter.h>
#include <app/workflow/file_drop.h>
#include <app/workflow/unsaved_work.h>
#include <cfg/counted.h>
#include <cfg/file/cfg_file.h>
#include <cfg/file/cfg_file_reader.h>
#include <cfg/reading/config_reader.h>
#include <cfg/reading/findings/finding_kinds.h>
#include <cfg/reading/text/tolvane_comments.h>
#include <cfg/writing/cfg_generator.h>
#include <pages/common/hint.h>
#include <pages/common/settings_page.h>
#include <pages/settings_pages.h>
#include <pages/taking/take_config.h>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace app {
namespace {

constexpr QSize kClientSize{792, 566};
constexpr int kStatusBarHeight = 19;
constexpr QRect kTabsGeometry{4, 72, 787, 401};
constexpr QSize kFooterButton{75, 25};
constexpr int kFooterButtonTop = 500;

QPushButton* footerButton(const QString& name, const QString& caption, const QString& hint,
                          int left, EdgeAnchors& anchors, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    pages::setHint(button, hint);
    anchors.add(button, QRect(QPoint(left, kFooterButtonTop), kFooterButton),
                EdgeAnchors::FollowRight | EdgeAnchors::FollowBottom);
    return button;
}

} // namespace

MainWindow::MainWindow(pages::PageBuilding building, QWidget* parent)
    : QMainWindow(parent) {
    setObjectName("Form1");
    setWindowTitle(kWindowTitle);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    // The window opens at its smallest size, where everything stands as placed here; grown, the
    // page control takes the room, and the footer follows its edges.
    auto* central = new QWidget(this);
    const QSize smallest(kClientSize.width(), kClientSize.height() - kStatusBarHeight);
    auto* anchors = new EdgeAnchors(central, smallest);
    setCentralWidget(central);
    anchors->add(new Banner(central), QRect(0, 0, kClientSize.width(), Banner::kHeight),
                 EdgeAnchors::StretchWidth);

    m_tabs = new QTabWidget(central);
    m_tabs->setObjectName("tabs");
    anchors->add(m_tabs, kTabsGeometry, EdgeAnchors::StretchWidth | EdgeAnchors::StretchHeight);
    m_tabs->setUsesScrollButtons(false);
    addPageSwitchKeys(m_tabs);
    statusBar()->setObjectName("StatusBar1");
    statusBar()->setFixedHeight(kStatusBarHeight);
    statusBar()->setSizeGripEnabled(false);
    m_statusBarArbiter = new StatusBarArbiter(this);
    buildPages(building);
    buildFooter(central, *anchors);
    buildMenu();

    m_unsavedWork = std::make_unique<UnsavedWork>(m_pages, *m_editorPage->document());
    m_workAtRisk = std::make_unique<WorkAtRisk>(*m_unsavedWork, m_saveQuestion,
                                                [this] { return saveForQuestion(); });
    connect(m_editorPage->document(), &QTextDocument::modificationChanged, this,
            &MainWindow::updateTitle);
    connect(new FileDrop(this), &FileDrop::dropped, this, &MainWindow::openDropped);
    resize(minimumSizeHint());

    enterEditing();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenu() {
    m_menus = new MainMenus(this, m_editorPage, m_settingsCheck,
                            {.open = [this] { openFromDialog(); },
                             .save = [this] { save(); },
                             .exit =
                                 [this] {
                                     if (close())
                                         QCoreApplication::quit();
                                 },
                             .tell = [this](const QString& told) { showCommandMessage(told); }});
    m_editMenu = m_menus->editMenu();
}

void MainWindow::buildPages(pages::PageBuilding building) {
    m_pages = pages::createSettingsPages(building, m_tabs);
    for (pages::SettingsPage* page : std::as_const(m_pages))
        m_tabs->addTab(page, page->info().tabCaption);
    m_editorPage = new EditorPage(m_statusBarArbiter, statusBar(), m_tabs);
    m_tabs->addTab(m_editorPage, EditorPage::info().tabCaption);
    m_settingsCheck = new SettingsCheck(m_pages, m_tabs);
    connect(m_settingsCheck, &SettingsCheck::checked, m_statusBarArbiter,
            &StatusBarArbiter::hintsChanged);
}

// Closing asks first about work that is not saved. A window already closed is not asked
// again, as when quitting closes the windows that are left.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (isVisible() && settleUnsavedWork(Leaving::Close) == Settled::Cancelled) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::buildFooter(QWidget* central, EdgeAnchors& anchors) {
    const int top = kTabsGeometry.bottom() + 1;
    auto* maker = new QLabel("Halvery", central);
    maker->setObjectName("Label10");
    pages::setHint(maker, "Tolvane is made by Halvery.");
    maker->adjustSize();
    anchors.add(maker, QRect(QPoint(10, kFooterButtonTop + 6), maker->size()),
                EdgeAnchors::FollowBottom);

    auto* group = new QGroupBox("CFG Configuration", central);
    group->setObjectName("RzGroupBox1");
    anchors.add(group, QRect(150, top + 4, 330, 46), EdgeAnchors::FollowBottom);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(10, 12, 10, 6);
    m_chkSlashes = new QCheckBox("Check this if you want to add slashes to organize.", group);
    m_chkSlashes->setObjectName("chkSlashes");
    m_chkSlashes->setChecked(true);
    setLook(m_chkSlashes, AppLook::WindowText);
    pages::setHint(m_chkSlashes, "Add '//Comment' to the cfg to organize.");
    groupLayout->addWidget(m_chkSlashes);

    const int sharedLeft = kClientSize.width() - kFooterButton.width() - 9;
    m_btnSave = footerButton("btnSave", "Save CFG", "Save the cfg to hard drive.",
                             sharedLeft - kFooterButton.width() - 6, anchors, central);
    // "Create!" and "Recreate!" share one place; exactly one of them is shown.
    m_btnFinish =
        footerButton("btnFinish", "Create!", "Create the CFG.", sharedLeft, anchors, central);
    m_btnRec = footerButton(
        "btnRec", "Recreate!",
        "This will clear the cfg in the editor and will allow you to create it again with changes.",
        sharedLeft, anchors, central);
    connect(m_btnFinish, &QPushButton::clicked, this, &MainWindow::btnFinishClick);
    connect(m_btnSave, &QPushButton::clicked, this, &MainWindow::save);
    connect(m_btnRec, &QPushButton::clicked, this, &MainWindow::btnRecClick);
}

void MainWindow::enterEditing() {
    setState(State::Editing);
}

void MainWindow::enterGenerated() {
    setState(State::Generated);
}

// The steps of both states in the one order. A hidden tab is disabled too: Qt 6.4 moves among
// hidden tabs with Ctrl+Tab, the arrow keys and the wheel over the tab row, but never onto a
// disabled one. A button is disabled before it is hidden, so that the keyboard focus never
// rests on a hidden one.
void MainWindow::setState(State state) {
    m_state = state;
    const bool generated = state == State::Generated;
    const int editorTab = m_tabs->indexOf(m_editorPage);
    setTabOpen(editorTab, generated);
    m_tabs->setCurrentIndex(generated ? editorTab : 0);
    setShownAndEnabled(m_btnSave, generated);
    m_menus->setEditorOpen(generated);
    setShownAndEnabled(m_btnFinish, !generated);
    setShownAndEnabled(m_btnRec, generated);
    for (int i = 0; i < m_pages.size(); ++i)
        setTabOpen(i, !generated);
}

void MainWindow::setTabOpen(int index, bool open) {
    if (open) {
        m_tabs->setTabEnabled(index, true);
        m_tabs->setTabVisible(index, true);
    } else {
        m_tabs->setTabVisible(index, false);
        m_tabs->setTabEnabled(index, false);
    }
}

void MainWindow::setShownAndEnabled(QWidget* widget, bool on) {
    if (on) {
        widget->show();
        widget->setEnabled(true);
    } else {
        widget->setEnabled(false);
        widget->hide();
    }
}

void MainWindow::startWithGame(cfg::GameVersion game) {
    m_editMenu->startWith(game);
}

void MainWindow::btnFinishClick() {
    createScript();
}

void MainWindow::createScript() {
    const QList<const cfg::CfgSection*> sections(m_pages.cbegin(), m_pages.cend());
    const auto headers =
        m_chkSlashes->isChecked() ? cfg::SectionHeaders::On : cfg::SectionHeaders::Off;
    m_editorPage->append(withSilencedCodes(cfg::CfgGenerator(sections).generate(headers)));
    m_unsavedWork->scriptCreated();
    enterGenerated();
    m_editorPage->focusAtStart();
}

// The codes silenced on the pages stay silenced in the text, by its own comment, and so in the
// file it is saved to and in the Editor, which reads the text alone.
cfg::CfgText MainWindow::withSilencedCodes(const cfg::CfgText& script) const {
    const QString comment = silencedCodesComment(m_settingsCheck->silenced());
    if (comment.isEmpty())
        return script;
    cfg::CfgText text;
    text.append(comment);
    text.append(script);
    return text;
}

QString MainWindow::silencedCodesComment(const QSet<cfg::FindingKind>& silenced) {
    QStringList codes;
    for (cfg::FindingKind kind : silenced)
        codes.append(QString::fromLatin1(cfg::FindingKinds::of(kind).code));
    if (codes.isEmpty())
        return {};
    codes.sort();
    return cfg::TolvaneComments::ignoreComment(codes.join(u','), true);
}

void MainWindow::btnRecClick() {
    backToSettings();
}

// A text that the user changed since "Create!" wrote it or the file was opened gives the pages
// what they can hold of it, so that values typed into it are not lost; the lines that they
// cannot hold, as the text stands, are counted first.
void MainWindow::backToSettings() {
    const QString text = m_editorPage->text();
    const QStringList lines = text.split(u'\n');
    const bool takeText = m_unsavedWork->textChangedSinceStart();
    const cfg::ConfigReading reading =
        cfg::ConfigReader::read(text, u'\n', {.game = m_editMenu->game()});
    pages::LineHolding holding = takeText
                                     ? pages::holdingOnceTaken(m_pages, lines, reading.commands)
                                     : pages::holdingOf(m_pages, lines, reading.commands);
    // "Create!" writes the comment of the codes ignored on the pages again: those that a taken
    // text silences in the whole file, or else those already ignored.
    const QString comment =
        silencedCodesComment(takeText ? reading.silencedInFile : m_settingsCheck->silenced());
    holding.notHeld.removeIf([&lines, &comment](const auto& line) {
        return !comment.isEmpty() && lines.value(line.key()).trimmed() == comment;
    });
    if (!recreateDropsNothingUnasked(int(holding.notHeld.size())))
        return;
    if (settleUnsavedWork(Leaving::Recreate) == Settled::Cancelled)
        return;
    if (takeText) {
        pages::takeValues(m_pages, reading.commands);
        m_settingsCheck->setSilenced(reading.silencedInFile);
    }
    dropScript();
}

// Lines that no page holds are gone once the text is: "Create!" does not write them again.
bool MainWindow::recreateDropsNothingUnasked(int linesNotHeld) {
    return linesNotHeld == 0 ||
           m_recreateQuestion.ask(linesNotHeld) == RecreateQuestion::Answer::Recreate;
}

void MainWindow::dropScript() {
    m_editorPage->clear();
    m_unsavedWork->scriptDropped();
    m_fileName.clear();
    updateTitle();
    enterEditing();
}

void MainWindow::updateTitle() {
    if (m_fileName.isEmpty()) {
        setWindowTitle(kWindowTitle);
        setWindowModified(false);
        return;
    }
    setWindowTitle(m_fileName + QStringLiteral("[*] - ") + kWindowTitle);
    setWindowModified(m_editorPage->document()->isModified());
}

bool MainWindow::save() {
    const QString path = m_saveDialog.choosePath();
    if (path.isEmpty())
        return false;
    const cfg::CfgFile::Result result = cfg::CfgFile::save(path, m_editorPage->text());
    if (!result.saved) {
        QMessageBox::critical(this, QApplication::applicationName(), result.error);
        return false;
    }
    m_saveDialog.remember(path);
    m_unsavedWork->settled();
    m_fileName = QFileInfo(path).fileName();
    updateTitle();
    showCommandMessage(QStringLiteral("Saved %1: %2, %3.")
                           .arg(QFileInfo(path).fileName(),
                                cfg::counted(result.lineCount, u"line", u"lines"),
                                cfg::counted(result.byteCount, u"byte", u"bytes")));
    return true;
}

void MainWindow::openFromDialog() {
    const QString path = m_openDialog.choosePath(lastFolder());
    if (!path.isEmpty())
        openFile(path);
}

// The folder of the file last opened or saved, which the save dialog offers next.
QString MainWindow::lastFolder() const {
    const QString last = m_saveDialog.offeredPath();
    return last.isEmpty() ? QDir::currentPath() : QFileInfo(last).absolutePath();
}

void MainWindow::openDropped(const QStringList& paths) {
    if (paths.size() == 1) {
        openFile(paths.first());
        return;
    }
    showCommandMessage(
        QStringLiteral("Drop one file at a time: none of the %L1 files dropped was opened.")
            .arg(paths.size()));
}

// The file is read before anything is asked, so that one that cannot be opened costs nothing.
bool MainWindow::openFile(const QString& path) {
    cfg::CfgOpenResult reading = cfg::CfgFileReader::read(path);
    if (reading.cfg) {
        const Settled settled = settleUnsavedWork(Leaving::Open);
        if (settled == Settled::Cancelled)
            return false;
        // The save may have written this very file.
        if (settled == Settled::Saved)
            reading = cfg::CfgFileReader::read(path);
    }
    if (!reading.cfg) {
        QMessageBox::critical(this, QApplication::applicationName(), reading.reason);
        return false;
    }
    showOpened(path, *reading.cfg);
    return true;
}

void MainWindow::showOpened(const QString& path, const cfg::OpenedCfg& opened) {
    m_editorPage->setText(opened.text);
    const QString holding = takeSettingsFrom(opened.text);
    // The settings the script gave are where the user starts from: nothing of them is unsaved.
    m_unsavedWork->scriptOpened();
    const QFileInfo file(path);
    m_fileName = file.fileName();
    updateTitle();
    m_saveDialog.remember(file.absoluteFilePath());
    enterGenerated();
    m_editorPage->focusAtStart();
    // What opening found stays over the Editor, to be read whole; the status bar says it was
    // done.
    const QString message =
        QStringLiteral("Opened %1: %2 %3").arg(file.fileName(), opened.summary(), holding);
    m_editorPage->showMessage(message);
    m_statusBarArbiter->showCommandMessage(QStringLiteral("Opened %1.").arg(file.fileName()),
                                           message);
}

QString MainWindow::takeSettingsFrom(const QString& text) {
    const QStringList lines = text.split(u'\n');
    const cfg::ConfigReading reading =
        cfg::ConfigReader::read(text, u'\n', {.game = m_editMenu->game()});
    const pages::LineHolding holding = pages::takeConfig(m_pages, lines, reading.commands);
    // What the file silences in the whole of it stays silenced in what "Create!" writes.
    m_settingsCheck->setSilenced(reading.silencedInFile);
    m_editorPage->marks()->markNotHeld(holding.toMark());
    return holding.summary();
}

MainWindow::Settled MainWindow::settleUnsavedWork(Leaving leaving) {
    return m_workAtRisk->settle(leaving, m_state == State::Generated);
}

// While the settings pages are open there is no script yet: it is created first, and taken
// away again when the save does not happen, so that a cancelled command leaves the window as
// it was, the keyboard focus included, which "Create!" moved to the Editor.
bool MainWindow::saveForQuestion() {
    if (m_state == State::Generated)
        return save();
    const int page = m_tabs->currentIndex();
    const QPointer<QWidget> focused = focusWidget();
    createScript();
    if (save())
        return true;
    dropScript();
    m_tabs->setCurrentIndex(page);
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
    return false;
}

void MainWindow::showCommandMessage(const QString& message) {
    m_statusBarArbiter->showCommandMessage(message);
}

} // namespace app
