#include "line_break_folder.h"

#include <algorithm>

namespace pages {
namespace {

bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// Folds `text` and moves `pos` along with the characters it stood after.
QString foldTracking(const QString& text, int& pos) {
    QString folded;
    folded.reserve(text.size());
    int newPos = pos;
    for (int i = 0; i < text.size(); ++i) {
        if (!isLineBreak(text.at(i))) {
            folded += text.at(i);
            continue;
        }
        int end = i;
        while (end + 1 < text.size() && isLineBreak(text.at(end + 1)))
            ++end;
        folded += u' ';
        const int dropped = end - i;
        if (pos > end)
            newPos -= dropped;
        else if (pos > i)
            newPos -= pos - i - 1;
        i = end;
    }
    pos = newPos;
    return folded;
}

} // namespace

QValidator::State LineBreakFolder::validate(QString& input, int& pos) const {
    if (std::any_of(input.cbegin(), input.cend(), isLineBreak))
        input = foldTracking(input, pos);
    return Acceptable;
}

} // namespace pages
