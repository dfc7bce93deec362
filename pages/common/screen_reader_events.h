#pragma once

class QObject;
class QString;
class QWidget;
class QVariant;

namespace pages {

// Qt tells screen readers of what the user does to the focused control, and of a new status-bar
// message; a command that changes another control has to tell them itself, or they never hear
// of it.
void tellValueChanged(QObject* object, const QVariant& value);

// What a command did, for the window to show in its status bar and have a screen reader say:
// posted as the status tip that no control carries.
void tellWindow(QWidget* from, const QString& message);

} // namespace pages
