#include <app/accessibility/announcer.h>
#include <app/accessibility/spoken_notice.h>
#include <QAccessible>

namespace app {

namespace {

SpokenNotice* noticeOf(QWidget* window) {
    if (auto* notice = window->findChild<SpokenNotice*>(QString(), Qt::FindDirectChildrenOnly))
        return notice;
    // Before the first notice is made, so that assistive technology never meets it without
    // its role; a second installation changes nothing.
    QAccessible::installFactory(SpokenNotice::accessibleInterface);
    return new SpokenNotice(window);
}

} // namespace

void announce(QWidget* anyWidget, const QString& text) {
    if (!anyWidget || text.isEmpty())
        return;
    noticeOf(anyWidget->window())->say(text);
}

} // namespace app
