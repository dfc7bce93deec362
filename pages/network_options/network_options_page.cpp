/*
 * Builds the page from its table, then keeps the form to the left half of the body and highlights
 * one caption.
 */
#include "network_options_page.h"

#include "../common/hint.h"
#include "../common/setting_form.h"
#include "network_options_table.h"

#include <QLabel>

namespace pages {

NetworkOptionsPage::NetworkOptionsPage(QWidget* parent)
    : TablePage(networkOptionsPage(), parent) {
    form()->setGeometry(kBody.x(), kBody.y(), kBody.width() / 2, 226);
    setLook(form()->labelOf("rbConsoleY"), "notice");
}

} // namespace pages
