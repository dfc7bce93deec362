#pragma once

#include <pages/common/look.h>
#include <QPalette>

class QWidget;

namespace pages {

// Gives a widget a look: its background, text colour, font and padding. The widget carries the
// look's name as its "look" property.
void setLook(QWidget* widget, Look look);

// One colour of a widget's own palette, which its children take too.
void setPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

} // namespace pages
