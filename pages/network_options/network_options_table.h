#pragma once

#include <pages/common/page_definition.h>

namespace pages {

// Settings in the order the rows are written, top to bottom.
const PageDefinition& networkOptionsPage();

} // namespace pages
