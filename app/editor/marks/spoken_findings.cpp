/*
 * Turns the check's findings on a block into one spoken text, a sentence for each, and blanks the
 * quoted values first where the block names a password cvar.
 */
#include <app/editor/line_numbering.h>
#include <app/editor/marks/line_marks.h>
#include <app/editor/marks/spoken_findings.h>
#include <QRegularExpression>
#include <QTextBlock>

namespace app {
namespace {

using namespace Qt::StringLiterals;

// Looks for a whole name anywhere in the text, in any case. An underscore counts as part of a
// word, so "my_g_password" does not match.
bool setsAPassword(const QString& line) {
    static const QRegularExpression password(
        QStringLiteral("\\b(rcon_password|g_password|sv_privatePassword)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return password.match(line).hasMatch();
}

} // namespace

// The values a sentence quotes from the line, or that the cvar held before it.
cfg::Finding SpokenFindings::withValuesHidden(cfg::Finding finding) {
    // Works on the caller's copy, so the finding kept with the mark stays as it was.
    for (cfg::FindingArgument& argument : finding.arguments) {
        if (argument.name == "value"_L1 || argument.name == "old"_L1 ||
            argument.name == "setting"_L1)
            argument.value = QStringLiteral("(password)");
    }
    return finding;
}

QString SpokenFindings::of(const QTextBlock& line, const LineNumbering& numbering) {
    const bool hide = setsAPassword(line.text());
    QStringList said;
    for (const LineMark& mark : LineMarks::marksOf(line)) {
        // Marks that do not come from the check carry no finding; a block with no others gives an
        // empty string.
        if (!mark.finding)
            continue;
        const cfg::Finding finding = hide ? withValuesHidden(*mark.finding) : *mark.finding;
        const bool error = finding.severity() == cfg::Finding::Severity::Error;
        // The last two texts go in with one call, so a "%1" inside a sentence is not taken for a
        // place to fill.
        said.append(QStringLiteral("Line %1, %2: %3")
                        .arg(numbering.lineAt(line.position() + mark.start))
                        .arg(error ? u"error"_s : u"warning"_s, finding.sentence()));
    }
    return said.join(u' ');
}

QString SpokenFindings::none() {
    return QStringLiteral("No findings: the game reads every line as it shows.");
}

} // namespace app
