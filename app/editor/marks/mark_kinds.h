#pragma once

#include <QColor>
#include <QList>
#include <QTextCharFormat>

namespace app {

// What a mark of the Editor stands for.
enum class MarkKind {
    Error,   // the check: the server stops, or runs none of the file
    Warning, // the check: the game reads something else than the line shows
    NotHeld, // no page holds the line: "Create!" would not write it again
};

// The sign a mark puts in the margin beside its line.
enum class MarginSign { Disc, Triangle, Bar };

// How one kind of mark looks and behaves, declared once: the highlighter, the margin, the
// count, F8 and the tooltip read it, so a new kind of mark is one row.
struct MarkKindInfo {
    MarkKind kind;
    // Of the marks of a line, the strongest gives the margin's sign, and its underline is drawn
    // over the others'.
    int strength;
    QColor colour;
    QTextCharFormat::UnderlineStyle underline;
    QColor ground; // behind the marked characters; invalid for none
    MarginSign sign;
    // A mark of the check: counted, a stop of F8, and said before the others.
    bool isCheckFinding;
    // Where the mark's sentence stands in the line's tooltip: the lower, the earlier.
    int tooltipPlace;

    QTextCharFormat format() const;
};

class MarkKinds {
public:
    static const MarkKindInfo& of(MarkKind kind);
    // From the quietest to the strongest.
    static const QList<MarkKindInfo>& byStrength();
};

} // namespace app
