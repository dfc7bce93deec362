#include <cfg/engine_line_reader.h>

namespace cfg {
namespace {

// The engine reads bytes as signed characters, so every byte from 0x80 up counts as low as a
// space does. Each character of a line stands for one byte of the saved file.
bool separatesWords(char16_t c) {
    return c <= u' ' || c >= 0x80;
}

// How far a command is followed. The engine scans a cut command to its end again for every
// 1,024 bytes of it; past this much the command is cut all the same, and reading a line of a
// megabyte costs no more than reading its first few windows.
constexpr int kScanWindow = 16 * 1024;

// The index at which the engine ends the command that begins at `from`: a ";" outside quotes
// and outside comments, a line end, or the "/" of a "*/" that closes a comment.
int commandBreak(QStringView line, int from, bool& inStarComment) {
    int quotes = 0;
    bool inSlashComment = false;
    const int size = int(qMin<qsizetype>(line.size(), qsizetype(from) + kScanWindow));
    for (int i = from; i < size; ++i) {
        const QChar c = line[i];
        if (c == u'"')
            ++quotes;
        if (quotes % 2 == 0) {
            if (i + 1 < size) {
                const QChar next = line[i + 1];
                if (!inStarComment && c == u'/' && next == u'/')
                    inSlashComment = true;
                else if (!inSlashComment && c == u'/' && next == u'*')
                    inStarComment = true;
                else if (inStarComment && c == u'*' && next == u'/') {
                    inStarComment = false;
                    return i + 1;
                }
            }
            if (!inSlashComment && !inStarComment && c == u';')
                return i;
        }
        if (!inStarComment && (c == u'\n' || c == u'\r'))
            return i;
    }
    return size;
}

// Calls `take` with each word of the command `line[start, end)` until it returns false. A NUL
// ends the command, as it ends a C string.
template <typename Take> void forEachWord(QStringView line, int start, int end, Take take) {
    const auto at = [&](int i) -> char16_t { return i < end ? line[i].unicode() : u'\0'; };
    int i = start;
    for (;;) {
        for (;;) {
            while (at(i) != u'\0' && separatesWords(at(i)))
                ++i;
            if (at(i) == u'\0' || (at(i) == u'/' && at(i + 1) == u'/'))
                return;
            if (at(i) != u'/' || at(i + 1) != u'*')
                break;
            while (at(i) != u'\0' && (at(i) != u'*' || at(i + 1) != u'/'))
                ++i;
            if (at(i) == u'\0')
                return;
            i += 2;
        }
        EngineWord word;
        word.sourceStart = i;
        if (at(i) == u'"') {
            word.quoted = true;
            word.start = ++i;
            while (at(i) != u'\0' && at(i) != u'"')
                ++i;
            word.length = i - word.start;
            word.sourceEnd = at(i) == u'"' ? i + 1 : i;
            if (!take(word) || at(i) == u'\0')
                return;
            ++i;
            continue;
        }
        word.start = i;
        while (at(i) != u'\0' && !separatesWords(at(i)) && at(i) != u'"' &&
               !(at(i) == u'/' && (at(i + 1) == u'/' || at(i + 1) == u'*')))
            ++i;
        word.length = i - word.start;
        word.sourceEnd = i;
        if (!take(word) || at(i) == u'\0')
            return;
    }
}

bool holdsWords(QStringView line, int start, int end) {
    bool found = false;
    forEachWord(line, start, end, [&](const EngineWord&) {
        found = true;
        return false;
    });
    return found;
}

// Whether the command as the engine takes it has other words than the command as written.
bool losesWords(QStringView line, const EngineCommand& kept, int writtenEnd) {
    qsizetype index = 0;
    bool differs = false;
    forEachWord(line, kept.start, writtenEnd, [&](const EngineWord& word) {
        differs = index == kept.words.size() || word.in(line) != kept.words[index].in(line);
        ++index;
        return !differs;
    });
    return differs || index != kept.words.size();
}

// What happens to the text after a cut: the engine reads on from the byte after the cut, with
// no open quote, and may cut again.
void readTail(QStringView line, int from, bool inStarComment, EngineLine& result) {
    const int size = int(line.size());
    const int followed = int(qMin<qsizetype>(size, qsizetype(from) + kScanWindow));
    bool afterSemicolon = false;
    int start = from;
    while (start < followed) {
        const int breakAt = commandBreak(line, start, inStarComment);
        const bool cut = breakAt - start > EngineLineReader::kMaxCommandBytes;
        const int end = cut ? start + EngineLineReader::kMaxCommandBytes : breakAt;
        if (holdsWords(line, start, end)) {
            result.tailHoldsWords = true;
            result.tailRunsCommand = result.tailRunsCommand || afterSemicolon;
        }
        afterSemicolon = !cut && breakAt < size && line[breakAt] == u';';
        start = end + 1;
    }
    if (start < size && holdsWords(line, start, size))
        result.tailHoldsWords = true;
}

} // namespace

QVarLengthArray<EngineWord, 4> EngineLineReader::words(QStringView line, int start, int end) {
    QVarLengthArray<EngineWord, 4> words;
    forEachWord(line, start, end, [&](const EngineWord& word) {
        words.append(word);
        return true;
    });
    return words;
}

EngineLine EngineLineReader::read(QStringView line) {
    EngineLine result;
    bool inStarComment = false;
    const int size = int(line.size());
    for (int start = 0; start < size;) {
        const int breakAt = commandBreak(line, start, inStarComment);
        if (breakAt - start <= kMaxCommandBytes) {
            result.commands.append({start, breakAt, words(line, start, breakAt)});
            start = breakAt + 1;
            continue;
        }
        result.cutAt = start + kMaxCommandBytes;
        result.commands.append({start, result.cutAt, words(line, start, result.cutAt)});
        result.cutLosesWords = losesWords(line, result.commands.back(), breakAt);
        // The byte at the cut itself is dropped.
        readTail(line, result.cutAt + 1, inStarComment, result);
        break;
    }
    return result;
}

} // namespace cfg
