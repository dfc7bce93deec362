/*
 * A TablePage that brings its own table, so callers pass only a parent.
 */
#pragma once

#include "../common/table_page.h"

namespace pages {

class NetworkOptionsPage : public TablePage {
public:
    explicit NetworkOptionsPage(QWidget* parent);
};

} // namespace pages
