#pragma once

namespace app {

// Gives assistive technology the program's own interfaces where Qt 6.4's mislead Orca: one-line
// fields whose text runs hold their characters (LineEditAccessible), tab pages named by their
// tabs in a stack that screen readers pass over (TabPageAccessible), and tab rows that offer only
// the tabs that show (TabBarAccessible), whose events name a tab as the row offers it. Every other
// object keeps Qt's interface. Done once at start-up, before any window is made; a second call
// changes nothing.
void installAccessibleInterfaces();

} // namespace app
