#pragma once

#include <cfg/game_version.h>
#include <cfg/reference/cvar_entry.h>
#include <QString>

namespace cfg {

// What one cvar does in one game version, in words a server admin reads: the card shown beside
// a config's line, in completion and on the command line.
class CvarCard {
public:
    CvarCard(const CvarEntry& entry, GameVersion version)
        : m_entry(&entry)
        , m_version(version) {}

    static QString versionName(GameVersion version);

    QString name() const { return QString::fromLatin1(m_entry->name); }
    GameVersion version() const { return m_version; }
    const CvarFacts& facts() const { return m_entry->in(m_version); }
    bool isMisspelling() const { return *facts().misspellingOf != '\0'; }
    QString misspellingOf() const { return QString::fromLatin1(facts().misspellingOf); }

    QString meaning() const { return QString::fromUtf8(facts().meaning); }
    QString readerText() const;      // empty where the facts do not say
    QString typeText() const;        // "whole number", "text, read by the scripts as minutes"
    QString defaultText() const;     // "20", "empty", "none", "not recorded"
    QString rangeText() const;       // "1 to 64", "up to 1440"; empty for text and switches
    QString flagsText() const;       // empty for none
    QString takesEffectText() const; // empty where the facts do not say
    QString watchFor() const { return QString::fromUtf8(facts().watchFor); }

    // The whole card: a few short labelled lines, each ending in a newline.
    QString text() const;

private:
    QString typeLine() const;

    const CvarEntry* m_entry;
    GameVersion m_version;
};

} // namespace cfg
