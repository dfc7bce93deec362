#pragma once

class QObject;
class QVariant;

namespace pages {

// Qt tells screen readers of what the user does to the focused control, and of a new status-bar
// message; a command that changes another control has to tell them itself, or they never hear
// of it.
void tellValueChanged(QObject* object, const QVariant& value);

} // namespace pages
