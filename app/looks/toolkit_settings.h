#pragma once

namespace app {

// Qt's file dialog keeps its state (the last folder, a history, its view) in a settings file of
// the toolkit's own: it reads the file when it is made, and so opens in the folder of an
// earlier run and lists it, and writes the file when it is destroyed. The program keeps
// nothing between runs, so the toolkit's settings files are sent where nothing can be read or
// written. (Where they are not files, as in the Windows registry, Qt gives no such choice.)
// Call it before the first file dialog is made.
void keepNoToolkitSettings();

} // namespace app
