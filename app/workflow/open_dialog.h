#pragma once

#include <memory>
#include <optional>
#include <QString>

class QFileDialog;
class QWidget;

namespace app {

// The dialog that picks a script to open, made at its first use and reused after that.
class OpenDialog {
public:
    explicit OpenDialog(QWidget* parent);
    ~OpenDialog();
    OpenDialog(const OpenDialog&) = delete;
    OpenDialog& operator=(const OpenDialog&) = delete;

    // The file picked, looking first in `folder`; empty when the user cancels.
    QString choosePath(const QString& folder);

    // Lets tests answer the next choosePath() without showing the dialog, as if this file had
    // been picked; an empty name stands for a cancel.
    void setNextFileName(const QString& name) { m_nextFileName = name; }

private:
    QFileDialog& dialog();

    QWidget* m_parent;
    std::unique_ptr<QFileDialog> m_dialog;
    std::optional<QString> m_nextFileName;
};

} // namespace app
