/*
 * A TablePage that brings its own table, so callers pass only a parent.
 */
#pragma once

#include "../common/table_page.h"

namespace pages {

class ServerInfoPage : public TablePage {
public:
    explicit ServerInfoPage(QWidget* parent);
};

} // namespace pages
