/*
 * Collects what each line reports by itself, then adds a finding for settings that a later line
 * sets again, and flattens it all into one ordered list.
 */
#include <algorithm>
#include <cfg/cfg_check.h>
#include <cfg/later_rows.h>
#include <cfg/line_check.h>

namespace cfg {

QList<CfgFinding> CfgCheck::check(const QStringList& lines) {
    QList<LineReading> readings;
    readings.reserve(lines.size());
    for (const QString& line : lines)
        readings.append(LineCheck::read(line));

    LaterRows laterRows;
    // Goes from the last line up, so that laterRows already knows the lines below the one it is
    // given.
    for (int line = int(lines.size()) - 1; line >= 0; --line) {
        LineReading& reading = readings[line];
        if (const auto setAgain = laterRows.take(line, reading.sets)) {
            const QString laterValue =
                LineCheck::valueOf(lines[setAgain->winner.line], setAgain->winner.setIndex);
            reading.findings.append(
                LineCheck::setAgain(reading.sets[setAgain->setIndex], laterValue));
        }
    }

    QList<CfgFinding> findings;
    for (int line = 0; line < lines.size(); ++line) {
        QList<LineFinding>& ofLine = readings[line].findings;
        // Set-again findings were appended last, so they need sorting in; findings with the same
        // start keep their order.
        std::stable_sort(ofLine.begin(), ofLine.end(),
                         [](const auto& a, const auto& b) { return a.start < b.start; });
        for (const LineFinding& finding : ofLine)
            findings.append({line, finding.start, finding.length, finding.sentence});
    }
    return findings;
}

} // namespace cfg
