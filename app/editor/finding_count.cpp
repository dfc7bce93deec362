/*
 * A label that tells how many lines the game will read differently, out of sight while there are
 * none.
 */
#include <app/editor/finding_count.h>
#include <pages/common/widget_look.h>

namespace app {

FindingCount::FindingCount(QWidget* parent)
    : QLabel(parent) {
    setObjectName("FindingCount");
    pages::setLook(this, pages::Look::WindowText);
    // Apart from a long message to its left.
    setContentsMargins(16, 0, 6, 0);
    hide();
}

void FindingCount::setCount(int lines) {
    // At 0 the label hides, so the "0 lines" set below is not seen.
    setVisible(lines > 0);
    setText(lines == 1 ? QStringLiteral("The game will read 1 line differently.")
                       : QStringLiteral("The game will read %1 lines differently.").arg(lines));
}

} // namespace app
