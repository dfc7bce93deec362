#pragma once

#include <cfg/reading/findings/finding.h>

namespace cfg {

// What a finding says, before it is placed on a line.
struct Verdict {
    FindingKind kind;
    FindingArguments arguments = {};
};

} // namespace cfg
