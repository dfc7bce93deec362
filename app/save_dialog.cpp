/*
 * Wraps one file dialog that is set up once and shown again for later saves. choosePath() gives a
 * path and writes nothing; the caller reports a finished save through remember(), so a path that
 * was merely chosen does not become the offered one.
 */
#include "save_dialog.h"

#include <default_extension.h>
#include <QFileDialog>

namespace app {
namespace {

const QString kExtension = QStringLiteral("cfg");

} // namespace

SaveDialog::SaveDialog(QWidget* parent)
    : m_dialog(new QFileDialog(parent, "Config")) {
    m_dialog->setObjectName("SaveDialog1");
    m_dialog->setAcceptMode(QFileDialog::AcceptSave);
    m_dialog->setFileMode(QFileDialog::AnyFile);
    m_dialog->setNameFilter("cfg (*.cfg)");
    m_dialog->setDefaultSuffix(kExtension);
    // Saving over a file is what the admin usually wants: the server's own CFG.
    m_dialog->setOption(QFileDialog::DontConfirmOverwrite);
    m_dialog->setSizeGripEnabled(true);
}

QString SaveDialog::choosePath() {
    QString chosen;
    if (m_nextFileName) {
        // exchange empties the stored name, so it answers a single call and the next one shows the
        // dialog.
        chosen = *std::exchange(m_nextFileName, std::nullopt);
    } else {
        if (!m_lastSaved.isEmpty())
            m_dialog->selectFile(m_lastSaved);
        if (m_dialog->exec() == QDialog::Accepted)
            chosen = m_dialog->selectedFiles().value(0);
    }
    return cfg::withDefaultExtension(chosen, kExtension);
}

void SaveDialog::remember(const QString& path) {
    m_lastSaved = path;
}

} // namespace app
