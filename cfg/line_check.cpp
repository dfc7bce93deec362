/*
 * Reads one config line in two ways, as the engine splits it into commands and words and as a
 * person sees the row, and records where the two part. Reader holds the engine's reading and
 * gathers findings and sets while it walks the commands in order. Each set has its value rebuilt
 * from the engine's words and judged against the game's limits, but only the line's first command
 * is also compared with the shown text. A set's position in the resulting list is the index that
 * valueOf expects.
 */
#include <algorithm>
#include <cfg/engine_line_reader.h>
#include <cfg/engine_name.h>
#include <cfg/game_value_check.h>
#include <cfg/line_check.h>
#include <optional>

namespace cfg {
namespace {

// Counted without the surrounding quotes.
constexpr int kLongestQuotedValue = 40;

bool isSetKeyword(QStringView word) {
    for (const char16_t* keyword : {u"set", u"seta", u"sets", u"setu"}) {
        if (EngineName::same(word, keyword))
            return true;
    }
    return false;
}

// A command that gives a cvar a value: a keyword, a name, and at least one word of value.
bool isSetCommand(QStringView line, const EngineCommand& command) {
    return command.words.size() >= 3 && isSetKeyword(command.words[0].in(line));
}

// Weaker than isSetCommand: a keyword and a name are enough, so a row that lacks its value is
// still known as a row.
bool isRow(QStringView line, const EngineCommand& command) {
    return command.words.size() >= 2 && isSetKeyword(command.words[0].in(line));
}

// The value as the engine gives it: the words after the name, joined by one space.
QString engineValue(QStringView line, const EngineCommand& command) {
    QString value;
    for (qsizetype i = 2; i < command.words.size(); ++i) {
        if (i > 2)
            value += u' ';
        value += command.words[i].in(line);
    }
    return value;
}

// A value as a sentence quotes it; a long one is cut short.
QString quoted(const QString& value) {
    if (value.size() <= kLongestQuotedValue)
        return u'"' + value + u'"';
    // 39 characters and the ellipsis fill the limit of 40, so a value of 41 characters loses its
    // last two.
    return u'"' + value.left(kLongestQuotedValue - 1) + QStringLiteral("…\"");
}

// The length is at least 1, so a finding on an empty range still has a character to mark.
LineFinding spanning(int start, int end, const QString& sentence) {
    return {start, qMax(end - start, 1), sentence};
}

// The value as a reader of the row sees it: from the quote that opens it to the last quote of
// the line, or, when it opens with no quote, the rest of the line up to a comment.
struct ShownValue {
    // Offsets into the line, with the enclosing quotes left out.
    int start = 0;
    int end = 0;
    // Equal to `end` when a quote closes the value; -1 when the opening quote is the line's last
    // or there is none.
    int closingQuote = -1;
    bool quoted = false;
};

std::optional<ShownValue> shownValue(QStringView line, const EngineWord& name) {
    const int size = int(line.size());
    int start = name.sourceEnd;
    while (start < size && (line[start] == u' ' || line[start] == u'\t'))
        ++start;
    if (start == size)
        return std::nullopt;
    if (line[start] == u'"') {
        // Taking the last quote and not the next one keeps inner quotes in the shown value: "x "y"
        // z" shows x "y" z, and valueDiffers can then point at the quote before y.
        const int last = int(line.lastIndexOf(u'"'));
        if (last > start)
            return ShownValue{start + 1, last, last, true};
        return ShownValue{start + 1, size, -1, true};
    }
    int end = int(line.indexOf(u"//", start));
    if (end < 0)
        end = size;
    // Blanks before a comment do not belong to the value.
    while (end > start && (line[end - 1] == u' ' || line[end - 1] == u'\t'))
        --end;
    return ShownValue{start, end, -1, false};
}

// Why the engine's value differs from the shown one, said where the difference begins.
LineFinding valueDiffers(QStringView line, const EngineCommand& command, const ShownValue& shown,
                         const QString& value) {
    // Both texts go into one arg() call, so a %2 inside the first is not taken for a placeholder.
    const QString sets = QStringLiteral("The game sets %1 to %2 instead")
                             .arg(command.words[1].in(line), quoted(value));
    const int valueEnd = command.words.back().sourceEnd;
    // Looked for before the unquoted case, so b"c" is explained by its quote and not by the advice
    // to add quotes.
    const qsizetype innerQuote = line.mid(shown.start, shown.end - shown.start).indexOf(u'"');
    if (innerQuote >= 0) {
        const int end = shown.closingQuote >= 0 ? shown.closingQuote + 1 : shown.end;
        return spanning(shown.start + int(innerQuote), end,
                        sets + QStringLiteral(": a \" inside a value ends it."));
    }
    // In set a "b" c the closing quote is at 8 and c starts at 10, so the finding covers c alone.
    // With no closing quote no word matches.
    const auto added =
        std::find_if(command.words.cbegin(), command.words.cend(), [&](const EngineWord& word) {
            return shown.closingQuote >= 0 && word.sourceStart > shown.closingQuote;
        });
    if (shown.quoted && added != command.words.cend())
        return spanning(added->sourceStart, valueEnd,
                        sets + QStringLiteral(": it adds the words after the closing quote."));
    // The engine's last word may end past the shown value, so the later of the two ends is marked.
    if (!shown.quoted)
        return spanning(shown.start, qMax(shown.end, valueEnd),
                        sets + QStringLiteral(": put the value in quotes."));
    // Only quoted values get this far, so one character back from the start is the opening quote.
    return spanning(shown.start - 1, shown.closingQuote >= 0 ? shown.closingQuote + 1 : shown.end,
                    sets + u'.');
}

// The findings about a value that the game does not take as written, and whether it takes it.
bool judgeValue(QStringView line, const EngineCommand& command, const QString& value,
                QList<LineFinding>& findings) {
    const EngineWord& name = command.words[1];
    const GameCvar* entry = GameCvarTable::find(name.in(line));
    // The keyword sets makes a cvar server info even when the table has no entry for it.
    const bool serverInfo = EngineName::same(command.words[0].in(line), u"sets") ||
                            (entry && entry->limit == GameLimit::ServerInfo);
    // Both slots can be filled: a cvar with another limit of its own, set with sets, goes through
    // both checks and may get two findings.
    std::optional<GameVerdict> verdicts[2];
    if (serverInfo)
        verdicts[0] = GameValueCheck::checkServerInfo(name.in(line), value);
    if (entry && entry->limit != GameLimit::ServerInfo)
        verdicts[1] = GameValueCheck::check(*entry, value);

    bool takesEffect = true;
    // Word 2 exists because readSet is called only for commands that pass isSetCommand.
    const int valueStart = command.words[2].sourceStart;
    const int valueEnd = command.words.back().sourceEnd;
    for (const std::optional<GameVerdict>& verdict : verdicts) {
        if (!verdict)
            continue;
        // One refusal is enough, and a milder second verdict does not undo it.
        takesEffect = takesEffect && !verdict->keepsOldValue;
        // A part of the value can be pointed at only where the value is one word of the line.
        if (verdict->length >= 0 && command.words.size() == 3) {
            // The verdict counts from the value's first character: with the word's text at 7, a
            // verdict at 2 of length 3 marks 9 up to, but not including, 12.
            const int start = command.words[2].start + verdict->start;
            findings.append(spanning(start, start + verdict->length, verdict->sentence));
        } else {
            findings.append(spanning(valueStart, valueEnd, verdict->sentence));
        }
    }
    return takesEffect;
}

QString cutSentence(const EngineLine& engine) {
    if (engine.tailRunsCommand)
        return QStringLiteral("The game keeps only the first 1,023 bytes of this line and may run "
                              "what follows a later ; as a command of its own.");
    return QStringLiteral("The game keeps only the first 1,023 bytes of this line.");
}

class Reader {
public:
    explicit Reader(QStringView line)
        : m_line(line)
        , m_engine(EngineLineReader::read(line)) {}

