#include <pages/common/emblem.h>
#include <pages/common/header_strip.h>
#include <pages/common/settings_page.h>
#include <utility>

namespace pages {

SettingsPage::SettingsPage(PageInfo info, QWidget* parent)
    : QWidget(parent)
    , m_info(std::move(info)) {
    setObjectName(m_info.sheetName);
}

void SettingsPage::addFrame() {
    m_strip = new HeaderStrip(m_info, HeaderStrip::Tone::ButtonFace, this);
    placeStrip();
    m_emblem = new Emblem(44, m_info.emblemHint, this);
    placeEmblem();
}

void SettingsPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeStrip();
    placeEmblem();
}

// The strip spans the page with as much room on the right as on the left; the page's own
// layout stays anchored top-left.
void SettingsPage::placeStrip() {
    if (!m_strip)
        return;
    const QRect place = HeaderStrip::kGeometry;
    m_strip->resize(qMax(place.width(), width() - 2 * place.left()), place.height());
}

void SettingsPage::placeEmblem() {
    if (m_emblem)
        m_emblem->move(width() - m_emblem->width() - 8, height() - m_emblem->height() - 6);
}

} // namespace pages
