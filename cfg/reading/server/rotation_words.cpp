/*
 * Cuts a rotation into words in one forward pass, each with its unescaped text and its place in
 * the source, and tells which words are sure to stay whole.
 */
#include <cfg/reading/server/rotation_words.h>

namespace cfg {

QList<RotationWord> RotationWords::split(QByteArrayView rotation) {
    QList<RotationWord> words;
    const qsizetype size = rotation.size();
    // Past the end this gives a zero byte, so the looks one byte ahead need no bounds test of
    // their own.
    const auto at = [&](qsizetype i) { return i < size ? rotation[i] : '\0'; };
    qsizetype i = 0;
    while (i < size) {
        if (static_cast<unsigned char>(at(i)) <= ' ') {
            ++i;
            continue;
        }
        if (at(i) == '/' && at(i + 1) == '/') {
            while (i < size && at(i) != '\n')
                ++i;
            continue;
        }
        if (at(i) == '/' && at(i + 1) == '*') {
            i += 2;
            while (i < size && !(at(i) == '*' && at(i + 1) == '/'))
                ++i;
            // After an unclosed comment this goes past the size, which only ends the outer loop.
            i += 2;
            continue;
        }
        RotationWord word;
        word.begin = i;
        if (at(i) == '"') {
            ++i;
            while (i < size && at(i) != '"') {
                if (at(i) == '\\' && (at(i + 1) == '"' || at(i + 1) == '\\'))
                    ++i;
                word.text += at(i++);
            }
            i = qMin(i + 1, size);
        } else {
            // Only whitespace ends a bare word, so a "//" or a quote inside it belongs to it.
            while (i<size&& static_cast<unsigned char>(at(i))> ' ')
                word.text += at(i++);
        }
        // The span takes in the quotes that the text leaves out: "sd" in quotes covers four bytes
        // for two of text.
        word.end = i;
        words.append(word);
    }
    return words;
}

bool RotationWords::isPlainName(QByteArrayView word) {
    for (char c : word) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain)
            return false;
    }
    return !word.isEmpty();
}

} // namespace cfg
