#pragma once

#include <pages/common/page_definition.h>

namespace pages {

// Settings in the order the rows are written: the left column, then the right.
const PageDefinition& gameOptionsPage();

} // namespace pages
