#pragma once

class QPainter;
class QRect;

namespace app {

// The small white arrow of a list's drop-down button, centred in `box`, sharp at one and two
// device pixels per pixel.
void drawDropDownArrow(QPainter* painter, const QRect& box);

} // namespace app
