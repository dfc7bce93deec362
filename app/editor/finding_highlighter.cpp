#include <app/app_colours.h>
#include <app/editor/finding_highlighter.h>
#include <app/editor/line_marks.h>
#include <cfg/reading/config_reader.h>
#include <QScopedValueRollback>
#include <QTextDocument>

namespace app {
namespace {

QTextCharFormat formatOf(MarkKind kind) {
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    if (kind == MarkKind::Error) {
        format.setUnderlineColor(colours::kErrorMark);
        format.setBackground(colours::kErrorLine);
    } else {
        format.setUnderlineColor(colours::kWarningMark);
    }
    return format;
}

MarkKind kindOf(const cfg::Finding& finding) {
    return finding.severity == cfg::Finding::Severity::Error ? MarkKind::Error : MarkKind::Warning;
}

} // namespace

FindingHighlighter::FindingHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document) {
    connect(document, &QTextDocument::contentsChanged, this, &FindingHighlighter::readAgain);
    if (!document->isEmpty())
        readAgain();
}

void FindingHighlighter::highlightBlock(const QString& text) {
    static const QTextCharFormat error = formatOf(MarkKind::Error);
    static const QTextCharFormat warning = formatOf(MarkKind::Warning);
    const auto* data = static_cast<const LineMarks*>(currentBlockUserData());
    if (!data)
        return;
    // A warning first, so that an error over the same characters wins.
    for (MarkKind kind : {MarkKind::Warning, MarkKind::Error}) {
        for (const LineMark& mark : data->marks) {
            if (mark.kind == kind && mark.start < text.size())
                setFormat(mark.start, qMin<int>(mark.end, int(text.size())) - mark.start,
                          kind == MarkKind::Error ? error : warning);
        }
    }
}

// The game reads the file as a whole, so a change anywhere may change the marks of any line:
// the text is read again, and only the lines whose marks changed are drawn again.
void FindingHighlighter::readAgain() {
    if (m_reading)
        return;
    const QScopedValueRollback reading(m_reading, true);
    QTextDocument* text = document();
    // The blocks' texts in one piece: a list of fifty thousand lines would cost as much as the
    // reading.
    const QList<cfg::Finding> findings =
        cfg::ConfigReader::read(text->toRawText(), QChar::ParagraphSeparator,
                                cfg::ConfigReader::Keep::FindingsOnly)
            .findings;

    QList<QTextBlock> changed;
    int marked = 0;
    qsizetype next = 0;
    int number = 0;
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next(), ++number) {
        QList<LineMark> marks;
        for (; next < findings.size() && findings[next].line == number; ++next) {
            const cfg::Finding& finding = findings[next];
            marks.append({kindOf(finding), finding.start, finding.end, finding.sentence});
        }
        if (LineMarks::setFindings(block, marks))
            changed.append(block);
        marked += marks.isEmpty() ? 0 : 1;
    }
    for (const QTextBlock& block : std::as_const(changed))
        rehighlightBlock(block);
    m_markedLines = marked;
    Q_EMIT marksChanged(marked);
}

} // namespace app
