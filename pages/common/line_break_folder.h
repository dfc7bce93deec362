#pragma once

#include <QValidator>

namespace pages {

// Keeps a one-line field on one line and its value whole in the script: each run of line and
// paragraph separators that arrives (typed, pasted, dropped or set) becomes one space, so that
// a value can never split its row into two console commands, and a NUL, at which the game
// would stop reading the file, is dropped. Tab and the other characters stay as they are: the
// game reads them. An edit that would make the text longer than kMaxLength is refused whole
// rather than cut.
class LineBreakFolder : public QValidator {
    Q_OBJECT

public:
    static constexpr int kMaxLength = 32767;

    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

} // namespace pages
