/*
 * Joins a command's words from a given index into one value, stopping before the word that would
 * take a running measure past limits::kLongestJoinedValue.
 */
#include <cfg/reading/server/engine_limits.h>
#include <cfg/reading/text/joined_value.h>

namespace cfg {

QByteArray JoinedValue::of(const CommandWords& words, int first) {
    const auto& list = words.words;
    // A lone word is returned whole, with no length check.
    if (list.size() == first + 1)
        return list.back().text;
    QByteArray value;
    qsizetype total = 0;
    for (qsizetype i = first; i < list.size(); ++i) {
        const qsizetype measure = !list[i].text.isEmpty() ? list[i].text.size() - 1
                                  : i + 1 < list.size()   ? list[i + 1].text.size()
                                                          : 0;
        if (total + measure + 1 > limits::kLongestJoinedValue)
            break;
        value += list[i].text;
        // A value cut short by the limit keeps this space at its end.
        if (i + 1 < list.size())
            value += ' ';
        total += measure + 1;
    }
    return value;
}

} // namespace cfg