    LineReading read() {
        // Later commands are pointed out only on a line that opens as a row; on other lines their
        // sets are still recorded.
        const bool firstIsRow = !m_engine.commands.isEmpty() && isRow(m_line, m_engine.commands[0]);
        for (qsizetype i = 0; i < m_engine.commands.size(); ++i) {
            const EngineCommand& command = m_engine.commands[i];
            if (i > 0 && firstIsRow && !command.words.isEmpty())
                m_reading.findings.append(
                    spanning(command.words[0].sourceStart, command.words.back().sourceEnd,
                             QStringLiteral("The game runs this as a command of its own.")));
            if (i == 0 && firstIsRow && command.words.size() == 2)
                m_reading.findings.append(
                    spanning(command.words[1].sourceStart, command.words[1].sourceEnd,
                             QStringLiteral("The game does not set %1: this row has no value.")
                                 .arg(command.words[1].in(m_line))));
            if (isSetCommand(m_line, command))
                readSet(command, i == 0);
        }
        // A cut that loses no words and has none in its tail is not mentioned.
        if (m_engine.cutAt >= 0 && (m_engine.cutLosesWords || m_engine.tailHoldsWords))
            m_reading.findings.append(
                spanning(m_engine.cutAt, int(m_line.size()), cutSentence(m_engine)));
        // Findings that start at the same character keep the order in which they were added.
        std::stable_sort(
            m_reading.findings.begin(), m_reading.findings.end(),
            [](const LineFinding& a, const LineFinding& b) { return a.start < b.start; });
        // Moves the result out, so read() is good for one call per Reader.
        return std::move(m_reading);
    }

private:
    void readSet(const EngineCommand& command, bool firstCommand) {
        const QString value = engineValue(m_line, command);
        if (firstCommand)
            compareWithShown(command, value);
        const EngineWord& name = command.words[1];
        const bool takesEffect = judgeValue(m_line, command, value, m_reading.findings);
        // The name is copied, so the set does not depend on the line's text staying alive.
        m_reading.sets.append({name.in(m_line).toString(), EngineName::hashOf(name.in(m_line)),
                               name.sourceStart, name.sourceEnd - name.sourceStart, takesEffect});
    }

