#include <cfg/reading/text/shown_comments.h>
#include <cfg/reading/text/shown_value.h>

namespace cfg {
namespace {

bool isBlank(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0xA0;
}

QByteArrayView trimmed(QByteArrayView value) {
    while (!value.isEmpty() && isBlank(value.front()))
        value = value.sliced(1);
    while (!value.isEmpty() && isBlank(value.back()))
        value.chop(1);
    return value;
}

// The value a person reads in the text after a cvar's name: the text up to a comment, without
// the quotes around it.
bool showsValue(QByteArrayView rest, QByteArrayView value) {
    rest = trimmed(rest);
    if (!rest.startsWith('"'))
        return rest == value;
    QByteArrayView inner = rest.sliced(1);
    if (inner.endsWith('"') && !inner.endsWith("\\\""))
        inner.chop(1);
    if (!inner.contains("\\\""))
        return inner == value;
    return inner.toByteArray().replace("\\\"", "\"") == value;
}

// Where a person reads the end of a command that starts at `from`: at a ";" outside quotes, in
// which \" is a quote of the text, or at the line's end.
qsizetype shownCommandEnd(QByteArrayView text, qsizetype from) {
    bool inQuotes = false;
    for (qsizetype i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r' || (c == ';' && !inQuotes))
            return i;
        if (c == '"')
            inQuotes = !inQuotes;
        else if (inQuotes && c == '\\' && i + 1 < text.size() && text[i + 1] == '"')
            ++i;
    }
    return text.size();
}

// "x\" closes nothing for the game, which sets x" and reads on.
bool endsInEscapedQuote(QByteArrayView written, QByteArrayView value) {
    return written.size() >= 3 && written.startsWith('"') && written.endsWith("\\\"") &&
           value.endsWith('"');
}

struct Reason {
    FindingKind kind;
    bool readsPastComment = false; // the game reads words the person takes as a comment
};

// Why the value the game sets is not the one the line shows.
Reason reasonFor(QByteArrayView text, const RanCommand& command, int nameWord,
                 QByteArrayView written, qsizetype shownEnd, qsizetype commentAt) {
    const auto& words = command.words.words;
    if (shownEnd > command.span.end)
        return {FindingKind::SemicolonInQuotes};
    const bool readsPastComment = commentAt < command.span.end && words.back().begin >= commentAt;
    if (readsPastComment && text.sliced(commentAt).startsWith("/*/"))
        return {FindingKind::SlashStarSlash, true};
    if (readsPastComment && text.sliced(commentAt).startsWith("/*"))
        return {FindingKind::WordsAfterComment, true};
    if (written.contains("//"))
        return {FindingKind::SlashesInWord};
    if (written.contains("/*"))
        return {FindingKind::CommentInWord};
    for (qsizetype i = nameWord + 2; i < words.size(); ++i) {
        if (words[i].begin == words[i - 1].end)
            return {FindingKind::QuoteSplitsWord};
    }
    for (qsizetype i = nameWord + 1; i < words.size() && words.size() > nameWord + 2; ++i) {
        if (words[i].quoted && words[i].text.isEmpty())
            return {FindingKind::EmptyWord};
    }
    if (written.contains('"'))
        return {FindingKind::QuoteEndsValue};
    return {FindingKind::WordsJoined};
}

} // namespace

std::optional<ShownValueDifference> ShownValue::compare(QByteArrayView text,
                                                        const ShownComments& comments,
                                                        const RanCommand& command, int nameWord,
                                                        const QByteArray& value) {
    const CommandWord& name = command.words.words[nameWord];
    const qsizetype shownEnd = qMax(command.span.end, shownCommandEnd(text, name.end));
    const qsizetype commentAt = comments.firstFrom(name.end, shownEnd);
    const QByteArrayView rest = text.sliced(name.end, commentAt - name.end);
    if (showsValue(rest, value) && !endsInEscapedQuote(trimmed(rest), value))
        return std::nullopt;
    const QByteArrayView written = trimmed(rest);
    // A person reads "C:\games\" as a path in quotes; the game reads on past the last quote.
    const Reason reason = endsInEscapedQuote(written, value)
                              ? Reason{FindingKind::EscapedQuoteEndsValue}
                              : reasonFor(text, command, nameWord, written, shownEnd, commentAt);
    const qsizetype begin = name.end + (written.data() - rest.data());
    qsizetype end = begin + written.size();
    if (reason.readsPastComment)
        end = qMax(end, command.span.end);
    return ShownValueDifference{reason.kind, begin, qMax(end, begin + 1), shownEnd};
}

} // namespace cfg
