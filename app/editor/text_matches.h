#pragma once

#include <optional>
#include <QList>
#include <QObject>
#include <QString>

class QTextDocument;

namespace app {

// Where a text stands in the Editor, as the find bar looks for it: one place after another from
// the start, none overlapping the one before, none across the end of a block. Found again,
// after a change of the text, only when asked.
class TextMatches : public QObject {
    Q_OBJECT

public:
    struct Match {
        int start = 0;
        int end = 0; // one past the last character
    };

    explicit TextMatches(QTextDocument* document);

    void setNeedle(const QString& needle, Qt::CaseSensitivity caseSensitivity);
    const QString& needle() const { return m_needle; }

    int count() const;
    Match at(int index) const;
    // The index of the match that covers exactly start…end, if one does.
    std::optional<int> indexOf(int start, int end) const;
    // The first match that starts at or after a position, else the first of all.
    std::optional<int> firstFrom(int position) const;
    // The last match that starts before a position, else the last of all.
    std::optional<int> lastBefore(int position) const;

    // Every match replaced, as one step of undo; the text between them, its line separators
    // and its blocks, stays as it was. Returns how many were replaced.
    int replaceAll(const QString& replacement);

private:
    const QList<int>& starts() const;

    QTextDocument* m_document;
    QString m_needle;
    Qt::CaseSensitivity m_caseSensitivity = Qt::CaseInsensitive;
    mutable QList<int> m_starts;
    mutable bool m_stale = true;
};

} // namespace app
