/*
 * Reads back what the highlighter stored on a block, and joins the line's own findings with the
 * one for a cvar set again later.
 */
#include <algorithm>
#include <app/line_findings.h>
#include <cfg/line_check.h>
#include <QTextBlock>
#include <QTextDocument>

namespace app {

LineFindings* LineFindings::of(const QTextBlock& block) {
    // The cast is unchecked: blocks of this document must carry no other kind of user data. A
    // block without any gives null.
    return static_cast<LineFindings*>(block.userData());
}

bool LineFindings::isMarked(const QTextBlock& block) {
    const LineFindings* findings = of(block);
    return findings && findings->isMarked();
}

QList<cfg::LineFinding> LineFindings::findingsOf(const QTextBlock& block) {
    const LineFindings* data = of(block);
    if (!data)
        return {};
    QList<cfg::LineFinding> findings = data->reading.findings;
    if (data->setAgainIndex >= 0) {
        // Said only when asked for, since the winning line may move with every edit.
        const QTextBlock winner = block.document()->findBlockByNumber(data->winnerBlock);
        findings.append(
            cfg::LineCheck::setAgain(data->reading.sets.at(data->setAgainIndex),
                                     cfg::LineCheck::valueOf(winner.text(), data->winnerSet)));
        // Puts the appended finding in its place: starts 0, 12 and 4 become 0, 4, 12. At equal
        // starts it stays behind the line's own.
        std::stable_sort(findings.begin(), findings.end(),
                         [](const auto& a, const auto& b) { return a.start < b.start; });
    }
    return findings;
}

QStringList LineFindings::sentencesOf(const QTextBlock& block) {
    QStringList sentences;
    for (const cfg::LineFinding& finding : findingsOf(block))
        sentences.append(finding.sentence);
    return sentences;
}

} // namespace app
