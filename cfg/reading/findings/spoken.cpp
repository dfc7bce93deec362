/*
 * Turns config bytes, numbers, switch states and lists into the words that fill a finding's
 * sentence. Config bytes and printed numbers alike pass through the Windows-1252 decoding in
 * text().
 */
#include <cfg/reading/findings/spoken.h>
#include <cfg/reading/server/engine_numbers.h>
#include <cfg/windows1252.h>
#include <QStringList>

namespace cfg {
namespace {

constexpr qsizetype kLongestQuotedValue = 40;

} // namespace

QString Spoken::text(QByteArrayView bytes) {
    return Windows1252::decode(bytes);
}

QString Spoken::quoted(QByteArrayView value) {
    if (value.size() <= kLongestQuotedValue)
        return u'"' + text(value) + u'"';
    // Keeps 39 characters and adds the ellipsis, so 40 still stand between the quotes.
    return u'"' + text(value.first(kLongestQuotedValue - 1)) + QStringLiteral("…\"");
}

QString Spoken::number(double number) {
    return text(EngineNumbers::shown(number));
}

QString Spoken::state(bool on) {
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

QString Spoken::list(const QList<QByteArray>& items) {
    QStringList words;
    for (const QByteArray& item : items)
        words.append(text(item));
    // No items give an empty string and one stands alone; takeLast below needs a list that is not
    // empty.
    if (words.size() <= 1)
        return words.join(QString());
    const QString last = words.takeLast();
    return words.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

} // namespace cfg
