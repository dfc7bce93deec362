#pragma once

#include <QApplication>
#include <QPointer>

namespace app {

// Installs one `Filter` over every event of the application, once: a second call changes
// nothing. The filter lives as long as the application.
template <typename Filter> void installApplicationFilter(QApplication& application) {
    static QPointer<QObject> installed;
    if (installed)
        return;
    installed = new Filter(&application);
    application.installEventFilter(installed);
}

} // namespace app
