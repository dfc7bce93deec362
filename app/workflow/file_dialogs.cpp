/*
 * Gives a file dialog its size and column widths, and runs it so that no completion list is left
 * open.
 */
#include <app/workflow/file_dialogs.h>
#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

namespace app {

void sizeFileDialog(QFileDialog& dialog) {
    dialog.resize(760, 460);
    // Fixed widths rather than fitted ones: fitting would measure every file of a large folder.
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        // Measured in the header's own font, so the columns grow with it: an M 10 pixels wide
        // gives the first column 220, and the four together 520 of the 760.
        const int em = header->fontMetrics().horizontalAdvance(u'M');
        header->resizeSection(0, 22 * em);
        header->resizeSection(1, 7 * em);
        header->resizeSection(2, 10 * em);
        header->resizeSection(3, 13 * em);
    }
}

int execFileDialog(QFileDialog& dialog) {
    const int result = dialog.exec();
    // The search goes through children at every depth, so a completer that belongs to the name box
    // is found too.
    for (QCompleter* completer : dialog.findChildren<QCompleter*>()) {
        if (completer->popup() && completer->popup()->isVisible())
            completer->popup()->hide();
    }
    return result;
}

} // namespace app
