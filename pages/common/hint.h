#pragma once

#include <pages/common/description.h>
#include <QString>

class QWidget;

namespace pages {

// A hint is shown twice: as the tooltip, and in the status bar while the mouse is over it.
// Screen readers read it as the control's description.
void setHint(QWidget* widget, const QString& hint);

// Gives `widget` the description that screen readers read after its name, composed of
// `description`'s parts. A control's hint set before stays its tooltip and status tip.
void describe(QWidget* widget, const Description& description);

// What a screen reader calls a control: its caption without the colon, after the name of its
// block or group where the same caption stands more than once on a page ("Deathmatch: Map
// Score Limit", "Allow Voting: Yes").
QString spokenName(const QString& context, const QString& caption);

} // namespace pages
