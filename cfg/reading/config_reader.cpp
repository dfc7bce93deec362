#include <algorithm>
#include <cfg/reading/config_reader.h>
#include <cfg/reading/server/engine_limits.h>
#include <cfg/reading/server/server_run.h>
#include <cfg/reading/text/shown_comments.h>
#include <cfg/reading/text/source_text.h>
#include <cfg/reading/text/tolvane_comments.h>
#include <cfg/windows1252.h>
#include <QHash>

namespace cfg {
namespace {

using namespace Qt::StringLiterals;

bool holdsHighBytes(QByteArrayView text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

QString keyOf(const Finding& finding) {
    QString key = QStringLiteral("%1 %2 %3 %4")
                      .arg(finding.line)
                      .arg(finding.start)
                      .arg(finding.end)
                      .arg(int(finding.kind));
    for (const FindingArgument& argument : finding.arguments)
        key += u'\x1f' + argument.value;
    return key;
}

// Where it is not settled how the engine takes the bytes from 0x80 up, a finding stands only
// when both readings give it.
QList<Finding> inBoth(const QList<Finding>& first, const QList<Finding>& second) {
    QHash<QString, int> inSecond;
    for (const Finding& finding : second)
        ++inSecond[keyOf(finding)];
    QList<Finding> both;
    for (const Finding& finding : first) {
        int& count = inSecond[keyOf(finding)];
        if (count > 0) {
            --count;
            both.append(finding);
        }
    }
    return both;
}

// A character the encoding has no byte for is written as the program writes it, a "?".
char byteOf(QChar c) {
    return c.unicode() < 0x80 ? char(c.unicode()) : Windows1252::byteOf(c.unicode()).value_or('?');
}

// A finding from the byte at `offset` to the end of its line.
Finding toLineEnd(const SourceText& source, qsizetype offset, Verdict verdict) {
    const SourceText::Place place = source.placeOf(offset);
    const qsizetype lineLength = source.lineEnd(place.line) - source.lineStart(place.line);
    Finding finding;
    finding.kind = verdict.kind;
    finding.arguments = std::move(verdict.arguments);
    finding.line = place.line;
    finding.start = place.column;
    finding.end = int(qMax<qsizetype>(lineLength, place.column + 1));
    return finding;
}

// A finding on the bytes from `begin` to `end`, kept within the line where they begin.
Finding onText(const SourceText& source, qsizetype begin, qsizetype end, const Verdict& verdict) {
    Finding finding = toLineEnd(source, begin, verdict);
    finding.end = qMin(finding.end, int(finding.start + qMax<qsizetype>(end - begin, 1)));
    return finding;
}

// What the file's own comments silence, or the reader asked to, goes apart from what is told.
void setSilencedApart(ConfigReading& reading, const TolvaneComments& comments,
                      const QSet<FindingKind>& silenced) {
    QList<Finding> told;
    told.reserve(reading.findings.size());
    for (Finding& finding : reading.findings) {
        const bool quiet =
            silenced.contains(finding.kind) || comments.silences(finding.kind, finding.line);
        (quiet ? reading.silenced : told).append(std::move(finding));
    }
    reading.findings = std::move(told);
}

// The same finding at several places of one line is said once, with the others as its
// repeats; the first place stands.
QList<Finding> sayOnce(const QList<Finding>& findings) {
    QList<Finding> said;
    said.reserve(findings.size());
    qsizetype lineBegin = 0;
    for (const Finding& finding : findings) {
        if (said.isEmpty() || said.back().line != finding.line)
            lineBegin = said.size();
        const auto same = std::find_if(said.begin() + lineBegin, said.end(), [&](const Finding& f) {
            return f.kind == finding.kind && f.arguments == finding.arguments;
        });
        if (same == said.end())
            said.append(finding);
        else
            same->repeats.append({finding.start, finding.end});
    }
    return said;
}

} // namespace

ConfigReading ConfigReader::read(const QByteArray& bytes, const Options& options,
                                 SizeFinding sizeFinding) {
    const SourceText source(bytes);
    const qsizetype nul = bytes.indexOf('\0');
    const QByteArrayView text = QByteArrayView(bytes).first(nul < 0 ? bytes.size() : nul);
    const ShownComments comments(text);
    const TolvaneComments ownComments(source, comments);

    ConfigReading reading;
    reading.gameFromComment = ownComments.game().has_value();
    reading.silencedInFile = ownComments.silencedInFile();
    reading.game = ownComments.game().value_or(options.game);
    const bool keepCommands = options.keep == Keep::CommandsAndFindings;
    // The game runs none of a file too large for it, so nothing else in it is told of; the
    // commands are still listed for those who show what the file holds.
    const bool tooLarge = text.size() > limits::kLargestFile;
    if (!tooLarge || keepCommands) {
        ServerRun run(source, comments, HighBytes::Whitespace, reading.game, keepCommands);
        run.run(text);
        reading.commands = run.takeCommands();
        if (!tooLarge)
            reading.findings = run.takeFindings();
    }
    if (!tooLarge && holdsHighBytes(text)) {
        ServerRun asLetters(source, comments, HighBytes::Letters, reading.game, false);
        asLetters.run(text);
        reading.findings = inBoth(reading.findings, asLetters.takeFindings());
    }
    for (const TolvaneComments::Trouble& trouble : ownComments.troubles())
        reading.findings.append(onText(source, trouble.begin, trouble.end, trouble.verdict));
    if (nul >= 0)
        reading.findings.append(toLineEnd(source, nul, {FindingKind::NulByte}));
    if (tooLarge) {
        const qsizetype at = sizeFinding == SizeFinding::OnFirstLine ? 0 : limits::kLargestFile;
        Finding finding =
            toLineEnd(source, at,
                      {FindingKind::FileTooLarge,
                       {{"size"_L1, QStringLiteral("%L1").arg(text.size())},
                        {"limit"_L1, QStringLiteral("%L1").arg(limits::kLargestFile)}}});
        if (sizeFinding == SizeFinding::OnFirstLine)
            finding.start = 0;
        reading.findings.append(finding);
    }
    std::stable_sort(reading.findings.begin(), reading.findings.end(),
                     [](const Finding& a, const Finding& b) {
                         return a.line != b.line ? a.line < b.line : a.start < b.start;
                     });
    reading.findings = sayOnce(reading.findings);
    setSilencedApart(reading, ownComments, options.silenced);
    return reading;
}

ConfigReading ConfigReader::read(QStringView text, QChar lineEnd, const Options& options) {
    QByteArray bytes(text.size() + text.count(lineEnd), Qt::Uninitialized);
    char* out = bytes.data();
    for (QChar c : text) {
        if (c == lineEnd) {
            *out++ = '\r';
            *out++ = '\n';
        } else {
            *out++ = byteOf(c);
        }
    }
    return read(bytes, options, SizeFinding::WhereTheLimitFalls);
}

ConfigReading ConfigReader::read(const QStringList& lines, const Options& options) {
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    QByteArray bytes(qMax<qsizetype>(size - 2, 0), Qt::Uninitialized);
    char* out = bytes.data();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            *out++ = '\r';
            *out++ = '\n';
        }
        for (QChar c : lines[i])
            *out++ = byteOf(c);
    }
    return read(bytes, options, SizeFinding::WhereTheLimitFalls);
}

} // namespace cfg
