#pragma once

class QString;
class QWidget;

namespace app {

// Has a screen reader speak `text`, while the keyboard focus stays where it is: the finding F8
// reaches, a command's message, a refusal. The words go out a moment later (SpokenNotice), once
// the window is active and the screen reader has caught up with what the command changed; words
// given while others wait replace them. Said again later, the same words are spoken again.
// Sighted users see nothing of it; show the words where they can read them too (the status bar).
// `anyWidget` may be any widget of the window the words belong to. Empty text says nothing.
//
// Qt 6.4 has no call for this. Orca 43 speaks an object with the notification role the moment
// it shows; it keeps quiet for the alert role, for Qt's Alert event, and for changed names or
// descriptions, which Qt's bridge hands over without their new text.
void announce(QWidget* anyWidget, const QString& text);

} // namespace app
