#include "server_options_page.h"

#include "../common/hint.h"
#include "../common/setting_form.h"
#include "server_options_table.h"

#include <QLabel>

namespace pages {

ServerOptionsPage::ServerOptionsPage(QWidget* parent)
    : TablePage(serverOptionsPage(), parent) {
    form()->setGeometry(kBody.x(), kBody.y(), kBody.width(), 270);
    // The game keeps these passwords in plain text in the CFG and in its own memory; the
    // admin should know before choosing them.
    auto* warning = new QLabel("  PASSWORD  FIELDS  ARE NOT  PROTECTED!!  ", this);
    setLook(warning, "warning");
    setHint(warning, "Tip...");
    warning->setContentsMargins(4, 3, 4, 3);
    warning->adjustSize();
    warning->move(kBody.x(), kBody.y() + 278);
}

} // namespace pages
