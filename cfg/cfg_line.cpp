#include <cfg/cfg_line.h>

namespace cfg {

QString rowPrefix(const QString& keyword, const QString& cvar) {
    return keyword + u' ' + cvar + u' ' + u'"';
}

QString settingRow(const QString& prefix, const QString& value) {
    return prefix + value + u'"';
}

QString fixedRow(const QString& keyword, const QString& cvar, const QString& value) {
    return settingRow(rowPrefix(keyword, cvar), value);
}

QString commentLine(const QString& title) {
    return QStringLiteral("//") + title;
}

} // namespace cfg
