#pragma once

#include <QByteArray>
#include <QList>

namespace cfg {

// The bytes of a config with the places its lines start, so that a byte's offset can be told
// as a line and a column. CR LF, LF and a lone CR each end a line.
class SourceText {
public:
    struct Place {
        int line = 0;   // from 0
        int column = 0; // byte offset in the line, from 0
    };

    explicit SourceText(QByteArray bytes);

    const QByteArray& bytes() const { return m_bytes; }
    int lineCount() const { return int(m_lineStarts.size()); }
    Place placeOf(qsizetype offset) const;
    qsizetype lineStart(int line) const { return m_lineStarts[line]; }
    // One past the last byte of the line, its line end left out.
    qsizetype lineEnd(int line) const;

private:
    QByteArray m_bytes;
    QList<qsizetype> m_lineStarts;
};

} // namespace cfg
