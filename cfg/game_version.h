#pragma once

namespace cfg {

// The stock dedicated servers whose reading of a config differs: 1.2 adds cvars, PunkBuster
// lines and two maps; 1.3 reads as 1.2.
enum class GameVersion { V1_0, V1_2, V1_3 };

} // namespace cfg
