#pragma once

#include <pages/common/page_definition.h>

namespace pages {

// The rotation text and the buttons that add a gametype or a map to its end.
const PageDefinition& mapRotationPage();

} // namespace pages
