#pragma once

#include "../common/page_info.h"

#include <QList>

namespace pages {

// The pages after Network Options, in tab order.
const QList<PageInfo>& upcomingPageInfos();

} // namespace pages
