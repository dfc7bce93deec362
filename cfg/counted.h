#pragma once

#include <QString>

namespace cfg {

// A count and the word for that many of a thing, as messages say it: "1 line", "2,048 lines".
inline QString counted(qsizetype count, QStringView one, QStringView many) {
    return QStringLiteral("%L1 %2").arg(count).arg(count == 1 ? one : many);
}

} // namespace cfg
