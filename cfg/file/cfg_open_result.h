#pragma once

#include <cfg/file/opened_cfg.h>
#include <optional>
#include <QString>

namespace cfg {

// What opening a file for the Editor gives: the script read from its bytes, or why it was
// refused.
struct CfgOpenResult {
    std::optional<OpenedCfg> cfg;
    QString reason; // when refused: for the user, a sentence without its full stop
};

} // namespace cfg
