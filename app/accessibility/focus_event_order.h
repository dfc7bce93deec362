#pragma once

namespace app {

// Orca reads an event's source when it comes to the event, not when the event was sent. A field
// filled while it has no focus (a page made as it first shows, the Editor filled by "Create!")
// sends caret events; if the focus has reached the field by the time Orca reads them, Orca takes
// the caret event for the focus, moves there without a word, and then ignores the focus event:
// the page change is silent. Qt also tells of a field's caret and selection while the field takes
// the focus, before it tells of the focus, and Orca then reads the field twice, the second time
// short.
//
// From this call on, caret and selection events reach assistive technology only from the object
// it was last told has the focus (or from a part of a control that has it, as the text of an
// editable list); the rest are held back. Nothing is lost: told of the focus, a screen reader
// reads the field's caret and selection itself. Every other event passes on. Done once at
// start-up; a second call changes nothing.
void tellFocusBeforeCaret();

} // namespace app
