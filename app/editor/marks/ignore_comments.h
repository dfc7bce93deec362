#pragma once

#include <QString>

class QPlainTextEdit;
class QTextBlock;

namespace app {

// Writes the comments that silence a finding's code, as one step of undo each: on the line
// before a line, or for the whole file at its top. A comment of the kind already there takes the
// code too, rather than a second comment beside it.
class IgnoreComments {
public:
    static void ignoreOnLine(QPlainTextEdit* editor, const QTextBlock& line, const QString& code);
    static void ignoreInFile(QPlainTextEdit* editor, const QString& code);
};

} // namespace app
