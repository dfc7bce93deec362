#pragma once

#include <QString>

namespace app {

// A caption as it shows, without the mark of its access key: "&Weapons" shows as "Weapons", with
// W as its access key; "&&" shows one "&".
QString shownCaption(const QString& caption);

} // namespace app
