#pragma once

#include <cfg/line_reading.h>
#include <QStringList>
#include <QTextBlockUserData>

class QTextBlock;

namespace app {

// What the check found in one line of the Editor, kept with the line's block.
class LineFindings : public QTextBlockUserData {
public:
    cfg::LineReading reading;
    // The set of this line whose cvar a later line sets again, and where the winning set is.
    int setAgainIndex = -1;
    int winnerBlock = -1;
    int winnerSet = -1;

    static LineFindings* of(const QTextBlock& block);
    static bool isMarked(const QTextBlock& block);
    // Every finding of the line with its sentence, in the order of the line.
    static QList<cfg::LineFinding> findingsOf(const QTextBlock& block);
    static QStringList sentencesOf(const QTextBlock& block);

    bool isMarked() const { return !reading.findings.isEmpty() || setAgainIndex >= 0; }
};

} // namespace app
