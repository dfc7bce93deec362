#pragma once

#include <optional>
#include <QString>

namespace cfg {

// A setting row as the generator writes it (`keyword cvar "value"`), taken apart again: the
// value is everything between the first quote and the last, as the page gave it.
struct WrittenRow {
    QString keyword;
    QString cvar;
    QString value;

    // None for a line of another form: a comment or a blank line.
    static std::optional<WrittenRow> of(const QString& line);
};

} // namespace cfg
