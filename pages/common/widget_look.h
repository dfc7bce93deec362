#pragma once

#include <optional>
#include <pages/common/look.h>
#include <QColor>
#include <QMargins>
#include <QPalette>

class QWidget;

namespace pages {

// What a look gives a widget. Set straight on the widget rather than through a style sheet: a
// style sheet would be matched against every widget of every page while the window is built.
struct LookRule {
    const char* name; // the widget's "look" property
    std::optional<QColor> background = {};
    std::optional<QColor> text = {};
    bool bold = false;
    int pixelSize = 0;
    QMargins padding = {};
};

// Gives a widget the look of a rule; the looks of pages and of the application both go through
// this.
void applyLook(QWidget* widget, const LookRule& rule);

// Gives a widget a look: its background, text colour, font and padding. The widget carries the
// look's name as its "look" property.
void setLook(QWidget* widget, Look look);

// One colour of a widget's own palette, which its children take too.
void setPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

} // namespace pages
