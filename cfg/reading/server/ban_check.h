#pragma once

namespace cfg {

class CvarStore;
class FindingPlacement;

// g_banIPs as the game reads it when a map loads: each address that a space ends, parsed into
// four bytes.
class BanCheck {
public:
    static void run(const CvarStore& cvars, FindingPlacement& place);
};

} // namespace cfg
