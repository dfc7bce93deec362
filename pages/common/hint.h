#pragma once

#include "look.h"

#include <QString>

class QWidget;

namespace pages {

// A hint is shown twice: as the tooltip, and in the status bar while the mouse is over it.
void setHint(QWidget* widget, const QString& hint);

// Marks a widget for one of the looks that the application style gives by role.
void setLook(QWidget* widget, Look look);

} // namespace pages
