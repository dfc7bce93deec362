#pragma once

#include <QByteArrayView>
#include <QList>

namespace cfg {

// The comments of a config as a person reads them: "//" to the end of the line and "/* */",
// also over several lines, wherever they stand outside quotes at the start of a word, and a
// line that starts with "#". The game
// sees other comments; where the two differ, a line does something else than it shows.
class ShownComments {
public:
    struct Comment {
        qsizetype begin = 0;
        qsizetype end = 0; // the line end, or after the "*/"
        // The comment began on an earlier line: a "/*" that the person reads as still open.
        bool carriedOver = false;
        // A line that starts with "#", a comment in other languages' configs.
        bool hashLine = false;
    };

    explicit ShownComments(QByteArrayView text);

    // The comment that holds the byte at `offset`, if any.
    const Comment* at(qsizetype offset) const;
    // The comment over several lines whose text ends just before `offset`, at its "*/".
    const Comment* carriedEndingAt(qsizetype offset) const;
    // Where the first comment at or after `from` begins, or `end` if none begins before it.
    qsizetype firstFrom(qsizetype from, qsizetype end) const;
    // Every comment, by where it begins.
    const QList<Comment>& all() const { return m_comments; }

private:
    QList<Comment> m_comments; // by where they begin
};

} // namespace cfg
