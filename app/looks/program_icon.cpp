/*
 * Wraps the emblem's drawing function in an engine that the returned QIcon owns.
 */
#include <app/looks/painted_icon_engine.h>
#include <app/looks/program_icon.h>
#include <pages/common/emblem.h>

namespace app {

QIcon programIcon() {
    return QIcon(new PaintedIconEngine(&pages::Emblem::draw));
}

} // namespace app
