#pragma once

#include <optional>
#include <QList>
#include <QObject>

class QTextBlock;
class QTextDocument;

namespace app {

// The Editor's lines as the saved file has them, and so as the check and its messages count
// them, from 1: every block is a line, and a line separator (Shift+Return) inside a block starts
// one more there. Counted again, after a change of the text, only when asked.
class LineNumbering : public QObject {
    Q_OBJECT

public:
    explicit LineNumbering(QTextDocument* document);

    int lastLine() const;
    // The number of the line that starts with the block.
    int firstLineOf(const QTextBlock& block) const;
    // The line that a position of the text stands on.
    int lineAt(int position) const;
    // Where a line starts, as a position of the text; none outside 1…lastLine().
    std::optional<int> startOf(int line) const;

    // The start and the end (before its break) of the line around a position.
    static std::pair<int, int> lineAround(const QTextDocument& document, int position);

private:
    void takeChange(int from, int removed, int added);
    void countWhenStale() const;

    QTextDocument* m_document;
    // The first line of every block; empty while no block holds a line separator, as then a
    // block's first line follows from its number.
    mutable QList<int> m_firstLines;
    mutable int m_lastLine = 1;
    mutable bool m_stale = true;
};

} // namespace app
