/*
 * Runs the dialog to its end, then hides the completion popups found among its descendants that
 * are still visible.
 */
#include <app/file_dialog_closing.h>
#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>

namespace app {

int execFileDialog(QFileDialog& dialog) {
    const int result = dialog.exec();
    for (QCompleter* completer : dialog.findChildren<QCompleter*>()) {
        if (completer->popup() && completer->popup()->isVisible())
            completer->popup()->hide();
    }
    return result;
}

} // namespace app
