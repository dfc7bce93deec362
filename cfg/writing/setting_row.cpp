/*
 * Builds a row's script text; an empty value still gets its quotes.
 */
#include <cfg/writing/setting_row.h>

namespace cfg {

QString SettingRow::text() const {
    return keyword + u' ' + cvar + u' ' + u'"' + value + u'"';
}

} // namespace cfg
