/*
 * Turns one command of a config into its words in a single pass from left to right. Positions are
 * offsets into the whole text, so a word's place can be used directly to mark the config, while
 * the command's end bounds each read. Word texts share the config's bytes where they can.
 */
#include <cfg/reading/server/engine_limits.h>
#include <cfg/reading/text/command_tokenizer.h>

namespace cfg {
namespace {

class Scan {
public:
    Scan(QByteArrayView text, qsizetype end, HighBytes high)
        : m_data(text.data())
        , m_end(end)
        , m_highIsSpace(high == HighBytes::Whitespace) {}

    bool atEnd(qsizetype i) const { return i >= m_end; }
    char at(qsizetype i) const { return i < m_end ? m_data[i] : '\0'; }
    // Does not check the end, so callers ask atEnd first. Every control byte, NUL included, counts
    // as whitespace.
    bool isSpace(qsizetype i) const {
        const auto byte = static_cast<unsigned char>(m_data[i]);
        return byte <= ' ' || (m_highIsSpace && byte >= 0x80);
    }
    bool startsComment(qsizetype i, char second) const {
        return at(i) == '/' && at(i + 1) == second;
    }

private:
    const char* m_data;
    qsizetype m_end;
    bool m_highIsSpace;
};

// A quoted word from its opening quote; returns the index after it. The text is the bytes of
// the config themselves unless a \" stands in it.
qsizetype quotedWord(const Scan& scan, QByteArrayView text, qsizetype i, CommandWord& word) {
    word.quoted = true;
    const qsizetype begin = ++i;
    bool escaped = false;
    while (!scan.atEnd(i) && scan.at(i) != '"') {
        // A backslash does not escape another one: in \\" the second still takes the quote. The
        // step of 2 cannot pass the end, because at() gives NUL there and not a quote.
        if (scan.at(i) == '\\' && scan.at(i + 1) == '"') {
            escaped = true;
            i += 2;
            continue;
        }
        ++i;
    }
    word.text = QByteArray::fromRawData(text.data() + begin, i - begin);
    // The replacement makes the text a copy of its own, so the config's bytes stay unchanged.
    if (escaped)
        word.text = word.text.replace("\\\"", "\"");
    // An unclosed quote runs to the end of the command and has no closing byte to step over.
    if (!scan.atEnd(i))
        ++i;
    word.end = i;
    // One whitespace byte after the closing quote goes with it.
    if (!scan.atEnd(i) && scan.isSpace(i))
        ++i;
    return i;
}

} // namespace

CommandWords CommandTokenizer::words(QByteArrayView text, qsizetype begin, qsizetype end,
                                     HighBytes high) {
    const Scan scan(text, end, high);
    CommandWords result;
    qsizetype i = begin;
    for (;;) {
        // Tested before looking for another word, so after the last allowed word even a leftover
        // space refuses the command.
        if (result.words.size() == limits::kMostWords) {
            result.words.clear();
            result.tooMany = true;
            return result;
        }
        while (!scan.atEnd(i) && scan.isSpace(i))
            ++i;
        if (scan.atEnd(i) || scan.startsComment(i, '/'))
            return result;
        if (scan.startsComment(i, '*')) {
            qsizetype close = i;
            while (!scan.atEnd(close) && !(scan.at(close) == '*' && scan.at(close + 1) == '/'))
                ++close;
            if (scan.atEnd(close))
                return result;
            i = close + 2;
            continue;
        }
        CommandWord word;
        word.begin = i;
        if (scan.at(i) == '"') {
            i = quotedWord(scan, text, i, word);
            result.words.append(std::move(word));
            if (scan.atEnd(i))
                return result;
            continue;
        }
        // Takes at least one byte, as the checks above ruled out each stop, so the loop always
        // moves on. A quote ends the word: a"b" gives two words.
        while (!scan.atEnd(i) && !scan.isSpace(i) && scan.at(i) != '"' &&
               !scan.startsComment(i, '/') && !scan.startsComment(i, '*'))
            ++i;
        word.text = QByteArray::fromRawData(text.data() + word.begin, i - word.begin);
        word.end = i;
        result.words.append(std::move(word));
        if (scan.atEnd(i))
            return result;
    }
}

} // namespace cfg
