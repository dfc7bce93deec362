#pragma once

#include <QStringList>

// The rows of a public server's config, with a comment and a blank line, that the benchmarks
// repeat to make long texts.
inline QStringList sampleServerRows() {
    return {
        QStringLiteral("// Server name and info"),
        QStringLiteral("set sv_hostname \"^1Example ^7Public ^3TDM\""),
        QStringLiteral("sets _Admin \"Sarge\""),
        QStringLiteral("set sv_maxclients \"24\" // 20 for SD nights"),
        QStringLiteral("set g_gametype \"tdm\""),
        QStringLiteral("set scr_tdm_scorelimit \"300\""),
        QStringLiteral("set sv_mapRotation \"gametype tdm map mp_toujane map mp_carentan\""),
        QString(),
    };
}
