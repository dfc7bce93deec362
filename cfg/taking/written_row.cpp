/*
 * Splits a written line at its first two spaces.
 */
#include <cfg/taking/written_row.h>

namespace cfg {

std::optional<WrittenRow> WrittenRow::of(const QString& line) {
    const qsizetype afterKeyword = line.indexOf(u' ');
    const qsizetype afterCvar = line.indexOf(u' ', afterKeyword + 1);
    // The three characters after the cvar are a space and two separate quotes, so `set a ""` gives
    // an empty value while `set a "` is refused.
    if (afterKeyword <= 0 || afterCvar <= afterKeyword + 1 || line.size() < afterCvar + 3 ||
        line.at(afterCvar + 1) != u'"' || !line.endsWith(u'"'))
        return std::nullopt;
    return WrittenRow{
        .keyword = line.left(afterKeyword),
        .cvar = line.mid(afterKeyword + 1, afterCvar - afterKeyword - 1),
        .value = line.mid(afterCvar + 2, line.size() - afterCvar - 3),
    };
}

} // namespace cfg
