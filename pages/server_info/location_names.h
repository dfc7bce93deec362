#pragma once

#include <QStringList>

namespace pages {

// The places offered by the Location list.
const QStringList& locationNames();

} // namespace pages
