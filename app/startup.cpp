#include "application_id.h"

#include <app/accessible_interfaces.h>
#include <app/app_appearance.h>
#include <app/focus_event_order.h>
#include <app/masked_field_events.h>
#include <app/program_icon.h>
#include <app/startup.h>
#include <QApplication>

namespace app {

void initApplication(QApplication& application) {
    // The name, not the display name: X11 window managers would add a display name to every
    // window caption.
    QApplication::setApplicationName("Tolvane 2.1");
    QApplication::setApplicationVersion("2.1");
    QApplication::setOrganizationName("Halvery");
    QGuiApplication::setDesktopFileName(QStringLiteral(TOLVANE_APP_ID));
    QApplication::setWindowIcon(programIcon());
    applyAppearance(application);
    // Before any window: a password field made later is covered from its first keystroke, and
    // every field and page is presented to screen readers the program's way from the start.
    maskPasswordFieldEvents();
    tellFocusBeforeCaret();
    installAccessibleInterfaces();
}

bool displayIsReachable() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace app
