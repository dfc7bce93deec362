#pragma once

namespace app {

// Qt tells assistive technology of each edit in a masked field with the characters typed,
// pasted or deleted, so that a screen reader speaks the password and any program listening on
// the accessibility bus reads it. From this call on, those events carry one mask character for
// each character instead: the count and the positions stay, the characters do not. Every other
// event passes on untouched, to the update handler that stood before, or to the platform's
// bridge when there was none. Done once at start-up; a second call changes nothing.
void maskPasswordFieldEvents();

} // namespace app
