#pragma once

#include <QStringList>

class QWidget;

namespace app {

// The value of every setting on the seven pages, in one list that compares equal exactly when
// every value is the same. A page whose controls are not made yet holds its initial values.
class SettingsState {
public:
    // As the controls under `window` hold them now.
    static QStringList of(const QWidget& window);
    // As every page starts.
    static QStringList initial();
};

} // namespace app
