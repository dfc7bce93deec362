#pragma once

class QFileDialog;

namespace app {

// Gives a new file dialog room for whole names, sizes, kinds and dates: Qt's own columns cut
// them short.
void sizeFileDialog(QFileDialog& dialog);

// Runs a file dialog and makes sure nothing of it stays on screen afterwards. Qt's dialog hides
// itself when Return takes a name, but the completion list of its name box may stay open over
// the window as the application's active popup, taking the keys and the tooltips that belong
// to the window. Returns what QDialog::exec() returns.
int execFileDialog(QFileDialog& dialog);

} // namespace app
