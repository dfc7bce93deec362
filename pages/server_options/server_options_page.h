/*
 * Shows the server options table with a password warning below it.
 */
#pragma once

#include "../common/table_page.h"

namespace pages {

class ServerOptionsPage : public TablePage {
public:
    explicit ServerOptionsPage(QWidget* parent);
};

} // namespace pages
