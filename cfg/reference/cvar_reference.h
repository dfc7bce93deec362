#pragma once

#include <cfg/game_version.h>
#include <cfg/reference/cvar_card.h>
#include <cfg/reference/cvar_entry.h>
#include <optional>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace cfg {

// A name offered while a config is typed, with what it does in the chosen version.
struct CvarCompletion {
    QString name;
    QString meaning;
};

// Every cvar a server config may meet: what each game version does with it, for the check, the
// cards and completion. The table is loaded when first asked for, never at start-up. Names are
// matched without regard to case, as the game matches them; an empty name, one with a byte over
// 0x7F, or one longer than any cvar's finds nothing.
class CvarReference {
public:
    static const QList<CvarEntry>& all();
    static const CvarEntry* find(QStringView name);
    static const CvarEntry* find(QByteArrayView name);
    static std::optional<CvarCard> card(QStringView name, GameVersion version);

    // The names starting with `typed`, in alphabetical order; misspellings are never offered.
    static QList<CvarCompletion> completions(QStringView typed, GameVersion version);

    // Up to `count` names near the word, nearest first, for "no such code or cvar".
    static QStringList nearest(QStringView word, GameVersion version, qsizetype count = 5);

    // For a name that has no card, or whose card marks a misspelling: the name the version
    // reads that it probably stands for, as the game spells it; empty for none. A listed
    // misspelling gives its name whatever the distance; any other name must be one edit from
    // the name the version reads, or differ from it only in underscores and case.
    static QString probablyMeant(QStringView name, GameVersion version);
    static QString probablyMeant(QByteArrayView name, GameVersion version);
};

} // namespace cfg
