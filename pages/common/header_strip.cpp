/*
 * Builds the strip at a fixed place in its parent, which needs no layout for it.
 */
#include <pages/common/header_strip.h>
#include <pages/common/hint.h>
#include <pages/common/page_info.h>
#include <pages/common/widget_look.h>
#include <QLabel>

namespace pages {

HeaderStrip::HeaderStrip(const PageInfo& info, Tone tone, QWidget* parent)
    : QFrame(parent) {
    setLook(this, tone == Tone::White ? Look::StripWhite : Look::Strip);
    setGeometry(kGeometry);
    setHint(this, info.stripHint);
    auto* title = new QLabel(info.stripTitle, this);
    setLook(title, Look::StripTitle);
    title->move(8, 8);
    // No layout sizes the label, so it takes its text's size itself.
    title->adjustSize();
}

} // namespace pages
