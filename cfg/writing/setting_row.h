#pragma once

#include <QString>

namespace cfg {

// The row that a setting yields, as values: the keyword that sets, the cvar it sets and the
// value it gives. The script holds it as `keyword cvar "value"`.
struct SettingRow {
    QString keyword;
    QString cvar;
    QString value;

    // The value goes in exactly as given, never escaped or trimmed, since the game knows no
    // escapes. A quote inside the value ends it for the game; the Editor marks such rows.
    QString text() const;

    bool operator==(const SettingRow&) const = default;
};

} // namespace cfg
