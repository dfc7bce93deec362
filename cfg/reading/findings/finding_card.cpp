/*
 * Builds the card that explains one kind of finding, from the texts of its table row and a fresh
 * reading of its example. The example goes through ConfigReader with default options at each call,
 * so the card shows what the reader really reports.
 */
#include <cfg/reading/config_reader.h>
#include <cfg/reading/findings/finding_card.h>
#include <cfg/reading/findings/finding_kinds.h>
#include <cfg/reading/findings/spoken.h>
#include <QStringList>

namespace cfg {
namespace {

QString severityWord(Finding::Severity severity) {
    return severity == Finding::Severity::Error ? QStringLiteral("error")
                                                : QStringLiteral("warning");
}

QString indented(const QString& text) {
    // Text that ends in a line break splits into an extra empty part, which is dropped so that no
    // line of bare spaces follows.
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        line.prepend(QStringLiteral("    "));
    return lines.join(u'\n') + u'\n';
}

// The example as the check reads it: each finding as --check prints it.
QString whatTheCheckSays(const FindingKindInfo& kind) {
    QString said;
    // The loop keeps the temporary reading alive because `findings` is a direct member of it.
    // Lines and characters count from 0 and are printed from 1.
    for (const Finding& finding : ConfigReader::read(kind.exampleConfig()).findings)
        said += QStringLiteral("%1:%2: %3: %4 [%5]\n")
                    .arg(finding.line + 1)
                    .arg(finding.start + 1)
                    .arg(severityWord(finding.severity()), finding.sentence(), finding.code());
    return said;
}

} // namespace

QString FindingCard::text(const FindingKindInfo& kind) {
    QString card = QStringLiteral("%1 (%2)\n")
                       .arg(QString::fromLatin1(kind.code), severityWord(kind.severity));
    card += QString::fromUtf8(kind.summary) + QStringLiteral("\n\n");
    card += QStringLiteral("Why: %1\n\n").arg(QString::fromUtf8(kind.why));
    // A kind with makeExample has its example described in words, not printed as config text.
    if (kind.makeExample)
        card += QStringLiteral("Example: %1.\n").arg(QString::fromUtf8(kind.example));
    else
        card += QStringLiteral("Example:\n") + indented(Spoken::text(kind.example));
    card += QStringLiteral("What the check says of it:\n") + indented(whatTheCheckSays(kind));
    card += QStringLiteral("\nWhat to do: %1\n").arg(QString::fromUtf8(kind.remedy));
    return card;
}

} // namespace cfg
