#pragma once

#include <QString>

// The lines of a server configuration script that are not setting rows.
namespace cfg {

QString commentLine(const QString& title);

// A blank line holds one space, never nothing: an empty line would not survive some
// editors that servers are configured with.
inline const QString blankLine = QStringLiteral(" ");

} // namespace cfg
