#pragma once

#include <cfg/reading/findings/finding.h>
#include <QString>

class QTextBlock;

namespace app {

class LineNumbering;

// What a screen reader says of a line's findings: "Line 12, warning: The game plays dm instead
// of …". On a line that sets a password, "(password)" stands in place of the values, so that no
// one near the speakers hears it.
class SpokenFindings {
public:
    static QString of(const QTextBlock& line, const LineNumbering& numbering);
    // What F8 says when there is nowhere to go.
    static QString none();
    // The finding with "(password)" in place of the values it quotes.
    static cfg::Finding withValuesHidden(cfg::Finding finding);
};

} // namespace app
