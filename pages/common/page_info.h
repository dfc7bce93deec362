#pragma once

#include <QString>

namespace pages {

// What the main window shows of a page: its tab and the strip that heads it.
struct PageInfo {
    QString sheetName;
    QString tabCaption;
    QString stripTitle; // a bullet, a space and the title
    QString stripHint;
    QString emblemHint;

    // The title without its bullet: also the comment that opens the page's section.
    QString title() const { return stripTitle.mid(2); }
};

} // namespace pages
