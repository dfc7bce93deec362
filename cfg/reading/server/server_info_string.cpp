/*
 * Sizes each pair, removes the empty ones, sorts the rest and then fills the string in that order.
 */
#include <algorithm>
#include <cfg/reading/server/engine_limits.h>
#include <cfg/reading/server/server_info_string.h>

namespace cfg {

void ServerInfoString::build(QList<InfoKey>& keys) {
    for (InfoKey& key : keys) {
        // The cut comes before the clearing, so removed characters make no room for bytes past the
        // cut.
        QByteArray shown =
            key.value.first(qMin<qsizetype>(key.value.size(), limits::kServerInfoSize - 1));
        shown.replace('\\', QByteArray()).replace(';', QByteArray()).replace('"', QByteArray());
        key.pairSize = shown.isEmpty() ? 0 : 2 + key.name.size() + shown.size();
    }
    keys.removeIf([](const InfoKey& key) { return key.pairSize == 0; });
    std::sort(keys.begin(), keys.end(), [](const InfoKey& a, const InfoKey& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    qsizetype size = 0;
    for (InfoKey& key : keys) {
        // A pair that does not fit does not end the filling: at 1,000 bytes a pair of 30 is left
        // out, and a later one of 24 still fits.
        key.kept = size + key.pairSize <= limits::kServerInfoSize;
        if (key.kept)
            size += key.pairSize;
    }
}

} // namespace cfg
