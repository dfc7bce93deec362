#pragma once

#include <cfg/file/cfg_decoding.h>
#include <QString>

namespace cfg {

// Reads a script from a file for the Editor. A refusal names the file and the reason, and
// nothing larger than the game would run is read at all.
class CfgFileReader {
public:
    // The game runs no script over 64 KiB; this leaves room for comments and old lines.
    static constexpr qint64 kMaxBytes = 1024 * 1024;

    static CfgOpenResult read(const QString& path);

private:
    static CfgOpenResult refused(const QString& path, const QString& reason);
};

} // namespace cfg
