/*
 * Keeps cvars in a list in the order they were added, beside a hash from lower-case name to list
 * position, so lookup ignores case while the entry keeps its own spelling. Whoever changes the
 * list through all() must not remove or reorder entries, as the positions would then be wrong.
 */
#include <algorithm>
#include <cfg/reading/server/cvar_store.h>
#include <cfg/reading/server/cvar_values.h>

namespace cfg {

void CvarStore::reserve(qsizetype size) {
    m_cvars.reserve(size);
    m_index.reserve(size);
}

StoredCvar* CvarStore::registerCvar(const GameCvars::Cvar& registered) {
    StoredCvar cvar;
    cvar.name = *registered.name;
    cvar.type = registered.facts->type;
    cvar.value = CvarValues::converted(cvar.type, registered.facts->defaultValue);
    cvar.flags = registered.facts->flags;
    cvar.registered = registered.facts;
    return add(std::move(cvar));
}

// The pointer returned points into the list, so a later add may move the entries and invalidate
// it. Adding a name already present repoints the index to the new entry, so call find first.
StoredCvar* CvarStore::add(StoredCvar cvar) {
    const QByteArray key = lower(cvar.name);
    m_cvars.append(std::move(cvar));
    m_index.insert(key, int(m_cvars.size()) - 1);
    return &m_cvars.back();
}

StoredCvar* CvarStore::find(const QByteArray& name) {
    const auto found = m_index.constFind(lower(name));
    return found == m_index.cend() ? nullptr : &m_cvars[found.value()];
}

const StoredCvar* CvarStore::find(const QByteArray& name) const {
    const auto found = m_index.constFind(lower(name));
    return found == m_index.cend() ? nullptr : &m_cvars[found.value()];
}

// A store without sv_cheats counts as cheats off.
bool CvarStore::cheatsOff() const {
    const StoredCvar* cheats = find(QByteArrayLiteral("sv_cheats"));
    return !cheats || cheats->value == "0";
}

QByteArray CvarStore::lower(const QByteArray& name) {
    const bool hasCapitals =
        std::any_of(name.cbegin(), name.cend(), [](char c) { return c >= 'A' && c <= 'Z'; });
    return hasCapitals ? name.toLower() : name;
}

} // namespace cfg
