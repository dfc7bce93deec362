/*
 * Makes the icon from the emblem's drawing function; QIcon owns the engine.
 */
#include "program_icon.h"

#include "painted_icon_engine.h"

#include <common/emblem.h>

namespace app {

QIcon programIcon() {
    return QIcon(new PaintedIconEngine(&pages::Emblem::draw));
}

} // namespace app
