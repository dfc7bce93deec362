#include <algorithm>
#include <cfg/reference/cvar_reference.h>
#include <cfg/reference/cvar_table.h>
#include <cfg/reference/name_distance.h>
#include <tuple>

namespace cfg {
namespace {

// The longest word that nearest() compares: beyond it nothing is near any cvar.
constexpr qsizetype kLongestWord = 64;

const CvarTable& table() {
    static const CvarTable loaded = CvarTable::load();
    return loaded;
}

bool isAscii(QByteArrayView name) {
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= 0x7F; });
}

// The name as the game's bytes; nothing for a character beyond ASCII, which no cvar holds.
std::optional<QByteArray> asciiBytes(QStringView name) {
    QByteArray bytes(name.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i].unicode() > 0x7F)
            return std::nullopt;
        bytes[i] = char(name[i].unicode());
    }
    return bytes;
}

bool isMisspelling(const CvarEntry& entry) {
    return *entry.facts[0].misspellingOf != '\0';
}

} // namespace

const QList<CvarEntry>& CvarReference::all() {
    return table().entries();
}

const CvarEntry* CvarReference::find(QByteArrayView name) {
    return isAscii(name) ? table().find(name) : nullptr;
}

const CvarEntry* CvarReference::find(QStringView name) {
    if (name.size() > table().longestName())
        return nullptr;
    const std::optional<QByteArray> bytes = asciiBytes(name);
    return bytes ? table().find(*bytes) : nullptr;
}

std::optional<CvarCard> CvarReference::card(QStringView name, GameVersion version) {
    const CvarEntry* entry = find(name);
    if (!entry)
        return std::nullopt;
    return CvarCard(*entry, version);
}

QList<CvarCompletion> CvarReference::completions(QStringView typed, GameVersion version) {
    const CvarTable& cvars = table();
    QList<CvarCompletion> offered;
    if (typed.size() > cvars.longestName())
        return offered;
    const std::optional<QByteArray> bytes = asciiBytes(typed);
    if (!bytes)
        return offered;
    const QByteArray prefix = NameDistance::folded(*bytes);
    for (const qsizetype index : cvars.alphabetical()) {
        const CvarEntry& entry = cvars.entries()[index];
        if (cvars.foldedName(index).startsWith(prefix) && !isMisspelling(entry)) {
            offered.append(
                {QString::fromLatin1(entry.name), QString::fromUtf8(entry.in(version).meaning)});
        }
    }
    return offered;
}

QStringList CvarReference::nearest(QStringView word, GameVersion version, qsizetype count) {
    const std::optional<QByteArray> bytes =
        word.size() <= kLongestWord ? asciiBytes(word) : std::nullopt;
    if (!bytes || bytes->isEmpty())
        return {};
    const CvarTable& cvars = table();
    const QByteArray folded = NameDistance::folded(*bytes);
    const QByteArray bare = NameDistance::withoutUnderscores(folded);
    const int limit = folded.size() <= 3 ? 1 : folded.size() <= 8 ? 2 : 3;
    // Nearest first; then names the version reads; then in alphabetical order.
    QList<std::tuple<int, bool, QByteArray, qsizetype>> near;
    for (qsizetype index = 0; index < cvars.entries().size(); ++index) {
        if (isMisspelling(cvars.entries()[index]))
            continue;
        const QByteArray& name = cvars.foldedName(index);
        // People often leave off the prefix (sv_, g_, scr_) when they ask.
        const QByteArrayView unprefixed = QByteArrayView(name).sliced(name.indexOf('_') + 1);
        const int edits = std::min({NameDistance::edits(folded, name, limit),
                                    NameDistance::edits(bare, cvars.bareName(index), limit),
                                    NameDistance::edits(folded, unprefixed, limit)});
        // A part of a name is near it too, after every name a few edits away.
        if (edits > limit && (folded.size() < 3 || !name.contains(folded)))
            continue;
        const bool read = cvars.readIn(version).contains(index);
        near.append({edits, !read, name, index});
    }
    std::sort(near.begin(), near.end());
    QStringList names;
    for (qsizetype i = 0; i < near.size() && i < count; ++i)
        names.append(QString::fromLatin1(cvars.entries()[std::get<3>(near[i])].name));
    return names;
}

QString CvarReference::probablyMeant(QStringView name, GameVersion version) {
    if (name.size() > 2 * table().longestName())
        return {};
    const std::optional<QByteArray> bytes = asciiBytes(name);
    return bytes ? probablyMeant(QByteArrayView(*bytes), version) : QString();
}

QString CvarReference::probablyMeant(QByteArrayView name, GameVersion version) {
    const CvarTable& cvars = table();
    // Underscores can make a name longer than any cvar and still differ only in them.
    if (name.isEmpty() || name.size() > 2 * cvars.longestName() || !isAscii(name))
        return {};
    if (const CvarEntry* entry = cvars.find(name))
        return QString::fromLatin1(entry->in(version).misspellingOf);
    const QByteArray folded = NameDistance::folded(name);
    const QByteArray bare = NameDistance::withoutUnderscores(folded);
    // A name that differs only in underscores and case beats one a single edit away; among
    // equals the first in alphabetical order wins, so that the answer never depends on the
    // table's order.
    std::optional<std::pair<int, QByteArray>> best;
    const CvarEntry* meant = nullptr;
    for (const qsizetype index : cvars.readIn(version)) {
        int rank = 0;
        if (cvars.bareName(index) != bare) {
            if (!NameDistance::oneEditApart(folded, cvars.foldedName(index)))
                continue;
            rank = 1;
        }
        const std::pair<int, QByteArray> candidate{rank, cvars.foldedName(index)};
        if (!best || candidate < *best) {
            best = candidate;
            meant = &cvars.entries()[index];
        }
    }
    return meant ? QString::fromLatin1(meant->name) : QString();
}

} // namespace cfg
