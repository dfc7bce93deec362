/*
 * Finds the "//" comments that start with the prefix and turns them into a game version, sets of
 * silenced kinds and a list of troubles. The constructor does all the parsing: it passes each
 * match to read, which picks readGame or codesOf by the word after the prefix. Every view of text
 * travels with the file offset of its first byte, so a trouble can be placed in the file. The
 * later queries only look at what the constructor stored.
 */
#include <cfg/reading/findings/finding_kinds.h>
#include <cfg/reading/findings/spoken.h>
#include <cfg/reading/text/shown_comments.h>
#include <cfg/reading/text/source_text.h>
#include <cfg/reading/text/tolvane_comments.h>

namespace cfg {
namespace {

using namespace Qt::StringLiterals;

const QByteArray kPrefix = "tolvane:";

bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

qsizetype skipBlanks(QByteArrayView text, qsizetype at) {
    while (at < text.size() && isBlank(text[at]))
        ++at;
    return at;
}

qsizetype wordEnd(QByteArrayView text, qsizetype at) {
    while (at < text.size() && !isBlank(text[at]))
        ++at;
    return at;
}

// For each line, the first line from it on that holds text that is neither blank nor a
// comment as a person reads it; the line count where none does.
QList<int> commandLinesFrom(const SourceText& source, const ShownComments& comments) {
    const QList<ShownComments::Comment>& all = comments.all();
    const QByteArray& bytes = source.bytes();
    QList<bool> holds(source.lineCount(), false);
    // Lines and comments both run in file order, so this index only moves forward and the whole
    // file takes one pass.
    qsizetype next = 0;
    for (int line = 0; line < source.lineCount(); ++line) {
        for (qsizetype i = source.lineStart(line); i < source.lineEnd(line); ++i) {
            while (next < all.size() && all[next].end <= i)
                ++next;
            if (next < all.size() && all[next].begin <= i) {
                // Goes to the comment's last byte; the loop's ++i then steps just past it, where a
                // command may follow on the same line.
                i = all[next].end - 1;
                continue;
            }
            if (!isBlank(bytes[i])) {
                holds[line] = true;
                break;
            }
        }
    }
    // The extra last entry lets the loop below read line + 1 on the last line, and answers a
    // caller who asks one past it.
    QList<int> from(source.lineCount() + 1, source.lineCount());
    for (int line = source.lineCount() - 1; line >= 0; --line)
        from[line] = holds[line] ? line : from[line + 1];
    return from;
}

} // namespace

TolvaneComments::TolvaneComments(const SourceText& source, const ShownComments& comments)
    : m_source(source)
    , m_comments(comments) {
    const QByteArrayView text(source.bytes());
    // The comments come in the file's order: their lines are counted on, not looked up.
    int line = 0;
    for (const ShownComments::Comment& comment : comments.all()) {
        // The length is tested before the two bytes are sliced, as a slice must lie within the
        // text. A carried-over line that starts with "//" is still inside a block comment.
        if (comment.hashLine || comment.carriedOver || comment.end - comment.begin < 2 ||
            text.sliced(comment.begin, 2) != "//")
            continue;
        const QByteArrayView body = text.sliced(comment.begin + 2, comment.end - comment.begin - 2);
        const qsizetype at = skipBlanks(body, 0);
        // The cut to the prefix's size keeps first() in range for a short body, which then fails
        // the comparison. A word glued to the prefix passes here and is reported by read.
        if (body.sliced(at)
                .first(qMin(body.size() - at, kPrefix.size()))
                .compare(kPrefix, Qt::CaseInsensitive) != 0)
            continue;
        while (line + 1 < source.lineCount() && source.lineStart(line + 1) <= comment.begin)
            ++line;
        read(body, comment.begin + 2, line);
    }
}

QSet<FindingKind> TolvaneComments::silencedInFile() const {
    QSet<FindingKind> kinds;
    // A kind's enum value is its bit number, here as in silences and codesOf.
    for (int kind = 0; kind < kFindingKindCount; ++kind) {
        if (m_inFile.test(std::size_t(kind)))
            kinds.insert(FindingKind(kind));
    }
    return kinds;
}

bool TolvaneComments::silences(FindingKind kind, int line) const {
    if (m_inFile.test(std::size_t(kind)))
        return true;
    // The list is empty until some comment silences a line, so the size is tested before the
    // index.
    return line < m_onLine.size() && m_onLine[line].test(std::size_t(kind));
}

void TolvaneComments::read(QByteArrayView body, qsizetype begin, int line) {
    const qsizetype prefixAt = skipBlanks(body, 0);
    const qsizetype afterPrefix = prefixAt + kPrefix.size();
    const QByteArrayView whole = body.sliced(prefixAt, wordEnd(body, prefixAt) - prefixAt);
    // "tolvane:ignore" is no comment of ours, nor a bare "tolvane:".
    const qsizetype directiveAt = skipBlanks(body, afterPrefix);
    // The size test must come first, since the next one reads the byte after the prefix. The last
    // one catches a prefix followed by blanks alone.
    if (afterPrefix >= body.size() || !isBlank(body[afterPrefix]) || directiveAt >= body.size()) {
        trouble(begin + prefixAt, begin + prefixAt + whole.size(),
                {FindingKind::TolvaneCommentUnknown, {{"word"_L1, Spoken::quoted(whole)}}});
        return;
    }
    // For the body " tolvane: ignore x" the directive runs from 10 to 16; if the body begins at
    // byte 102 of the file, a trouble with it is placed at 112.
    const qsizetype directiveEnd = wordEnd(body, directiveAt);
    const QByteArrayView directive = body.sliced(directiveAt, directiveEnd - directiveAt);
    const QByteArrayView rest = body.sliced(directiveEnd);
    if (directive.compare("game", Qt::CaseInsensitive) == 0) {
        readGame(rest, begin + directiveEnd, line);
    } else if (directive.compare("ignore", Qt::CaseInsensitive) == 0) {
        const Kinds codes = codesOf(rest, begin + directiveEnd, directive, begin + directiveAt);
        if (codes.any()) {
            const int silenced = commandLineFrom(line + 1);
            // One entry more than there are lines: when no command follows, the codes land at the
            // line count, which is no line's number.
            if (m_onLine.size() <= silenced)
                m_onLine.resize(m_source.lineCount() + 1);
            m_onLine[silenced] |= codes;
        }
    } else if (directive.compare("ignore-file", Qt::CaseInsensitive) == 0) {
        m_inFile |= codesOf(rest, begin + directiveEnd, directive, begin + directiveAt);
    } else {
        trouble(begin + directiveAt, begin + directiveEnd,
                {FindingKind::TolvaneCommentUnknown, {{"word"_L1, Spoken::quoted(directive)}}});
    }
}

void TolvaneComments::readGame(QByteArrayView words, qsizetype begin, int line) {
    const qsizetype at = skipBlanks(words, 0);
    const qsizetype end = wordEnd(words, at);
    const QByteArrayView word = words.sliced(at, end - at);
    const std::optional<GameVersion> version = versionNamed(QString::fromLatin1(word));
    // Text after the version refuses the comment too, so "game 1.2 x" is a trouble and sets
    // nothing.
    if (!version || skipBlanks(words, end) < words.size()) {
        // With no word after "game" the range would be empty; it is made one byte long.
        trouble(begin + at, begin + qMax(end, at + 1),
                {FindingKind::GameVersionUnknown,
                 {{"version"_L1, Spoken::quoted(words.sliced(at).trimmed())}}});
        return;
    }
    // Only a command on an earlier line makes the comment late; one on the same line does not.
    if (commandLineFrom(0) < line) {
        trouble(begin + at, begin + end, {FindingKind::GameCommentLate});
        return;
    }
    // The first usable game comment wins, and later ones are passed over without a trouble.
    if (!m_game)
        m_game = version;
}

TolvaneComments::Kinds TolvaneComments::codesOf(QByteArrayView list, qsizetype begin,
                                                QByteArrayView directive,
                                                qsizetype directiveBegin) {
    Kinds kinds;
    bool namedAny = false;
    qsizetype at = 0;
    while (at < list.size()) {
        // Blanks and commas separate alike, in runs of any length, so "a, ,b" names two codes and
        // no empty one.
        while (at < list.size() && (isBlank(list[at]) || list[at] == ','))
            ++at;
        qsizetype end = at;
        while (end < list.size() && !isBlank(list[end]) && list[end] != ',')
            ++end;
        if (end == at)
            break;
        namedAny = true;
        const QByteArrayView code = list.sliced(at, end - at);
        // An unknown code is reported by itself, and the others in the list still count. It has
        // also set namedAny, so the list is not reported as naming nothing as well.
        if (const FindingKindInfo* kind = FindingKinds::byCode(code))
            kinds.set(std::size_t(kind->kind));
        else
            trouble(begin + at, begin + end,
                    {FindingKind::IgnoreUnknownCode, {{"code"_L1, Spoken::quoted(code)}}});
        at = end;
    }
    if (!namedAny)
        trouble(directiveBegin, directiveBegin + directive.size(),
                {FindingKind::IgnoreNamesNothing, {{"directive"_L1, Spoken::text(directive)}}});
    return kinds;
}

void TolvaneComments::trouble(qsizetype begin, qsizetype end, Verdict verdict) {
    m_troubles.append({begin, end, std::move(verdict)});
}

int TolvaneComments::commandLineFrom(int line) {
    // The built list has at least two entries, so empty can only mean not built yet.
    if (m_commandLineFrom.isEmpty())
        m_commandLineFrom = commandLinesFrom(m_source, m_comments);
    return m_commandLineFrom[qMin<qsizetype>(line, m_commandLineFrom.size() - 1)];
}

QString TolvaneComments::gameComment(GameVersion version) {
    return QStringLiteral("// tolvane: game %1").arg(nameOf(version));
}

QString TolvaneComments::ignoreComment(const QString& code, bool wholeFile) {
    // Both values go in by one arg call, so a "%2" inside the code would not be replaced in turn.
    return QStringLiteral("// tolvane: %1 %2")
        .arg(wholeFile ? QStringLiteral("ignore-file") : QStringLiteral("ignore"), code);
}

// Only the exact spelling matches: "1.20" gives none.
std::optional<GameVersion> TolvaneComments::versionNamed(QStringView word) {
    for (GameVersion version : {GameVersion::V1_0, GameVersion::V1_2, GameVersion::V1_3}) {
        if (word == nameOf(version))
            return version;
    }
    return std::nullopt;
}

QString TolvaneComments::nameOf(GameVersion version) {
    switch (version) {
    case GameVersion::V1_0:
        return QStringLiteral("1.0");
    case GameVersion::V1_2:
        return QStringLiteral("1.2");
    case GameVersion::V1_3:
        break;
    }
    return QStringLiteral("1.3");
}

} // namespace cfg
