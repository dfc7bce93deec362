#pragma once

#include <pages/common/page_definition.h>

namespace pages {

// One box per weapon, column by column, top to bottom; the gate decides whether any of their
// rows is written.
const PageDefinition& weaponsPage();

} // namespace pages
