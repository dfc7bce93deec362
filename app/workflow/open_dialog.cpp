#include <app/looks/toolkit_settings.h>
#include <app/workflow/file_dialogs.h>
#include <app/workflow/open_dialog.h>
#include <QFileDialog>

namespace app {

OpenDialog::OpenDialog(QWidget* parent)
    : m_parent(parent) {}

OpenDialog::~OpenDialog() = default;

// Made only now: a file dialog costs more to build than the whole main window.
QFileDialog& OpenDialog::dialog() {
    if (m_dialog)
        return *m_dialog;
    keepNoToolkitSettings();
    m_dialog = std::make_unique<QFileDialog>(m_parent, "Open");
    m_dialog->setObjectName("OpenDialog1");
    m_dialog->setAcceptMode(QFileDialog::AcceptOpen);
    m_dialog->setFileMode(QFileDialog::ExistingFile);
    // Servers are often started with a script of another name, such as "dedicated.txt".
    m_dialog->setNameFilters({"CFG files (*.cfg)", "All files (*)"});
    m_dialog->setSizeGripEnabled(true);
    sizeFileDialog(*m_dialog);
    return *m_dialog;
}

QString OpenDialog::choosePath(const QString& folder) {
    if (m_nextFileName)
        return *std::exchange(m_nextFileName, std::nullopt);
    QFileDialog& shown = dialog();
    shown.setDirectory(folder);
    shown.selectFile(QString());
    if (execFileDialog(shown) != QDialog::Accepted)
        return {};
    return shown.selectedFiles().value(0);
}

} // namespace app
