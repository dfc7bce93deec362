#pragma once

#include <QString>

namespace cfg {
class CvarCard;
}

namespace app {

// A cvar's card as the window shows it: in the Editor's tooltip and reference panel, in a page
// field's What's This, and in the words a screen reader speaks.
class CardText {
public:
    // "sv_maxRate (game 1.3)", as the command line heads a card.
    static QString heading(const cfg::CvarCard& card);
    // The heading and the card's lines, for reading aloud and for the reference panel.
    static QString plain(const cfg::CvarCard& card);
    // The same as rich text, the heading and each line's label in bold, for tooltips.
    static QString rich(const cfg::CvarCard& card);
    // `text` shown as it is within rich text, its line breaks kept.
    static QString richLines(const QString& text);
};

} // namespace app
