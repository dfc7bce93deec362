#pragma once

#include <app/startup.h>
#include <QAccessible>
#include <QApplication>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QtGui/private/qguiapplication_p.h>

// Tests that hear what a screen reader hears start the application behind `handler`, as the
// platform's bridge stands behind the program's own handler.
namespace listening {

inline QPlatformAccessibility* platformBridge() {
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
}

// Headless, Qt passes its events on only when told that an assistive technology listens, as the
// platform would tell it. The handler is installed before the application starts, so that the
// program's own handler passes the events on to it; it stays to the end, so there is nothing to
// put back.
inline void listenBeforeTheProgram(QAccessible::UpdateHandler handler) {
    platformBridge()->setActive(true);
    QAccessible::installUpdateHandler(handler);
    app::initApplication(*qApp);
}

inline void stopListening() {
    platformBridge()->setActive(false);
}

} // namespace listening
