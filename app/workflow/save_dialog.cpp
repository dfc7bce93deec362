#include <app/looks/toolkit_settings.h>
#include <app/workflow/file_dialogs.h>
#include <app/workflow/save_dialog.h>
#include <cfg/file/default_extension.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace app {
namespace {

const QString kExtension = QStringLiteral("cfg");

// The name box of Qt's own dialog; a native dialog has none, nor its list of files.
QLineEdit* nameBox(const QFileDialog& dialog) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

} // namespace

SaveDialog::SaveDialog(QWidget* parent)
    : m_parent(parent) {}

SaveDialog::~SaveDialog() = default;

// Made only now: a file dialog costs more to build than the whole main window.
QFileDialog& SaveDialog::dialog() {
    if (m_dialog)
        return *m_dialog;
    keepNoToolkitSettings();
    m_dialog = std::make_unique<QFileDialog>(m_parent, "Config");
    m_dialog->setObjectName("SaveDialog1");
    m_dialog->setAcceptMode(QFileDialog::AcceptSave);
    m_dialog->setFileMode(QFileDialog::AnyFile);
    m_dialog->setNameFilter("cfg (*.cfg)");
    m_dialog->setDefaultSuffix(kExtension);
    // Saving over a file is what the admin usually wants: the server's own CFG.
    m_dialog->setOption(QFileDialog::DontConfirmOverwrite);
    m_dialog->setSizeGripEnabled(true);
    sizeFileDialog(*m_dialog);
    return *m_dialog;
}

// A name typed into a save that was cancelled or failed is not offered again, nor a folder
// that was only looked into.
void SaveDialog::offerLastSaved(QFileDialog& dialog) const {
    if (!m_lastSaved.isEmpty()) {
        dialog.selectFile(m_lastSaved);
        return;
    }
    dialog.setDirectory(QDir::currentPath());
    if (QLineEdit* name = nameBox(dialog))
        name->clear();
    // A file picked in the list would be saved to even with the name box empty.
    if (auto* files = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView")))
        files->selectionModel()->clearSelection();
}

std::optional<std::pair<QString, QString>> SaveDialog::ask() {
    if (m_nextFileName) {
        const QString path = *std::exchange(m_nextFileName, std::nullopt);
        if (path.isEmpty())
            return std::nullopt;
        return std::pair{path, QFileInfo(path).fileName()};
    }
    QFileDialog& shown = dialog();
    offerLastSaved(shown);
    if (execFileDialog(shown) != QDialog::Accepted)
        return std::nullopt;
    const QString path = shown.selectedFiles().value(0);
    const QLineEdit* name = nameBox(shown);
    return std::pair{path, name ? name->text() : QFileInfo(path).fileName()};
}

// Qt's dialog reads a name with a double quote as a list of quoted names, and would hand back
// another file than the one typed (my"server.cfg gives server.cfg).
bool SaveDialog::refused(const QString& typed) const {
    if (!typed.contains(u'"'))
        return false;
    QMessageBox::critical(m_parent, QApplication::applicationName(),
                          "A file name cannot contain a double quote. Nothing was saved.");
    return true;
}

QString SaveDialog::choosePath() {
    const auto chosen = ask();
    if (!chosen || refused(chosen->second))
        return {};
    return cfg::withDefaultExtension(chosen->first, kExtension);
}

void SaveDialog::remember(const QString& path) {
    m_lastSaved = path;
}

} // namespace app
