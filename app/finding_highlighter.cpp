/*
 * Underlines findings in two passes that share the LineFindings kept on the text blocks.
 * highlightBlock() reads one line by itself and stores its reading; after a change,
 * markRowsSetAgain() walks the stored readings to find cvars that a later line sets again. Blocks
 * whose result differs go back through highlightBlock(), which draws that underline from the
 * stored index. The second pass therefore needs the first to have run.
 */
#include <app/finding_highlighter.h>
#include <app/line_findings.h>
#include <cfg/later_rows.h>
#include <cfg/line_check.h>
#include <QScopedValueRollback>
#include <QTextDocument>

namespace app {
namespace {

QTextCharFormat markFormat() {
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    format.setUnderlineColor(QColor(0xE0, 0x1B, 0x1B));
    return format;
}

} // namespace

FindingHighlighter::FindingHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document) {
    connect(document, &QTextDocument::contentsChanged, this, &FindingHighlighter::markRowsSetAgain);
    // Text already present is read now, so markedLines() is right once the constructor returns.
    // rehighlight() must come first, because it creates the readings that the second pass walks.
    if (!document->isEmpty()) {
        rehighlight();
        markRowsSetAgain();
    }
}

void FindingHighlighter::highlightBlock(const QString& text) {
    cfg::LineReading reading = cfg::LineCheck::read(text);
    auto* data = static_cast<LineFindings*>(currentBlockUserData());
    // A line without findings keeps its data if it sets a cvar, since the walk over later rows
    // needs it. Setting null below deletes the old data, which the block owns.
    if (reading.findings.isEmpty() && reading.sets.isEmpty()) {
        if (data)
            setCurrentBlockUserData(nullptr);
        return;
    }
    if (!data) {
        data = new LineFindings;
        setCurrentBlockUserData(data);
    }
    data->reading = std::move(reading);
    for (const cfg::LineFinding& finding : std::as_const(data->reading.findings))
        underline(finding.start, finding.length);
    // The index dates from before this edit: if it was 1 and one set is left, it would point past
    // the list.
    if (data->setAgainIndex >= data->reading.sets.size())
        data->setAgainIndex = -1;
    if (data->setAgainIndex >= 0) {
        const cfg::CvarSet& set = data->reading.sets.at(data->setAgainIndex);
        underline(set.nameStart, set.nameLength);
    }
}

void FindingHighlighter::underline(int start, int length) {
    static const QTextCharFormat format = markFormat();
    setFormat(start, length, format);
}

// Rows set again are found from the last line up, over the whole text, after each change:
// a change anywhere can make an earlier row lose or win.
void FindingHighlighter::markRowsSetAgain() {
    // Keeps a contentsChanged raised during this pass from starting another one inside it.
    if (m_marking)
        return;
    const QScopedValueRollback marking(m_marking, true);
    QList<QTextBlock> changed;
    int marked = 0;
    {
        cfg::LaterRows laterRows;
        int number = document()->blockCount() - 1;
        for (QTextBlock block = document()->lastBlock(); block.isValid();
             block = block.previous(), --number) {
            LineFindings* data = LineFindings::of(block);
            if (!data)
                continue;
            const auto setAgain = laterRows.take(number, data->reading.sets);
            const int index = setAgain ? setAgain->setIndex : -1;
            data->winnerBlock = setAgain ? setAgain->winner.line : -1;
            data->winnerSet = setAgain ? setAgain->winner.setIndex : -1;
            // The underline depends on this index alone. If the winner just moves from block 5 to
            // 6, the new place is stored above and nothing is redrawn.
            if (index != data->setAgainIndex) {
                data->setAgainIndex = index;
                changed.append(block);
            }
            marked += data->isMarked() ? 1 : 0;
        }
    }
    // Done after the walk, because highlightBlock() replaces the readings that the walk goes
    // through.
    for (const QTextBlock& block : std::as_const(changed))
        rehighlightBlock(block);
    m_markedLines = marked;
    // Sent even when the number is the same, as the hints must refresh when a sentence changes.
    Q_EMIT marksChanged(marked);
}

} // namespace app
