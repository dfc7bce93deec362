#include <algorithm>
#include <cfg/reading/text/shown_comments.h>

namespace cfg {
namespace {

bool isBlank(QByteArrayView text, qsizetype i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    return byte <= ' ' || byte == 0xA0;
}

// "//" or "/*" opens a comment for a reader where it starts a word, or where a blank or the
// line's end follows it ("20// was 24"); inside a word such as "http://host" it is text.
bool opensComment(QByteArrayView text, qsizetype i) {
    const bool startsWord =
        i == 0 || isBlank(text, i - 1) || text[i - 1] == ';' || text[i - 1] == '"';
    return startsWord || i + 2 >= text.size() || isBlank(text, i + 2);
}

} // namespace

ShownComments::ShownComments(QByteArrayView text) {
    const qsizetype size = text.size();
    bool inQuotes = false;
    bool inBlock = false;
    qsizetype blockBegin = 0;
    bool blockCarried = false;
    bool lineStart = true;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            inQuotes = false;
            lineStart = true;
            if (inBlock) {
                m_comments.append({blockBegin, i, blockCarried});
                blockBegin = i + 1;
                blockCarried = true;
            }
            continue;
        }
        if (inBlock) {
            lineStart = false;
            if (c == '*' && i + 1 < size && text[i + 1] == '/') {
                // A word that starts at the "*/" is no word of the comment's text.
                m_comments.append({blockBegin, blockCarried ? i : i + 2, blockCarried});
                inBlock = false;
                ++i;
            }
            continue;
        }
        if (lineStart && !isBlank(text, i)) {
            lineStart = false;
            if (c == '#') {
                qsizetype end = i;
                while (end < size && text[end] != '\n' && text[end] != '\r')
                    ++end;
                m_comments.append({i, end, false, true});
                i = end - 1;
                continue;
            }
        }
        if (c == '"') {
            inQuotes = !inQuotes;
            continue;
        }
        if (inQuotes) {
            if (c == '\\' && i + 1 < size && text[i + 1] == '"')
                ++i;
            continue;
        }
        if (c != '/' || i + 1 >= size || !opensComment(text, i))
            continue;
        if (text[i + 1] == '/') {
            qsizetype end = i;
            while (end < size && text[end] != '\n' && text[end] != '\r')
                ++end;
            m_comments.append({i, end, false});
            i = end - 1;
        } else if (text[i + 1] == '*') {
            // "/*/" is taken as the game takes it, a whole comment, so that what the game reads
            // after it is told of on its own line, and no later line is taken as commented out.
            inBlock = true;
            blockBegin = i;
            blockCarried = false;
        }
    }
    if (inBlock)
        m_comments.append({blockBegin, size, blockCarried});
}

const ShownComments::Comment* ShownComments::at(qsizetype offset) const {
    auto after = std::upper_bound(m_comments.cbegin(), m_comments.cend(), offset,
                                  [](qsizetype o, const Comment& c) { return o < c.begin; });
    if (after == m_comments.cbegin())
        return nullptr;
    const Comment& comment = *(after - 1);
    return offset < comment.end ? &comment : nullptr;
}

const ShownComments::Comment* ShownComments::carriedEndingAt(qsizetype offset) const {
    auto after = std::upper_bound(m_comments.cbegin(), m_comments.cend(), offset,
                                  [](qsizetype o, const Comment& c) { return o < c.begin; });
    if (after == m_comments.cbegin())
        return nullptr;
    const Comment& comment = *(after - 1);
    return comment.carriedOver && comment.end == offset ? &comment : nullptr;
}

qsizetype ShownComments::firstFrom(qsizetype from, qsizetype end) const {
    auto first = std::lower_bound(m_comments.cbegin(), m_comments.cend(), from,
                                  [](const Comment& c, qsizetype o) { return c.begin < o; });
    return first != m_comments.cend() && first->begin < end ? first->begin : end;
}

} // namespace cfg
