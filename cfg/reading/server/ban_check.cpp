#include <cfg/reading/findings/finding_placement.h>
#include <cfg/reading/findings/spoken.h>
#include <cfg/reading/server/ban_check.h>
#include <cfg/reading/server/cvar_store.h>
#include <cfg/reading/server/engine_limits.h>
#include <cfg/reading/server/engine_numbers.h>
#include <optional>

namespace cfg {
namespace {

using namespace Qt::StringLiterals;

struct BanAddress {
    QByteArray address;
    bool wrapped = false; // a number did not fit in its byte
};

// A ban entry as the game reads it: up to four numbers, each of which must start with a digit
// and is kept in a byte, the byte after each skipped, those missing taken as 0; none when a
// number does not start with a digit.
std::optional<BanAddress> banAddress(QByteArrayView entry) {
    QList<int> parts;
    bool wrapped = false;
    qsizetype i = 0;
    while (parts.size() < 4 && i < entry.size()) {
        if (entry[i] < '0' || entry[i] > '9')
            return std::nullopt;
        qsizetype digits = i;
        while (digits < entry.size() && entry[digits] >= '0' && entry[digits] <= '9')
            ++digits;
        const auto number = qint32(EngineNumbers::wholeNumber(entry.sliced(i, digits - i)));
        parts.append(static_cast<unsigned char>(number));
        wrapped = wrapped || parts.back() != number;
        i = digits + 1;
    }
    while (parts.size() < 4)
        parts.append(0);
    return BanAddress{QByteArray::number(parts[0]) + '.' + QByteArray::number(parts[1]) + '.' +
                          QByteArray::number(parts[2]) + '.' + QByteArray::number(parts[3]),
                      wrapped};
}

std::optional<Verdict> verdictOn(QByteArrayView entry) {
    const std::optional<BanAddress> address = banAddress(entry);
    if (!address)
        return Verdict{FindingKind::BanRefused, {{"entry"_L1, Spoken::quoted(entry)}}};
    if (address->wrapped)
        return Verdict{
            FindingKind::BanWraps,
            {{"entry"_L1, Spoken::quoted(entry)}, {"address"_L1, Spoken::text(address->address)}}};
    return std::nullopt;
}

} // namespace

void BanCheck::run(const CvarStore& cvars, FindingPlacement& place) {
    const StoredCvar* bans = cvars.find("g_banIPs"_ba);
    if (!bans || !bans->origin.fromConfig())
        return;
    const QByteArray list = bans->value.first(qMin(bans->value.size(), limits::kLongestShownValue));
    qsizetype begin = 0;
    for (qsizetype space = list.indexOf(' '); space >= 0;
         begin = space + 1, space = list.indexOf(' ', begin)) {
        if (space == begin)
            continue;
        if (std::optional<Verdict> verdict =
                verdictOn(QByteArrayView(list).sliced(begin, space - begin)))
            place.onValuePart(bans->origin, begin, space, std::move(*verdict));
    }
    if (begin < list.size())
        place.onValuePart(bans->origin, begin, list.size(),
                          {FindingKind::BanUnread,
                           {{"address"_L1, Spoken::quoted(QByteArrayView(list).sliced(begin))}}});
}

} // namespace cfg
