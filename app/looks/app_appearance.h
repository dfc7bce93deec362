#pragma once

class QApplication;

namespace app {

// The looks of every control kind, set once for the whole application: style, palettes and
// font.
void applyAppearance(QApplication& app);

} // namespace app
