#pragma once

#include <QValidator>

namespace pages {

// Keeps a one-line field on one line: each run of CR and LF that arrives (typed, pasted,
// dropped or set) becomes one space, so that a value can never split its row into two
// console commands. Nothing else is changed.
class LineBreakFolder : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

} // namespace pages
