/*
 * Builds the cvar table from the row lists and answers lookups in it by name. Loading copies each
 * row into all three version slots, indexes the names, applies the version changes and last lists
 * what each version reads. The hash and the lists hold positions in m_entries, so entries must not
 * be reordered or removed after indexing.
 */
#include <algorithm>
#include <cfg/reference/cvar_rows.h>
#include <cfg/reference/cvar_table.h>
#include <cfg/reference/name_distance.h>
#include <numeric>

namespace cfg {
namespace {

constexpr std::array kVersions = {GameVersion::V1_0, GameVersion::V1_2, GameVersion::V1_3};

bool isRead(const CvarFacts& facts) {
    return facts.reader == CvarReader::Server || facts.reader == CvarReader::Scripts ||
           facts.reader == CvarReader::ServerAndScripts;
}

} // namespace

CvarTable CvarTable::load() {
    CvarTable table;
    for (const QList<CvarRows::Row>& rows :
         {CvarRows::server(), CvarRows::game(), CvarRows::scripts(), CvarRows::unread()}) {
        for (const CvarRows::Row& row : rows)
            table.add(row.name, row.facts);
    }
    // Has to come before the version changes, which find their rows through the hash filled here.
    table.index();
    for (const CvarRows::VersionChange& change : CvarRows::versionChanges()) {
        const auto found = table.m_byFoldedName.constFind(NameDistance::folded(change.name));
        if (found == table.m_byFoldedName.cend())
            continue; // a test holds every change to a row
        // A change from 1.2 touches the 1.2 and 1.3 slots and leaves 1.0 alone; a later change to
        // the same row sees the result of an earlier one.
        for (const GameVersion version : kVersions) {
            if (version >= change.from)
                change.change(table.m_entries[*found].facts[size_t(version)]);
        }
    }
    // Waits for the changes, since one may alter the reader and so whether a version lists the
    // cvar.
    for (const GameVersion version : kVersions) {
        for (qsizetype i = 0; i < table.m_entries.size(); ++i) {
            if (isRead(table.m_entries[i].in(version)))
                table.m_readIn[size_t(version)].append(i);
        }
    }
    return table;
}

void CvarTable::add(const char* name, const CvarFacts& facts) {
    m_entries.append({name, {facts, facts, facts}});
}

void CvarTable::index() {
    m_folded.reserve(m_entries.size());
    m_bare.reserve(m_entries.size());
    m_byFoldedName.reserve(m_entries.size());
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        m_folded.append(NameDistance::folded(m_entries[i].name));
        m_bare.append(NameDistance::withoutUnderscores(m_folded.back()));
        // Two rows with the same folded name would both stay in m_entries, but the hash would lead
        // to the later one.
        m_byFoldedName.insert(m_folded.back(), i);
        m_longestName = std::max(m_longestName, m_entries[i].name.size());
    }
    m_alphabetical.resize(m_entries.size());
    std::iota(m_alphabetical.begin(), m_alphabetical.end(), qsizetype(0));
    std::sort(m_alphabetical.begin(), m_alphabetical.end(),
              [this](qsizetype a, qsizetype b) { return m_folded[a] < m_folded[b]; });
}

const CvarEntry* CvarTable::find(QByteArrayView name) const {
    if (name.isEmpty() || name.size() > m_longestName)
        return nullptr;
    const auto found = m_byFoldedName.constFind(NameDistance::folded(name));
    return found == m_byFoldedName.cend() ? nullptr : &m_entries[*found];
}

} // namespace cfg
