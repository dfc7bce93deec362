#pragma once

#include <functional>

class QAccessibleEvent;

namespace app {

// Hands an event on along the chain.
using PassOn = std::function<void(QAccessibleEvent*)>;
// A step that the program's accessibility events go through on their way to assistive
// technology: it hands the event, or one made in its place, to `passOn`, or holds it back by
// not calling it.
using AccessibilityStep = void (*)(QAccessibleEvent* event, const PassOn& passOn);

// Adds `step` after the steps added before it. The program installs one update handler for all
// its steps, which hands each event on to the handler that stood before it, or to the platform's
// bridge (AT-SPI on Linux) when there was none, since an installed handler would otherwise cut
// the bridge off. A step added a second time, or after the handler, changes nothing.
void addAccessibilityStep(AccessibilityStep step);

} // namespace app
