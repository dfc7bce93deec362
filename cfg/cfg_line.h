#pragma once

#include <QString>

// The grammar of one line of a server configuration script.
namespace cfg {

// `keyword cvar "` : everything of a setting row that comes before its value.
QString rowPrefix(const QString& keyword, const QString& cvar);

// A setting row: the value goes in exactly as given, never escaped or trimmed, since the game
// knows no escapes. A quote inside the value ends it for the game; the Editor marks such rows.
QString settingRow(const QString& prefix, const QString& value);

// A row whose whole text is fixed, such as `set sv_pure "1"`.
QString fixedRow(const QString& keyword, const QString& cvar, const QString& value);

QString commentLine(const QString& title);

// A blank line holds one space, never nothing: an empty line would not survive some
// editors that servers are configured with.
inline const QString blankLine = QStringLiteral(" ");

} // namespace cfg
