#pragma once

#include <app/accessibility/spoken_notice.h>
#include <QLabel>
#include <QWidget>

// The words last given to screen readers in `window` (app::announce), once they have gone out;
// empty before any.
inline QString spokenWords(const QWidget* window) {
    const auto* notice = window->findChild<app::SpokenNotice*>();
    if (!notice || notice->isHidden())
        return {};
    return notice->findChild<QLabel*>()->text();
}
