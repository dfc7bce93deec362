#include "header_strip.h"

#include "hint.h"
#include "page_info.h"

#include <QLabel>

namespace pages {

HeaderStrip::HeaderStrip(const PageInfo& info, Tone tone, QWidget* parent)
    : QFrame(parent) {
    setLook(this, tone == Tone::White ? "stripWhite" : "strip");
    setGeometry(kGeometry);
    setHint(this, info.stripHint);
    auto* title = new QLabel(info.stripTitle, this);
    setLook(title, "stripTitle");
    title->move(8, 8);
    title->adjustSize();
}

} // namespace pages
