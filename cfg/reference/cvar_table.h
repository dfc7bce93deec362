#pragma once

#include <cfg/game_version.h>
#include <cfg/reference/cvar_entry.h>
#include <QByteArrayView>
#include <QHash>
#include <QList>

namespace cfg {

// The reference table as loaded: its rows with every version's changes applied, and what
// finding a name by the game's rules needs.
class CvarTable {
public:
    static CvarTable load();

    const QList<CvarEntry>& entries() const { return m_entries; }
    // Without regard to case, as the game matches names.
    const CvarEntry* find(QByteArrayView name) const;
    // The names that the version reads, as indices of entries(), each once.
    const QList<qsizetype>& readIn(GameVersion version) const { return m_readIn[size_t(version)]; }
    // Indices of entries() in the order of their folded names.
    const QList<qsizetype>& alphabetical() const { return m_alphabetical; }
    const QByteArray& foldedName(qsizetype index) const { return m_folded[index]; }
    const QByteArray& bareName(qsizetype index) const { return m_bare[index]; }
    qsizetype longestName() const { return m_longestName; }

private:
    void add(const char* name, const CvarFacts& facts);
    void index();

    QList<CvarEntry> m_entries;
    QList<QByteArray> m_folded;
    QList<QByteArray> m_bare; // folded, without underscores
    QHash<QByteArray, qsizetype> m_byFoldedName;
    std::array<QList<qsizetype>, 3> m_readIn;
    QList<qsizetype> m_alphabetical;
    qsizetype m_longestName = 0;
};

} // namespace cfg
