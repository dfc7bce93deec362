#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace cfg {

// A word of the map rotation as the server's parser takes it, and where it stands in the
// rotation's text.
struct RotationWord {
    QByteArray text;
    qsizetype begin = 0;
    qsizetype end = 0;
};

// Splits a rotation as the server reads it: words between whitespace, "//" and "/* */"
// comments skipped, quoted words with \" and \\ escapes. Whether a word such as "mp_my-map"
// stays one word is not settled; a name made of letters, digits and "_" alone always does.
class RotationWords {
public:
    static QList<RotationWord> split(QByteArrayView rotation);
    // Whether the parser is sure to keep the word whole.
    static bool isPlainName(QByteArrayView word);
};

} // namespace cfg
