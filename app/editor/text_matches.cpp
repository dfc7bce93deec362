#include <algorithm>
#include <app/editor/text_matches.h>
#include <QTextCursor>
#include <QTextDocument>

namespace app {

TextMatches::TextMatches(QTextDocument* document)
    : QObject(document)
    , m_document(document) {
    connect(document, &QTextDocument::contentsChange, this, [this] { m_stale = true; });
}

void TextMatches::setNeedle(const QString& needle, Qt::CaseSensitivity caseSensitivity) {
    if (needle == m_needle && caseSensitivity == m_caseSensitivity)
        return;
    m_needle = needle;
    m_caseSensitivity = caseSensitivity;
    m_stale = true;
}

int TextMatches::count() const {
    return int(starts().size());
}

TextMatches::Match TextMatches::at(int index) const {
    const int start = starts().at(index);
    return {start, start + int(m_needle.size())};
}

std::optional<int> TextMatches::indexOf(int start, int end) const {
    if (end - start != m_needle.size())
        return std::nullopt;
    const QList<int>& all = starts();
    const auto found = std::lower_bound(all.cbegin(), all.cend(), start);
    if (found == all.cend() || *found != start)
        return std::nullopt;
    return int(found - all.cbegin());
}

std::optional<int> TextMatches::firstFrom(int position) const {
    const QList<int>& all = starts();
    if (all.isEmpty())
        return std::nullopt;
    const auto found = std::lower_bound(all.cbegin(), all.cend(), position);
    return found == all.cend() ? 0 : int(found - all.cbegin());
}

std::optional<int> TextMatches::lastBefore(int position) const {
    const QList<int>& all = starts();
    if (all.isEmpty())
        return std::nullopt;
    const auto found = std::lower_bound(all.cbegin(), all.cend(), position);
    return found == all.cbegin() ? int(all.size()) - 1 : int(found - all.cbegin()) - 1;
}

// One edit for each run of matches within a block, from the last run to the first, so that each
// edit leaves the places of the runs before it where they were found. A block broken with
// Shift+Return thousands of times is one piece for the text document, and an edit in it costs
// as much as the piece: thousands of edits there took seconds.
int TextMatches::replaceAll(const QString& replacement) {
    const QList<int> all = starts();
    if (all.isEmpty())
        return 0;
    const QString raw = m_document->toRawText();
    const int length = int(m_needle.size());
    QTextCursor cursor(m_document);
    cursor.beginEditBlock();
    for (qsizetype last = all.size() - 1; last >= 0;) {
        qsizetype first = last;
        while (first > 0 && !QStringView(raw)
                                 .mid(all[first - 1] + length, all[first] - all[first - 1] - length)
                                 .contains(QChar::ParagraphSeparator))
            --first;
        QString run;
        for (qsizetype i = first; i <= last; ++i) {
            run += replacement;
            if (i < last)
                run += QStringView(raw).mid(all[i] + length, all[i + 1] - all[i] - length);
        }
        cursor.setPosition(all[first]);
        cursor.setPosition(all[last] + length, QTextCursor::KeepAnchor);
        cursor.insertText(run);
        last = first - 1;
    }
    cursor.endEditBlock();
    return int(all.size());
}

// The blocks' texts in one piece, whose positions are the document's: a block's end is a
// paragraph separator there, which a needle holding one would find across two lines.
const QList<int>& TextMatches::starts() const {
    if (!m_stale)
        return m_starts;
    m_stale = false;
    m_starts.clear();
    if (m_needle.isEmpty() || m_needle.contains(QChar::ParagraphSeparator))
        return m_starts;
    const QString raw = m_document->toRawText();
    for (qsizetype at = raw.indexOf(m_needle, 0, m_caseSensitivity); at >= 0;
         at = raw.indexOf(m_needle, at + m_needle.size(), m_caseSensitivity))
        m_starts.append(int(at));
    return m_starts;
}

} // namespace app
