/*
 * Notes in one pass where each line starts, then answers offset and line queries from that sorted
 * list.
 */
#include <algorithm>
#include <cfg/reading/text/source_text.h>

namespace cfg {

SourceText::SourceText(QByteArray bytes)
    : m_bytes(std::move(bytes)) {
    // Even empty bytes have one line, and a final line break opens an empty last one.
    m_lineStarts.append(0);
    const qsizetype size = m_bytes.size();
    const char* data = m_bytes.constData();
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] == '\r') {
            if (i + 1 < size && data[i + 1] == '\n')
                ++i;
            m_lineStarts.append(i + 1);
        } else if (data[i] == '\n') {
            m_lineStarts.append(i + 1);
        }
    }
}

SourceText::Place SourceText::placeOf(qsizetype offset) const {
    const auto after = std::upper_bound(m_lineStarts.cbegin(), m_lineStarts.cend(), offset);
    const int line = int(after - m_lineStarts.cbegin()) - 1;
    return {line, int(offset - m_lineStarts[line])};
}

qsizetype SourceText::lineEnd(int line) const {
    qsizetype end = line + 1 < m_lineStarts.size() ? m_lineStarts[line + 1] : m_bytes.size();
    while (end > m_lineStarts[line] && (m_bytes[end - 1] == '\n' || m_bytes[end - 1] == '\r'))
        --end;
    return end;
}

} // namespace cfg
