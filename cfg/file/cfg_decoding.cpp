/*
 * Decoding takes two steps. decodeText picks the encoding, from the byte-order mark first, then by
 * trying UTF-8, with Windows-1252 as what is left, and records it in the OpenedCfg. splitLines
 * then walks the text once, turns line ends into LF, counts lines and fills in the rest, or stops
 * with a refusal. It reads the recorded encoding, so decodeText must run first.
 */
#include <cfg/file/cfg_decoding.h>
#include <cfg/windows1252.h>
#include <QStringDecoder>

namespace cfg {
namespace {

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

bool holdsHighByte(QByteArrayView bytes) {
    for (const char byte : bytes) {
        // Where char is signed, byte 0xE9 reads as -23, and without the cast no byte would reach
        // 0x80.
        if (static_cast<unsigned char>(byte) >= 0x80)
            return true;
    }
    return false;
}

// Stateless, so that a sequence cut off at the end counts as an error; a mark that is not the
// file's first bytes stays in the text as a character.
QStringDecoder utf8Decoder() {
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                    QStringDecoder::Flag::ConvertInitialBom);
}

// Which line ends the scan has met, one bit each.
enum LineEndSeen { kCrLf = 1, kLf = 2, kCr = 4 };

OpenedCfg::LineEnds lineEndsOf(int seen) {
    switch (seen) {
    case 0:
        return OpenedCfg::LineEnds::None;
    case kCrLf:
        return OpenedCfg::LineEnds::CrLf;
    case kLf:
        return OpenedCfg::LineEnds::Lf;
    case kCr:
        return OpenedCfg::LineEnds::Cr;
    default:
        return OpenedCfg::LineEnds::Mixed;
    }
}

CfgOpenResult refused(const QString& reason) {
    return {std::nullopt, reason};
}

} // namespace

CfgOpenResult CfgDecoding::decode(QByteArrayView bytes) {
    OpenedCfg cfg;
    // Kept as its own statement: the order in which a call's arguments are evaluated is not fixed,
    // and the encoding must be set before `cfg` is moved.
    const QString decoded = decodeText(bytes, &cfg.encoding);
    return splitLines(decoded, std::move(cfg));
}

QString CfgDecoding::decodeText(QByteArrayView bytes, OpenedCfg::Encoding* encoding) {
    if (bytes.startsWith(kByteOrderMark)) {
        *encoding = OpenedCfg::Encoding::Utf8WithMark;
        QStringDecoder decoder = utf8Decoder();
        return decoder.decode(bytes.sliced(kByteOrderMark.size()));
    }
    if (holdsHighByte(bytes)) {
        QStringDecoder decoder = utf8Decoder();
        // The decoder works only when its result converts to a QString, so hasError means
        // something only after this line. Bytes 0xC3 0xA9 pass as "é"; a lone 0xE9 at the end is
        // an error and leads to Windows-1252.
        QString text = decoder.decode(bytes);
        if (!decoder.hasError()) {
            *encoding = OpenedCfg::Encoding::Utf8;
            return text;
        }
    }
    *encoding = OpenedCfg::Encoding::Windows1252;
    return Windows1252::decode(bytes);
}

// One pass over the text: line ends become LF, and every line is checked as it goes by.
CfgOpenResult CfgDecoding::splitLines(const QString& decoded, OpenedCfg cfg) {
    const bool mayHoldUnsavable = cfg.encoding != OpenedCfg::Encoding::Windows1252;
    QString& text = cfg.text;
    text.reserve(decoded.size());
    int seen = 0;
    qsizetype line = 1;
    qsizetype lineLength = 0;
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        const QChar c = decoded[i];
        if (c == u'\r' || c == u'\n') {
            // A CR that is the last character counts as a lone CR. "a\r\nb\rc" sets bits 1 and 4,
            // so `seen` is 5 and lineEndsOf gives Mixed.
            const bool crLf = c == u'\r' && i + 1 < decoded.size() && decoded[i + 1] == u'\n';
            seen |= crLf ? kCrLf : (c == u'\r' ? kCr : kLf);
            i += crLf ? 1 : 0;
            text += u'\n';
            ++line;
            lineLength = 0;
            continue;
        }
        if (c.isNull())
            return refused(QStringLiteral("Line %L1 holds a NUL byte, where the game stops "
                                          "reading the file")
                               .arg(line));
        if (++lineLength > kMaxLineLength)
            return refused(QStringLiteral("Line %L1 is longer than %L2 characters, the most that "
                                          "the Editor takes on one line")
                               .arg(line)
                               .arg(kMaxLineLength));
        if (mayHoldUnsavable && cfg.firstUnsavableLine == 0 && !Windows1252::byteOf(c.unicode()))
            cfg.firstUnsavableLine = line;
        text += c;
    }
    // After a final line end, `line` already stands one past the last line: "a\n" gives 2 - 1 = 1,
    // "a\nb" gives 2, and empty text gives 0.
    cfg.lineCount = lineLength > 0 ? line : line - 1;
    if (cfg.lineCount > kMaxLines)
        return refused(QStringLiteral("It has %L1 lines, and Tolvane opens files of up to %L2 "
                                      "lines")
                           .arg(cfg.lineCount)
                           .arg(kMaxLines));
    cfg.lineEnds = lineEndsOf(seen);
    return {std::move(cfg), {}};
}

} // namespace cfg
