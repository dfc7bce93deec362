/*
 * Tells the user what the game will do with a cvar's value, or gives nothing when there is nothing
 * to say. check chooses the test from the kind of limit in the cvar's table row; the helpers read
 * the row's numbers or word list and phrase the answer. The message for a range differs by kind,
 * because the engine keeps its old value where the scripts move to the nearest limit.
 */
#include <cfg/game_value_check.h>
#include <QStringList>

namespace cfg {
namespace {

// A whole number as the game's cvars take it: an optional minus sign and decimal digits, no
// blanks. Numbers too long to hold are taken as far out of any range.
std::optional<qint64> wholeNumber(QStringView value) {
    const bool negative = value.startsWith(u'-');
    const QStringView digits = negative ? value.mid(1) : value;
    // Catches both an empty value and a minus sign alone.
    if (digits.isEmpty())
        return std::nullopt;
    qint64 number = 0;
    for (QChar digit : digits) {
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        // The cap at 2^40 is applied after each digit, so the next multiplication by ten stays
        // well within 64 bits, while the capped number is still beyond any limit an int can hold.
        number = qMin<qint64>(number * 10 + digit.digitValue(), Q_INT64_C(1) << 40);
    }
    return negative ? -number : number;
}

// A limit that the row does not give is never crossed.
bool outside(qint64 number, const GameCvar& cvar) {
    return (cvar.low && number < *cvar.low) || (cvar.high && number > *cvar.high);
}

// "0, 1, 2 or 3" for a list "0 1 2 3"; `last` joins the last two.
QString spokenList(const char* accepted, const QString& last) {
    QStringList values = QString::fromLatin1(accepted).split(u' ');
    // The last value is taken off first, so that commas join only the others: "dm tdm sd hq ctf"
    // with "and" gives "dm, tdm, sd, hq and ctf". The list needs at least two values to read
    // right.
    const QString final = values.takeLast();
    return values.join(QStringLiteral(", ")) + u' ' + last + u' ' + final;
}

QStringList acceptedValues(const GameCvar& cvar) {
    return QString::fromLatin1(cvar.accepted).split(u' ');
}

// Both limits are read without a test, so the row must have them.
GameVerdict refused(const GameCvar& cvar) {
    return {QStringLiteral("The game ignores this value and keeps its current one: %1 takes %2 "
                           "to %3.")
                .arg(QStringView(cvar.name))
                .arg(*cvar.low)
                .arg(*cvar.high),
            true};
}

std::optional<GameVerdict> checkRange(const GameCvar& cvar, QStringView value) {
    const std::optional<qint64> number = wholeNumber(value);
    if (number && !outside(*number, cvar))
        return std::nullopt;
    // Comes before the test for a number, as the engine's refusal covers both cases: text that is
    // no number and a number out of range.
    if (cvar.limit == GameLimit::EngineRange)
        return refused(cvar);
    const QString rule = QString::fromLatin1(cvar.rule);
    if (!number)
        return GameVerdict{
            QStringLiteral("The game does not read this as a whole number: %1.").arg(rule)};
    // The number is known to be outside here, so if it is not above the high limit, a low one
    // exists and was crossed. For scr_sd_bombtimer, 200 gives 120 and 20 gives 30.
    const int limit = cvar.high && *number > *cvar.high ? *cvar.high : *cvar.low;
    return GameVerdict{QStringLiteral("The game uses %1 instead: %2.").arg(limit).arg(rule)};
}

std::optional<GameVerdict> checkAddresses(QStringView value) {
    if (value.isEmpty() || value.endsWith(u' '))
        return std::nullopt;
    // With no space in the value lastIndexOf gives -1, and the last piece starts at 0. For "aa
    // bbb" the space is at 2, so the piece starts at 3 and its length is 6 - 3 = 3.
    const int last = int(value.lastIndexOf(u' ')) + 1;
    return GameVerdict{QStringLiteral("The game never bans %1: it takes an address only when a "
                                      "space follows it.")
                           .arg(value.mid(last)),
                       false, last, int(value.size()) - last};
}

} // namespace

std::optional<GameVerdict> GameValueCheck::check(const GameCvar& cvar, QStringView value) {
    switch (cvar.limit) {
    case GameLimit::EngineRange:
    case GameLimit::ScriptClamp:
        return checkRange(cvar, value);
    case GameLimit::OneOf:
        // The comparison is by text, not by number: "01" does not match "1", and neither does a
        // value with a blank around it.
        if (acceptedValues(cvar).contains(value))
            return std::nullopt;
        return GameVerdict{
            QStringLiteral("The game does not know this value: %1 takes %2.")
                .arg(QStringView(cvar.name), spokenList(cvar.accepted, QStringLiteral("or")))};
    case GameLimit::Gametype:
        // The match is exact, including case, so "DM" gets the message as well.
        if (acceptedValues(cvar).contains(value))
            return std::nullopt;
        return GameVerdict{QStringLiteral("The game runs this gametype only if a mod installs it: "
                                          "its own are %1.")
                               .arg(spokenList(cvar.accepted, QStringLiteral("and")))};
    case GameLimit::AddressList:
        return checkAddresses(value);
    case GameLimit::ServerInfo:
        return checkServerInfo(QStringView(cvar.name), value);
    }
    return std::nullopt;
}

std::optional<GameVerdict> GameValueCheck::checkServerInfo(QStringView cvar, QStringView value) {
    if (!value.contains(u'\\') && !value.contains(u';') && !value.contains(u'"'))
        return std::nullopt;
    return GameVerdict{QStringLiteral("The game leaves %1 out of the server info that players "
                                      "see: values there cannot hold \\ or ;.")
                           .arg(cvar)};
}

} // namespace cfg
