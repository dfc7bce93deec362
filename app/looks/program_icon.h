#pragma once

#include <QIcon>

namespace app {

// The program's icon, shown by every window: the emblem, painted at whatever size and pixel
// ratio is asked, so that it needs no image file, image plugin or SVG module to show.
QIcon programIcon();

} // namespace app
