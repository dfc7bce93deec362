#pragma once

// The program's name with its version, which the build gives (project() in the top
// CMakeLists.txt, as TOLVANE_VERSION).
namespace app {

// "Tolvane" and the version: the application's name, and the banner's title.
inline constexpr char kProgramName[] = "Tolvane " TOLVANE_VERSION;
// The title of the main window and the About window.
inline constexpr char kWindowTitle[] = "Call of Duty 2 - Tolvane " TOLVANE_VERSION;

} // namespace app
