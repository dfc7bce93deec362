#pragma once

#include <pages/common/page_definition.h>

namespace pages {

// The limits of the five gametypes, block by block; in the Search and Destroy block the left
// column comes before the right one.
const PageDefinition& gametypesPage();

} // namespace pages
