#include <algorithm>
#include <app/editor/line_numbering.h>
#include <QTextBlock>
#include <QTextDocument>

namespace app {
namespace {

// An insertion longer than this is not looked through for line separators: the text is counted
// again, which costs about as much.
constexpr int kLongestLookedAt = 4096;

} // namespace

LineNumbering::LineNumbering(QTextDocument* document)
    : QObject(document)
    , m_document(document) {
    connect(document, &QTextDocument::contentsChange, this, &LineNumbering::takeChange);
}

// While no block holds a line separator, a change that adds none leaves every block's first line
// its number: a keystroke does not cost a pass over the whole text.
void LineNumbering::takeChange(int from, int, int added) {
    if (m_stale || !m_firstLines.isEmpty() || added > kLongestLookedAt) {
        m_stale = true;
        return;
    }
    for (int at = from; at < from + added; ++at) {
        if (m_document->characterAt(at) == QChar::LineSeparator) {
            m_stale = true;
            return;
        }
    }
}

int LineNumbering::lastLine() const {
    countWhenStale();
    return m_firstLines.isEmpty() ? m_document->blockCount() : m_lastLine;
}

int LineNumbering::firstLineOf(const QTextBlock& block) const {
    countWhenStale();
    const int number = block.blockNumber();
    return m_firstLines.isEmpty() ? number + 1 : m_firstLines.value(number, m_lastLine);
}

int LineNumbering::lineAt(int position) const {
    const QTextBlock block = m_document->findBlock(position);
    const QString text = block.text();
    const int column = std::clamp(position - block.position(), 0, int(text.size()));
    return firstLineOf(block) + int(QStringView(text).left(column).count(QChar::LineSeparator));
}

std::optional<int> LineNumbering::startOf(int line) const {
    if (line < 1 || line > lastLine())
        return std::nullopt;
    if (m_firstLines.isEmpty())
        return m_document->findBlockByNumber(line - 1).position();
    // The last block that starts at or before the line.
    const auto after = std::upper_bound(m_firstLines.cbegin(), m_firstLines.cend(), line);
    const QTextBlock block = m_document->findBlockByNumber(int(after - m_firstLines.cbegin()) - 1);
    const QString text = block.text();
    qsizetype column = 0;
    for (int skipped = firstLineOf(block); skipped < line; ++skipped)
        column = text.indexOf(QChar::LineSeparator, column) + 1;
    return block.position() + int(column);
}

std::pair<int, int> LineNumbering::lineAround(const QTextDocument& document, int position) {
    const QTextBlock block = document.findBlock(position);
    const QString text = block.text();
    const qsizetype column = std::clamp<qsizetype>(position - block.position(), 0, text.size());
    const qsizetype start =
        column == 0 ? 0 : text.lastIndexOf(QChar::LineSeparator, column - 1) + 1;
    qsizetype end = text.indexOf(QChar::LineSeparator, column);
    if (end < 0)
        end = text.size();
    return {block.position() + int(start), block.position() + int(end)};
}

// One pass over the text in one piece: block by block, fifty thousand lines would cost a string
// each.
void LineNumbering::countWhenStale() const {
    if (!m_stale)
        return;
    m_stale = false;
    m_firstLines.clear();
    const QString raw = m_document->toRawText();
    const int separators = int(raw.count(QChar::LineSeparator));
    if (separators == 0)
        return;
    m_lastLine = m_document->blockCount() + separators;
    m_firstLines.reserve(m_document->blockCount());
    int line = 1;
    m_firstLines.append(line);
    for (const QChar c : raw) {
        if (c == QChar::ParagraphSeparator) {
            m_firstLines.append(++line);
        } else if (c == QChar::LineSeparator) {
            ++line;
        }
    }
}

} // namespace app
