#include <app/editor/marks/finding_count.h>
#include <app/looks/app_looks.h>
#include <cfg/counted.h>
#include <pages/common/widget_look.h>

namespace app {

FindingCount::FindingCount(QWidget* parent)
    : QLabel(parent) {
    setObjectName("FindingCount");
    setLook(this, AppLook::WindowText);
    // Apart from a long message to its left.
    setContentsMargins(16, 0, 6, 0);
    hide();
}

void FindingCount::setCount(int lines, int stopping) {
    setVisible(lines > 0);
    QString said = QStringLiteral("The game will read %1 differently")
                       .arg(cfg::counted(lines, u"line", u"lines"));
    // A line that stops the server matters more than all the others: it is told apart.
    if (stopping > 0 && lines == 1)
        said += QStringLiteral(": the server stops there");
    else if (stopping > 0)
        said += QStringLiteral(", %L1 of them stopping the server").arg(stopping);
    setText(said + u'.');
}

} // namespace app
