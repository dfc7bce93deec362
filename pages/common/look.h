#pragma once

namespace pages {

// The looks that the pages' widgets take by role rather than by their kind. Each has its
// colours, font and padding in one table (widget_look.cpp), so that a widget cannot ask for a
// look that has none. The application's own looks stand apart (app/looks/app_looks.h).
enum class Look {
    Strip,      // the header strip of a settings page
    StripWhite, // the header strip of the Editor page
    StripTitle, // the red title on a header strip
    Column,     // a beige box behind a block of settings
    Bar,        // the beige bar between two columns
    Choice,     // the panel behind a choice group
    DoNotAdd,   // the "Do not add" button of a choice group
    BlockTitle, // the beige title strip over a block
    Tip,        // a hint to the user on a page
    Warning,    // a warning on a page
    Notice,     // a caption that asks for care
};

} // namespace pages
