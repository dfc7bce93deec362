#pragma once

#include <cfg/reading/read_command.h>
#include <pages/taking/line_holding.h>

namespace pages {

class SettingsPage;

// Every page takes the values that an opened config gives its settings, whether its controls
// are made yet or not.
void takeValues(const QList<SettingsPage*>& pages, const QList<cfg::ReadCommand>& commands);

// Which lines of the config the pages hold as they stand now. `lines` are the config's lines,
// on which the commands stand.
LineHolding holdingOf(const QList<SettingsPage*>& pages, const QStringList& lines,
                      const QList<cfg::ReadCommand>& commands);

// Which lines of the config the pages would hold once they took its values; the pages stay as
// they are.
LineHolding holdingOnceTaken(const QList<SettingsPage*>& pages, const QStringList& lines,
                             const QList<cfg::ReadCommand>& commands);

// Both, as opening a config does them.
LineHolding takeConfig(const QList<SettingsPage*>& pages, const QStringList& lines,
                       const QList<cfg::ReadCommand>& commands);

} // namespace pages
