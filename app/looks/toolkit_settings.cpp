#include <app/looks/toolkit_settings.h>
#include <QSettings>

namespace app {

void keepNoToolkitSettings() {
    // A folder of the program's resources: no file there can be written, nor a folder made, so
    // Qt gives up before touching the disk, and finds nothing to read.
    const QString nowhere = QStringLiteral(":/no-settings");
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, nowhere);
        QSettings::setPath(format, QSettings::SystemScope, nowhere);
    }
}

} // namespace app
