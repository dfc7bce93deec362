#pragma once

#include <bitset>
#include <cfg/game_version.h>
#include <cfg/reading/findings/finding_kind.h>
#include <cfg/reading/findings/verdict.h>
#include <optional>
#include <QList>
#include <QSet>

namespace cfg {

class ShownComments;
class SourceText;

// What the config says to the check in comments of its own, which the game reads as the comments
// they are:
//   // tolvane: game 1.2                  the game version, before the first command
//   // tolvane: ignore CODE[,CODE...]     silences the codes on the next line holding a command
//   // tolvane: ignore-file CODE[,...]    silences them in the whole file
class TolvaneComments {
public:
    // A comment that says nothing the check can use, and where it stands.
    struct Trouble {
        qsizetype begin;
        qsizetype end;
        Verdict verdict;
    };

    TolvaneComments(const SourceText& source, const ShownComments& comments);

    std::optional<GameVersion> game() const { return m_game; }
    bool silences(FindingKind kind, int line) const;
    // The codes silenced in the whole file.
    QSet<FindingKind> silencedInFile() const;
    const QList<Trouble>& troubles() const { return m_troubles; }

    // The comment's words as the file would hold them, for the Editor to write: "// tolvane:
    // game 1.2", "// tolvane: ignore value-refused".
    static QString gameComment(GameVersion version);
    static QString ignoreComment(const QString& code, bool wholeFile);
    // "1.0", "1.2" or "1.3"; none for another word.
    static std::optional<GameVersion> versionNamed(QStringView word);
    static QString nameOf(GameVersion version);

private:
    // `body` is the comment's text after its "//", which begins at `begin` of the file.
    void read(QByteArrayView body, qsizetype begin, int line);
    void readGame(QByteArrayView words, qsizetype begin, int line);
    // Kinds as bits rather than hashed: a file may silence a code on every other line.
    using Kinds = std::bitset<kFindingKindCount>;
    Kinds codesOf(QByteArrayView list, qsizetype begin, QByteArrayView directive,
                  qsizetype directiveBegin);
    void trouble(qsizetype begin, qsizetype end, Verdict verdict);
    // The first line from `line` on that holds a command as a person reads it; the line count
    // when none does.
    int commandLineFrom(int line);

    const SourceText& m_source;
    const ShownComments& m_comments;
    QList<int> m_commandLineFrom; // made at the first comment that needs it
    std::optional<GameVersion> m_game;
    Kinds m_inFile;
    QList<Kinds> m_onLine; // by line; made at the first comment that silences a line
    QList<Trouble> m_troubles;
};

} // namespace cfg
