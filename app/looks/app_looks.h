#pragma once

class QWidget;

namespace app {

// The looks that only the application's own widgets take, beside the pages' looks
// (pages/common/look.h), and from the same table of colours.
enum class AppLook {
    EditorPage,  // the page behind the Editor
    Banner,      // text on the banner
    BannerTitle, // the program's name on the banner
    WindowText,  // text in the system's window-text colour
};

void setLook(QWidget* widget, AppLook look);

} // namespace app
