#pragma once

#include <QList>
#include <QStringList>

namespace pages {
class SettingsPage;
}

namespace app {

// The value of every setting on the seven pages, in one list that compares equal exactly when
// every value is the same, whether a page's controls are made yet or not.
class SettingsState {
public:
    // As the pages hold them now.
    static QStringList of(const QList<pages::SettingsPage*>& pages);
    // As every page starts.
    static QStringList initial();
};

} // namespace app
