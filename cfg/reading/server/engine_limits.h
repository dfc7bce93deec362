#pragma once

#include <QtGlobal>

// The sizes that the game's engine and scripts hold a config to, in bytes unless told.
namespace cfg::limits {

// The command buffer, less the "map_rotate" queued after the file and the line end added to it.
constexpr qsizetype kLargestFile = 65'524;
// A command is cut after this many bytes, and the byte after them is lost.
constexpr qsizetype kLongestCommand = 4095;
// A command of more words runs not at all.
constexpr int kMostWords = 512;
// The engine measures the words it joins into a value, and stops past this.
constexpr qsizetype kLongestJoinedValue = 4093;
// The log line of a set, "      dvar set NAME VALUE\n", holds at most 1,023 bytes: the name and
// the value together may take this many.
constexpr qsizetype kLongestLoggedSet = 1006;
// map_rotate copies the rotation into sv_mapRotationCurrent through the same log line.
constexpr qsizetype kLongestRotation = 985;
// An existing cvar keeps this much of a value, and the game shows no longer value.
constexpr qsizetype kLongestShownValue = 1023;
// The server info string.
constexpr qsizetype kServerInfoSize = 1024;
// Of a map or gametype name, the game loads the first this many bytes.
constexpr qsizetype kLongestLoadedName = 63;

} // namespace cfg::limits
