#pragma once

#include <pages/common/page_definition.h>

namespace pages {

// Settings in the order the rows are written: each contact pair together, Team Speak and
// Location last. A pair is written as `_Admin` alone, or as `_Admin1` and `_Admin2` once its
// second field is filled in.
const PageDefinition& serverInfoPage();

} // namespace pages
