#pragma once

#include <QSyntaxHighlighter>

namespace app {

// Checks each line of a document as it changes and underlines what the game will read
// otherwise than it shows; after every change it also marks the rows that a later row
// overrides, and tells how many lines are marked. The text itself is never changed.
class FindingHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    explicit FindingHighlighter(QTextDocument* document);

    int markedLines() const { return m_markedLines; }

Q_SIGNALS:
    void marksChanged(int markedLines);

protected:
    void highlightBlock(const QString& text) override;

private:
    void markRowsSetAgain();
    void underline(int start, int length);

    int m_markedLines = 0;
    bool m_marking = false;
};

} // namespace app
