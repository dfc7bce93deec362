#pragma once

#include <QString>

namespace cfg {

// "server" and "server." become "server.cfg"; a name with an extension stays as it is.
QString withDefaultExtension(const QString& path, const QString& extension);

} // namespace cfg
