#pragma once

#include <QString>

namespace cfg {

// A script read from a file, with what the user should know about how its bytes were read and
// what saving it will change.
struct OpenedCfg {
    enum class Encoding { Windows1252, Utf8, Utf8WithMark };
    enum class LineEnds { None, CrLf, Lf, Cr, Mixed };

    QString text; // lines separated by LF; a file without a final line end has none either
    Encoding encoding = Encoding::Windows1252;
    LineEnds lineEnds = LineEnds::None;
    qsizetype lineCount = 0;
    // The first line holding a character that a saved file cannot hold; 0 for none.
    qsizetype firstUnsavableLine = 0;

    // What was read and how, for the status bar: "212 lines, Windows-1252, CR LF."
    QString summary() const;

private:
    QString encodingName() const;
    QString lineEndsName() const;
    QString savingChanges() const;
};

} // namespace cfg
