/*
 * Builds the page from its table and puts a tip label under the form.
 */
#include "server_info_page.h"

#include "../common/hint.h"
#include "../common/setting_form.h"
#include "server_info_table.h"

#include <QLabel>

namespace pages {

ServerInfoPage::ServerInfoPage(QWidget* parent)
    : TablePage(serverInfoPage(), parent) {
    form()->setGeometry(kBody.x(), kBody.y(), kBody.width(), 206);
    auto* tip = new QLabel(
        "Tip: If you leave text boxes empty, the cvar will not be added to the cfg...", this);
    setLook(tip, "tip");
    setHint(tip, "Tip...");
    tip->setContentsMargins(6, 3, 6, 3);
    // The margins are set first so that the size includes them.
    tip->adjustSize();
    // The form is 206 high, which leaves a gap of 10.
    tip->move(kBody.x(), kBody.y() + 216);
}

} // namespace pages
