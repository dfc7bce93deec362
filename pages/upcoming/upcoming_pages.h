#pragma once

#include "../common/page_info.h"

#include <QList>

namespace pages {

// The pages after Server Info, in tab order.
const QList<PageInfo>& upcomingPageInfos();

} // namespace pages
