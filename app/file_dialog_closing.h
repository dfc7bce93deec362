#pragma once

#include <QSize>

class QFileDialog;

namespace app {

inline constexpr QSize kFileDialogSize{760, 460};

// Runs a file dialog and makes sure nothing of it stays on screen afterwards. Qt's dialog hides
// itself when Return takes a name, but the completion list of its name box may stay open over
// the window as the application's active popup, taking the keys and the tooltips that belong
// to the window. Returns what QDialog::exec() returns.
int execFileDialog(QFileDialog& dialog);

} // namespace app
