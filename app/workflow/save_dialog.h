#pragma once

#include <memory>
#include <optional>
#include <QString>

class QFileDialog;
class QWidget;

namespace app {

// The one save dialog of the main window, made at the first save and reused for every later
// one. It offers the path of the last completed save or open, and no name before the first.
class SaveDialog {
public:
    explicit SaveDialog(QWidget* parent);
    ~SaveDialog();
    SaveDialog(const SaveDialog&) = delete;
    SaveDialog& operator=(const SaveDialog&) = delete;

    // The path to save to, with the default extension applied; empty when the user cancels or
    // gives a name that cannot be used, of which the user has been told.
    QString choosePath();
    // Called once a save has completed, or a file has been opened: the path is offered next
    // time.
    void remember(const QString& path);
    QString offeredPath() const { return m_lastSaved; }

    // Lets tests answer the next choosePath() without showing the dialog, as if this path had
    // been typed; an empty one stands for a cancel.
    void setNextFileName(const QString& name) { m_nextFileName = name; }

private:
    QFileDialog& dialog();
    void offerLastSaved(QFileDialog& dialog) const;
    // The path chosen in the dialog, and what was typed for it; none when cancelled.
    std::optional<std::pair<QString, QString>> ask();
    bool refused(const QString& typed) const;

    QWidget* m_parent;
    std::unique_ptr<QFileDialog> m_dialog;
    QString m_lastSaved;
    std::optional<QString> m_nextFileName;
};

} // namespace app
