/*
 * Compares cvar names byte by byte, so callers fold case first and, where underscores should not
 * count, strip those too. oneEditApart answers yes or no without a table, while edits counts up to
 * a limit and gives limit + 1 for anything farther.
 */
#include <algorithm>
#include <cfg/reference/name_distance.h>
#include <QVarLengthArray>

namespace cfg::NameDistance {

QByteArray folded(QByteArrayView name) {
    QByteArray result(name.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char c = name[i];
        result[i] = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
    return result;
}

QByteArray withoutUnderscores(QByteArrayView name) {
    QByteArray result;
    result.reserve(name.size());
    for (const char c : name) {
        if (c != '_')
            result.append(c);
    }
    return result;
}

bool oneEditApart(QByteArrayView a, QByteArrayView b) {
    if (a.size() < b.size())
        std::swap(a, b);
    if (a.size() - b.size() > 1)
        return false;
    qsizetype i = 0;
    while (i < b.size() && a[i] == b[i])
        ++i;
    // For g_speed and g_sped i stops at 5, and the d left over in each matches.
    if (a.size() != b.size()) // a byte inserted into b at i
        return a.sliced(i + 1) == b.sliced(i);
    // Equal names are zero edits apart, not one.
    if (i == a.size())
        return false;
    if (a.sliced(i + 1) == b.sliced(i + 1)) // a byte changed
        return true;
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] &&
           a.sliced(i + 2) == b.sliced(i + 2);
}

int edits(QByteArrayView a, QByteArrayView b, int limit) {
    if (std::abs(a.size() - b.size()) > limit)
        return limit + 1;
    // Three rows of the table of distances between prefixes: two back for a swap.
    const qsizetype width = b.size() + 1;
    QVarLengthArray<int, 128> twoBack(width), previous(width), current(width);
    for (qsizetype j = 0; j < width; ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        int rowBest = current[0];
        for (qsizetype j = 1; j < width; ++j) {
            const int change = a[i - 1] == b[j - 1] ? 0 : 1;
            int best = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + change});
            // The test i > 1 also keeps twoBack from being read before it holds a row.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                best = std::min(best, twoBack[j - 2] + 1);
            current[j] = best;
            rowBest = std::min(rowBest, best);
        }
        // No later row can get back under the limit: even a swap, which skips this row, adds 1 to
        // a row whose lowest value is at least limit.
        if (rowBest > limit)
            return limit + 1;
        // After both swaps previous holds the finished row, which is where the result is read
        // after the loop.
        std::swap(twoBack, previous);
        std::swap(previous, current);
    }
    return std::min(previous[width - 1], limit + 1);
}

} // namespace cfg::NameDistance
