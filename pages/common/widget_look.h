#pragma once

#include <pages/common/look.h>
#include <QString>

class QWidget;

namespace pages {

// The name of a look, which the widget also carries as its "look" property.
QString lookName(Look look);

// Gives a widget a look: its background, text colour, font and padding.
void setLook(QWidget* widget, Look look);

} // namespace pages
