#pragma once

#include <optional>
#include <QString>

class QFileDialog;
class QWidget;

namespace app {

// The one save dialog of the main window, reused for every save. It offers the path of the
// last completed save.
class SaveDialog {
public:
    explicit SaveDialog(QWidget* parent);

    // The path to save to, with the default extension applied; empty when the user cancels.
    QString choosePath();
    // Called once a save has completed: the path is offered next time.
    void remember(const QString& path);
    QString offeredPath() const { return m_lastSaved; }

    // Lets tests answer the next choosePath() without showing the dialog: a name, or an empty
    // one for a cancel.
    void setNextFileName(const QString& name) { m_nextFileName = name; }

private:
    QFileDialog* m_dialog;
    QString m_lastSaved;
    std::optional<QString> m_nextFileName;
};

} // namespace app
