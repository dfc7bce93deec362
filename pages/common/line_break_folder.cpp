#include <algorithm>
#include <pages/common/line_break_folder.h>

namespace pages {
namespace {

// CR and LF, and the separators that Qt's text classes break a line at: the line and paragraph
// separators, and the two marks that QTextDocument uses for frames. These are the Editor's line
// ends too. NEL (U+0085) is not one: neither the game, nor the file's reading, nor Qt's text
// breaks a line there, and in the file's Windows-1252 byte 0x85 is an ellipsis.
bool isLineBreak(QChar c) {
    switch (c.unicode()) {
    case u'\r':
    case u'\n':
    case 0x2028:
    case 0x2029:
    case 0xFDD0:
    case 0xFDD1:
        return true;
    default:
        return false;
    }
}

bool isDropped(QChar c) {
    return c.isNull();
}

bool needsFolding(QChar c) {
    return isLineBreak(c) || isDropped(c);
}

// Folds `text` and moves `pos` along with the characters it stood after. A NUL inside a run of
// separators does not split the run.
QString foldTracking(const QString& text, int& pos) {
    QString folded;
    folded.reserve(text.size());
    int newPos = -1;
    for (int i = 0; i < text.size();) {
        if (i == pos)
            newPos = folded.size();
        const QChar c = text.at(i);
        if (!needsFolding(c)) {
            folded += c;
            ++i;
            continue;
        }
        int end = i;
        bool hasBreak = false;
        while (end < text.size() && needsFolding(text.at(end)))
            hasBreak |= isLineBreak(text.at(end++));
        if (hasBreak)
            folded += u' ';
        if (pos > i && pos < end)
            newPos = folded.size();
        i = end;
    }
    pos = newPos >= 0 ? newPos : folded.size();
    return folded;
}

} // namespace

QValidator::State LineBreakFolder::validate(QString& input, int& pos) const {
    if (std::any_of(input.cbegin(), input.cend(), needsFolding))
        input = foldTracking(input, pos);
    return input.size() <= kMaxLength ? Acceptable : Invalid;
}

} // namespace pages
