/*
 * Turns a verdict and a place into one finding appended to the caller's list. A name, a value or a
 * part of a value is first traced through origin.ran to the words of the command that set the
 * cvar, and so to byte offsets. onText then makes line and columns of them.
 */
#include <cfg/reading/findings/finding_placement.h>
#include <cfg/reading/text/source_text.h>

namespace cfg {

void FindingPlacement::onText(qsizetype begin, qsizetype end, Verdict verdict) {
    const SourceText::Place place = m_source.placeOf(begin);
    const qsizetype lineEnd = m_source.lineEnd(place.line) - m_source.lineStart(place.line);
    const int last = int(qMin<qsizetype>(place.column + (end - begin), qMax(lineEnd, 1)));
    Finding finding;
    finding.kind = verdict.kind;
    finding.arguments = std::move(verdict.arguments);
    finding.line = place.line;
    finding.start = place.column;
    finding.end = qMax(last, place.column + 1);
    m_findings.append(std::move(finding));
}

void FindingPlacement::onName(const CvarOrigin& origin, Verdict verdict) {
    const CommandWord& name = m_ran[origin.ran].words.words[origin.firstValueWord - 1];
    onText(name.begin, name.end, std::move(verdict));
}

void FindingPlacement::onValue(const CvarOrigin& origin, Verdict verdict) {
    const auto& words = m_ran[origin.ran].words.words;
    // A set without value words is marked on its last word instead.
    const qsizetype begin = words[qMin<qsizetype>(origin.firstValueWord, words.size() - 1)].begin;
    onText(begin, words.back().end, std::move(verdict));
}

void FindingPlacement::onValuePart(const CvarOrigin& origin, qsizetype begin, qsizetype end,
                                   Verdict verdict) {
    // Maps the last byte and adds one, since the end itself may already fall in the next word.
    onText(valueOffset(origin, begin), valueOffset(origin, end - 1) + 1, std::move(verdict));
}

// Counts the value as its words joined by single spaces, whatever the spacing in the text: with
// the words a and bc, offset 2 is the b. Offsets past the end stay with the last word.
qsizetype FindingPlacement::valueOffset(const CvarOrigin& origin, qsizetype offset) const {
    const auto& words = m_ran[origin.ran].words.words;
    qsizetype position = 0;
    for (qsizetype i = origin.firstValueWord; i < words.size(); ++i) {
        const CommandWord& word = words[i];
        if (offset < position + word.text.size() || i + 1 == words.size())
            return qMin(word.begin + (word.quoted ? 1 : 0) + (offset - position),
                        qMax(word.end - 1, word.begin));
        position += word.text.size() + 1;
    }
    return words.back().end;
}

} // namespace cfg
