#pragma once

#include <optional>
#include <QList>
#include <QString>

class QPlainTextEdit;
class QTextBlock;

namespace app {

// A misspelt cvar name that the check found on a line, and the name the game reads.
struct TypoCorrection {
    QString typed;
    QString meant;
    // Every place of the line where the misspelling stands.
    QList<std::pair<int, int>> spans;

    // What the Editor's context menu offers: "Change rconpassword to rcon_password".
    QString caption() const;
};

// The check's findings of misspelt cvar names, and their correction: the name the game reads in
// place of the misspelt one, at every place of the line, as one step of undo.
class TypoCorrections {
public:
    static QList<TypoCorrection> of(const QTextBlock& line);
    // The correction for a text cursor at `column`: the one it stands on, or else the line's
    // first; none when the line has none.
    static std::optional<TypoCorrection> at(const QTextBlock& line, int column);
    // False when the line no longer holds the misspelling where the check found it.
    static bool apply(QPlainTextEdit* editor, const QTextBlock& line,
                      const TypoCorrection& correction);
};

} // namespace app
