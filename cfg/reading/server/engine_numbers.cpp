/*
 * Reads numbers from text in two ways: as the engine does, taking what the text starts with and
 * ignoring the rest, and as a person does, accepting the text only as a whole. Callers compare the
 * two to find values that are misread.
 */
#include <cfg/reading/server/engine_numbers.h>
#include <charconv>
#include <QByteArray>

namespace cfg {
namespace {

bool isCSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

qint64 EngineNumbers::wholeNumber(QByteArrayView text) {
    qsizetype i = 0;
    while (i < text.size() && isCSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    qint64 value = 0;
    constexpr qint64 kLimit = qint64(1) << 31;
    // Capping at 2^31 after each digit keeps the product far inside 64 bits however long the text
    // is. "3000000000" is capped to 2147483648 and returned as 2147483647, while "-3000000000"
    // gives -2147483648.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = qMin(value * 10 + (text[i] - '0'), kLimit);
    return negative ? -value : qMin(value, kLimit - 1);
}

// strtod in the C locale; from_chars is that without a locale, once the blanks, a plus sign
// and a hex prefix are taken off.
double EngineNumbers::number(QByteArrayView text) {
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && isCSpace(*first))
        ++first;
    double sign = 1;
    if (first < last && (*first == '+' || *first == '-'))
        sign = *first++ == '-' ? -1 : 1;
    auto format = std::chars_format::general;
    if (last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X')) {
        first += 2;
        format = std::chars_format::hex;
    }
    double value = 0;
    // from_chars takes a minus sign itself, so without this "--5" would be read as 5 instead of 0.
    if (first < last && (*first == '+' || *first == '-'))
        return 0;
    // Text that starts with no number leaves value untouched, which is why it begins as 0.
    std::from_chars(first, last, value, format);
    return sign * value;
}

std::optional<double> EngineNumbers::plainNumber(QByteArrayView text) {
    const QByteArray trimmed = text.toByteArray().trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    for (char c : trimmed) {
        if (!(c >= '0' && c <= '9') && c != '.' && c != '-' && c != '+')
            return std::nullopt;
    }
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Digits are not words here: "1" gives none, so callers try plainNumber first.
std::optional<bool> EngineNumbers::meantSwitch(QByteArrayView text) {
    const QByteArray word = text.toByteArray().trimmed().toLower();
    for (const char* on : {"true", "yes", "on", "enabled", "enable"}) {
        if (word == on)
            return true;
    }
    for (const char* off : {"false", "no", "off", "disabled", "disable", "none"}) {
        if (word == off)
            return false;
    }
    return std::nullopt;
}

// Six significant digits: 0.1234567 is shown as 0.123457.
QByteArray EngineNumbers::shown(double number) {
    return QByteArray::number(number, 'g', 6);
}

} // namespace cfg
