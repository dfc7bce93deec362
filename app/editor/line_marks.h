#pragma once

#include <cfg/reading/finding.h>
#include <optional>
#include <QList>
#include <QString>
#include <QTextBlockUserData>

class QTextBlock;

namespace app {

// What a mark of the Editor stands for. The check's findings are the stops of F8; other kinds
// of mark may join them without being stops.
enum class MarkKind {
    Error,   // the server stops, or runs none of the file
    Warning, // the game reads something else than the line shows
    NotHeld, // no page holds the line: "Create!" would not write it again
};

inline bool isCheckFinding(MarkKind kind) {
    return kind == MarkKind::Error || kind == MarkKind::Warning;
}

struct LineMark {
    MarkKind kind = MarkKind::Warning;
    int start = 0;
    int end = 0; // one past the last character
    QString sentence;
    // The same mark at further places of the line, said once.
    QList<cfg::LineSpan> repeats;

    bool operator==(const LineMark&) const = default;
};

// The marks of one line of the Editor, kept with the line's block so that they move with it.
class LineMarks : public QTextBlockUserData {
public:
    QList<LineMark> marks;

    static LineMarks* of(const QTextBlock& block);
    static QList<LineMark> marksOf(const QTextBlock& block);
    // Replaces the check's findings of a block, leaving other kinds of mark; true when they
    // changed.
    static bool setFindings(QTextBlock& block, const QList<LineMark>& findings);

    // Marks the whole line as one that no page holds, saying why.
    static void setNotHeld(QTextBlock& block, const QString& reason);
    static bool isNotHeld(const QTextBlock& block);

    // A line with a finding of the check: counted, and a stop of F8.
    static bool hasFinding(const QTextBlock& block);
    static bool hasMark(const QTextBlock& block) { return !marksOf(block).isEmpty(); }
    static std::optional<MarkKind> strongestFinding(const QTextBlock& block);
    // The sentences of the line's findings in the order of the line, then those of its other
    // marks.
    static QStringList sentencesOf(const QTextBlock& block);
};

} // namespace app
