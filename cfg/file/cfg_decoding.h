#pragma once

#include <cfg/file/cfg_open_result.h>
#include <QByteArrayView>
#include <QString>

namespace cfg {

// Turns a file's bytes into the Editor's text. The bytes are Windows-1252 unless they start with
// a UTF-8 byte-order mark, or are valid UTF-8 and hold a byte of 0x80 or more. Lines may end in
// CR LF, LF or a lone CR. A NUL is refused, and so are more lines, or a longer line, than the
// Editor can take.
class CfgDecoding {
public:
    static constexpr qsizetype kMaxLines = 50'000;
    // Laying out one line costs more than its length; no script line comes near it.
    static constexpr qsizetype kMaxLineLength = 8'192;

    static CfgOpenResult decode(QByteArrayView bytes);

private:
    static QString decodeText(QByteArrayView bytes, OpenedCfg::Encoding* encoding);
    static CfgOpenResult splitLines(const QString& decoded, OpenedCfg cfg);
};

} // namespace cfg
