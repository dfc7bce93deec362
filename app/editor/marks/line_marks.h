#pragma once

#include <app/editor/marks/mark_kinds.h>
#include <cfg/reading/findings/finding.h>
#include <optional>
#include <QList>
#include <QString>
#include <QTextBlockUserData>

class QTextBlock;

namespace app {

struct LineMark {
    MarkKind kind = MarkKind::Warning;
    int start = 0;
    int end = 0; // one past the last character
    QString sentence;
    // The same mark at further places of the line, said once.
    QList<cfg::LineSpan> repeats;
    // The check's finding that the mark shows; none for other kinds of mark.
    std::optional<cfg::Finding> finding = {};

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
    // The kind of the line's strongest mark, which gives its sign in the margin.
    static std::optional<MarkKind> strongest(const QTextBlock& block);
    // The sentences of the line's marks, in the order of their kinds' places in the tooltip,
    // and of the line within a kind.
    static QStringList sentencesOf(const QTextBlock& block);
};

} // namespace app
