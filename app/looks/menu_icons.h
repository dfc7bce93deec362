#pragma once

#include <QIcon>

namespace app {

// The small pictures of the menu items, painted at whatever size and pixel ratio the menu
// asks for, so that they stay crisp on any screen.
struct MenuIcons {
    static QIcon open();
    static QIcon save();
    static QIcon exit();
    static QIcon forum();
    static QIcon home();
    static QIcon about();
};

} // namespace app
