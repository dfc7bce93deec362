#include <algorithm>
#include <app/editor/marks/line_marks.h>
#include <app/editor/marks/mark_highlighter.h>
#include <cfg/reading/config_reader.h>
#include <QScopedValueRollback>
#include <QTextDocument>

namespace app {
namespace {

// Where a line of the saved file starts in the Editor.
struct BlockPlace {
    int block = 0;
    int column = 0;
};

// A line separator (Shift+Return) stays inside its block, but Save writes it as a line break:
// it becomes one for the reading, and each line of the file is told where it starts. None are
// told when the text holds no line separator.
QList<BlockPlace> takeLineSeparators(QString& raw) {
    if (!raw.contains(QChar::LineSeparator))
        return {};
    QList<BlockPlace> places{{0, 0}};
    int block = 0;
    int column = 0;
    for (QChar& c : raw) {
        if (c == QChar::ParagraphSeparator) {
            ++block;
            column = 0;
            places.append({block, column});
            continue;
        }
        ++column;
        if (c == QChar::LineSeparator) {
            c = QChar::ParagraphSeparator;
            places.append({block, column});
        }
    }
    return places;
}

MarkKind kindOf(const cfg::Finding& finding) {
    return finding.severity() == cfg::Finding::Severity::Error ? MarkKind::Error
                                                               : MarkKind::Warning;
}

// As compilers say it, the code last: an admin can look it up.
QString saidWithCode(const cfg::Finding& finding) {
    return finding.sentence() + QStringLiteral(" [%1]").arg(finding.code());
}

} // namespace

MarkHighlighter::MarkHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document) {
    connect(document, &QTextDocument::contentsChanged, this, &MarkHighlighter::readAgain);
    if (!document->isEmpty())
        readAgain();
}

void MarkHighlighter::highlightBlock(const QString& text) {
    const auto* data = static_cast<const LineMarks*>(currentBlockUserData());
    if (!data)
        return;
    // The quietest first, so that a stronger mark over the same characters wins.
    for (const MarkKindInfo& kind : MarkKinds::byStrength()) {
        const QTextCharFormat format = kind.format();
        for (const LineMark& mark : data->marks) {
            if (mark.kind != kind.kind)
                continue;
            for (const cfg::LineSpan& span :
                 QList<cfg::LineSpan>{{mark.start, mark.end}} + mark.repeats) {
                if (span.start < text.size())
                    setFormat(span.start, qMin<int>(span.end, int(text.size())) - span.start,
                              format);
            }
        }
    }
}

// The game reads the file as a whole, so a change anywhere may change the marks of any line:
// the text is read again, and only the lines whose marks changed are drawn again.
void MarkHighlighter::readAgain() {
    if (m_reading)
        return;
    const QScopedValueRollback busy(m_reading, true);
    QTextDocument* text = document();
    // The blocks' texts in one piece: a list of fifty thousand lines would cost as much as the
    // reading.
    QString raw = text->toRawText();
    const QList<BlockPlace> places = takeLineSeparators(raw);
    cfg::ConfigReading reading =
        cfg::ConfigReader::read(raw, QChar::ParagraphSeparator,
                                {.game = m_game, .keep = cfg::ConfigReader::Keep::FindingsOnly});
    QList<cfg::Finding>& findings = reading.findings;
    for (cfg::Finding& finding : findings) {
        if (!places.isEmpty()) {
            const BlockPlace place = places[finding.line];
            finding.line = place.block;
            finding.start += place.column;
            finding.end += place.column;
            for (cfg::LineSpan& repeat : finding.repeats) {
                repeat.start += place.column;
                repeat.end += place.column;
            }
        }
    }

    QList<QTextBlock> changed;
    int marked = 0;
    int stopping = 0;
    qsizetype next = 0;
    int number = 0;
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next(), ++number) {
        QList<LineMark> marks;
        for (; next < findings.size() && findings[next].line == number; ++next) {
            const cfg::Finding& finding = findings[next];
            marks.append({kindOf(finding), finding.start, finding.end, saidWithCode(finding),
                          finding.repeats, finding});
        }
        if (LineMarks::setFindings(block, marks))
            changed.append(block);
        marked += marks.isEmpty() ? 0 : 1;
        stopping += std::any_of(marks.cbegin(), marks.cend(),
                                [](const LineMark& mark) { return mark.kind == MarkKind::Error; })
                        ? 1
                        : 0;
    }
    for (const QTextBlock& block : std::as_const(changed))
        rehighlightBlock(block);
    m_markedLines = marked;
    m_stoppingLines = stopping;
    m_gameRead = reading.game;
    Q_EMIT marksChanged(marked, stopping);
    Q_EMIT gameReadAs(reading.game, reading.gameFromComment);
}

void MarkHighlighter::setGame(cfg::GameVersion game) {
    if (game == m_game)
        return;
    m_game = game;
    readAgain();
}

void MarkHighlighter::markNotHeld(const QMap<int, QString>& reasons) {
    // Drawing a mark changes no text: the game's reading stays as it is.
    const QScopedValueRollback reading(m_reading, true);
    QTextBlock block = document()->begin();
    int number = 0;
    for (auto reason = reasons.cbegin(); reason != reasons.cend(); ++reason) {
        for (; block.isValid() && number < reason.key(); ++number)
            block = block.next();
        if (!block.isValid())
            break;
        LineMarks::setNotHeld(block, reason.value());
    }
    // One pass over the text tells the layout once; a pass a line would tell it each time.
    if (!reasons.isEmpty())
        rehighlight();
    Q_EMIT marksChanged(m_markedLines, m_stoppingLines);
}

int MarkHighlighter::linesNotHeld() const {
    int lines = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines += LineMarks::isNotHeld(block) ? 1 : 0;
    return lines;
}

} // namespace app
