/*
 * Makes a comment line, adding no space before the title.
 */
#include <cfg/cfg_line.h>

namespace cfg {

QString commentLine(const QString& title) {
    return QStringLiteral("//") + title;
}

} // namespace cfg