    void compareWithShown(const EngineCommand& command, const QString& value) {
        const std::optional<ShownValue> shown = shownValue(m_line, command.words[1]);
        if (!shown || m_line.mid(shown->start, shown->end - shown->start) == value)
            return;
        // The cut says it better: the value was cut short.
        if (command.end == m_engine.cutAt && m_engine.cutLosesWords)
            return;
        m_reading.findings.append(valueDiffers(m_line, command, *shown, value));
    }

    // A view: the text must outlive the Reader.
    QStringView m_line;
    EngineLine m_engine;
    LineReading m_reading;
};

} // namespace

LineReading LineCheck::read(QStringView line) {
    return Reader(line).read();
}

// The index counts only commands that give a value: in set a 1; map x; set b 2, index 1 gives 2.
// An index with no such set gives an empty string, which a caller can't tell from an empty value.
QString LineCheck::valueOf(QStringView line, int setIndex) {
    const EngineLine engine = EngineLineReader::read(line);
    int index = 0;
    for (const EngineCommand& command : engine.commands) {
        if (isSetCommand(line, command) && index++ == setIndex)
            return engineValue(line, command);
    }
    return {};
}

LineFinding LineCheck::setAgain(const CvarSet& set, const QString& laterValue) {
    return spanning(set.nameStart, set.nameStart + set.nameLength,
                    QStringLiteral("The game uses %1 instead: a later row sets %2 again.")
                        .arg(quoted(laterValue), set.cvar));
}

} // namespace cfg
