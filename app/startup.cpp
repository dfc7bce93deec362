#include "application_id.h"

#include <app/accessibility/accessible_interfaces.h>
#include <app/accessibility/focus_event_order.h>
#include <app/accessibility/masked_field_events.h>
#include <app/keyboard/context_menu_key.h>
#include <app/keyboard/return_presses_buttons.h>
#include <app/looks/app_appearance.h>
#include <app/looks/program_icon.h>
#include <app/main_window.h>
#include <app/program_name.h>
#include <app/startup.h>
#include <QApplication>
#include <QTimer>

namespace app {

void initApplication(QApplication& application) {
    // The name, not the display name: X11 window managers would add a display name to every
    // window caption.
    QApplication::setApplicationName(kProgramName);
    QApplication::setApplicationVersion(TOLVANE_VERSION);
    QApplication::setOrganizationName("Halvery");
    QGuiApplication::setDesktopFileName(QStringLiteral(TOLVANE_APP_ID));
    QApplication::setWindowIcon(programIcon());
    applyAppearance(application);
    // Before any window: a password field made later is covered from its first keystroke, and
    // every field and page is presented to screen readers the program's way from the start.
    maskPasswordFieldEvents();
    tellFocusBeforeCaret();
    installAccessibleInterfaces();
    pressFocusedButtonsWithReturn(application);
    openContextMenusWithShiftF10(application);
}

std::unique_ptr<MainWindow> startMainWindow(const QString& fileToOpen, cfg::GameVersion game) {
    auto window = std::make_unique<MainWindow>(pages::PageBuilding::WhenFirstShown);
    window->startWithGame(game);
    window->show();
    if (!fileToOpen.isEmpty()) {
        QTimer::singleShot(0, window.get(),
                           [opening = window.get(), fileToOpen] { opening->openFile(fileToOpen); });
    }
    return window;
}

bool displayIsReachable() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace app
