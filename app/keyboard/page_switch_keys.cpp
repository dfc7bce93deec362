/*
 * Gives a tab widget two window-wide shortcuts that share step(), which looks in one direction for
 * the nearest page that is visible and enabled.
 */
#include <app/keyboard/page_switch_keys.h>
#include <QShortcut>
#include <QTabWidget>

namespace app {

namespace {

bool isOpen(const QTabWidget* tabs, int index) {
    return tabs->isTabVisible(index) && tabs->isTabEnabled(index);
}

void step(QTabWidget* tabs, int direction) {
    const int count = tabs->count();
    for (int moved = 1; moved < count; ++moved) {
        // Adding count keeps the remainder from going negative: from page 0 of 4, one step back is
        // (0 - 1 + 4) % 4 = 3.
        const int index = (tabs->currentIndex() + direction * moved + count) % count;
        if (isOpen(tabs, index)) {
            tabs->setCurrentIndex(index);
            return;
        }
    }
}

void addKey(QTabWidget* tabs, Qt::Key key, int direction) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | key), tabs);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, tabs,
                     [tabs, direction] { step(tabs, direction); });
}

} // namespace

void addPageSwitchKeys(QTabWidget* tabs) {
    addKey(tabs, Qt::Key_PageDown, 1);
    addKey(tabs, Qt::Key_PageUp, -1);
}

} // namespace app
