#pragma once

#include <pages/common/page_definition.h>
#include <QList>

namespace pages {

// The seven settings pages in tab order, which is also the order of their sections.
const QList<const PageDefinition*>& pageDefinitions();

} // namespace pages
