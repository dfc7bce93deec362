/*
 * Words the facts recorded about a cvar as the lines of a text card. Each helper or method turns
 * one side of the facts into a phrase, and an empty phrase means there is nothing to tell: text
 * and typeLine leave that part out. Where scriptRead is set, the way the scripts read the cvar
 * replaces the engine's type and range, so typeText, defaultText and rangeText look at it before
 * the registration and type.
 */
#include <cfg/reference/cvar_card.h>
#include <limits>
#include <QStringList>

namespace cfg {
namespace {

// A double holds both int limits exactly, so engineRange can compare a bound with them directly.
constexpr double kIntMax = std::numeric_limits<int>::max();
constexpr double kIntMin = std::numeric_limits<int>::min();
constexpr double kFloatMax = std::numeric_limits<float>::max();

QString number(double value) {
    // Twelve significant digits print 2147483647 in full rather than with an exponent, and 'g'
    // drops trailing zeros, so 20.0 gives "20".
    return QString::number(value, 'g', 12);
}

// "0, 1, 2 or 3"
QString listed(const QStringList& words) {
    // An empty list has to leave here, since first(-1) below is out of range; a single word needs
    // no "or".
    if (words.size() < 2)
        return words.join(QString());
    return words.first(words.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") +
           words.back();
}

QString scriptsReadAs(const CvarFacts& facts) {
    switch (facts.scriptRead) {
    case ScriptReadKind::Minutes:
        return QStringLiteral("minutes");
    case ScriptReadKind::Seconds:
        return QStringLiteral("seconds");
    case ScriptReadKind::WholeNumber:
        return QStringLiteral("a whole number");
    case ScriptReadKind::Switch:
        return QStringLiteral("a switch (0 off, other whole numbers on)");
    case ScriptReadKind::SwitchThenDecimal:
        return QStringLiteral("a switch (0 off, other numbers on)");
    case ScriptReadKind::ExactText: {
        // The accepted texts are kept in one string with spaces between: "0 1 2" becomes "exactly
        // one of 0, 1 or 2".
        const QStringList accepted = QString::fromLatin1(facts.accepted).split(u' ');
        return accepted.size() == 1 ? QStringLiteral("exactly %1").arg(accepted.front())
                                    : QStringLiteral("exactly one of %1").arg(listed(accepted));
    }
    // Both give an empty phrase, which typeText shows as plain "text".
    case ScriptReadKind::Text:
    case ScriptReadKind::None:
        break;
    }
    return {};
}

// A bound at the limit of the cvar's type counts as no bound. An Int from 0 to 2147483647 reads "0
// or more", while a Float with the same bounds reads "0 to 2147483647", as its limit is far
// higher.
QString engineRange(const CvarFacts& facts) {
    const bool isInt = facts.type == CvarValueType::Int;
    const double top = isInt ? kIntMax : kFloatMax;
    if (facts.low == facts.high)
        return QStringLiteral("%1 only").arg(number(facts.low));
    // Tested before the open top alone, which would otherwise print the type's lowest number as a
    // real bound.
    if (facts.high >= top && facts.low <= (isInt ? kIntMin : -kFloatMax))
        return isInt ? QStringLiteral("any whole number") : QStringLiteral("any number");
    if (facts.high >= top)
        return QStringLiteral("%1 or more").arg(number(facts.low));
    // A low bound at the type's limit is still printed when the top is a real one.
    return QStringLiteral("%1 to %2").arg(number(facts.low), number(facts.high));
}

QString scriptRange(const CvarFacts& facts) {
    // Both bounds are tested first; otherwise a range of 1 to 10 would come out as "up to 10".
    if (facts.scriptLow && facts.scriptHigh)
        return QStringLiteral("%1 to %2").arg(number(*facts.scriptLow), number(*facts.scriptHigh));
    if (facts.scriptHigh)
        return QStringLiteral("up to %1").arg(number(*facts.scriptHigh));
    if (facts.scriptLow)
        return QStringLiteral("%1 or more").arg(number(*facts.scriptLow));
    return {};
}

} // namespace

QString CvarCard::versionName(GameVersion version) {
    switch (version) {
    case GameVersion::V1_0:
        return QStringLiteral("1.0");
    case GameVersion::V1_2:
        return QStringLiteral("1.2");
    case GameVersion::V1_3:
        return QStringLiteral("1.3");
    }
    return {};
}

QString CvarCard::readerText() const {
    switch (facts().reader) {
    case CvarReader::Server:
        return QStringLiteral("the server");
    case CvarReader::Scripts:
        return QStringLiteral("the game's scripts");
    case CvarReader::ServerAndScripts:
        return QStringLiteral("the server and the game's scripts");
    case CvarReader::Nothing:
        return QStringLiteral("nothing in the stock game %1: a mod may read it")
            .arg(versionName(m_version));
    case CvarReader::NotKnown:
        return QStringLiteral("not known");
    // Gives an empty phrase, so the card has no such line, whereas NotKnown is told to the reader.
    case CvarReader::NotRecorded:
        break;
    }
    return {};
}

QString CvarCard::typeText() const {
    const CvarFacts& f = facts();
    if (f.scriptRead != ScriptReadKind::None) {
        const QString readAs = scriptsReadAs(f);
        return readAs.isEmpty() ? QStringLiteral("text")
                                : QStringLiteral("text, read by the scripts as %1").arg(readAs);
    }
    // Comes before the switch, so the engine type is described only for a registered cvar.
    if (f.registration == CvarRegistration::None)
        return QStringLiteral("text, made when a config sets it");
    switch (f.type) {
    case CvarValueType::String:
        return QStringLiteral("text");
    case CvarValueType::Int:
        return QStringLiteral("whole number");
    case CvarValueType::Float:
        return QStringLiteral("number");
    case CvarValueType::Bool:
        return QStringLiteral("switch (0 off, other whole numbers on, words such as yes count as "
                              "0)");
    }
    return {};
}

QString CvarCard::defaultText() const {
    const CvarFacts& f = facts();
    // Null means that no default is recorded and must be ruled out before the first byte is read.
    // A default that is there but has no characters is told as "empty".
    if (!f.defaultValue) {
        return f.registration == CvarRegistration::None ? QStringLiteral("none")
                                                        : QStringLiteral("not recorded");
    }
    if (*f.defaultValue == '\0')
        return QStringLiteral("empty");
    const QString value = QString::fromUtf8(f.defaultValue);
    if (f.scriptRead != ScriptReadKind::None)
        return QStringLiteral("%1 (put in by the scripts when empty)").arg(value);
    return value;
}

QString CvarCard::rangeText() const {
    const CvarFacts& f = facts();
    if (f.scriptRead != ScriptReadKind::None)
        return scriptRange(f);
    // The engine's bounds are told for Int and Float alone.
    if (f.registration == CvarRegistration::None || f.type == CvarValueType::String ||
        f.type == CvarValueType::Bool)
        return {};
    return engineRange(f);
}

// The table is built at the first call and kept. Its order is the order of the words on the card,
// whatever the values of the flags. A cvar with none of these flags gives an empty string, which
// drops the line.
QString CvarCard::flagsText() const {
    // clang-format off
    static const QList<std::pair<unsigned, QString>> words = {
        {DvarFlag::Archive, QStringLiteral("saved by the server in config_mp_server.cfg")},
        {DvarFlag::UserInfo, QStringLiteral("in each player's own info")},
        {DvarFlag::ServerInfo, QStringLiteral("in the server info")},
        {DvarFlag::ServerInfoNoUpdate, QStringLiteral("put in the server info by the scripts")},
        {DvarFlag::SystemInfo, QStringLiteral("sent to the players' games")},
        {DvarFlag::Init, QStringLiteral("write-protected")},
        {DvarFlag::Latch, QStringLiteral("latched: a change waits")},
        {DvarFlag::ReadOnly, QStringLiteral("read only")},
        {DvarFlag::Cheat, QStringLiteral("cheat-protected")},
    };
    // clang-format on
    QStringList marked;
    for (const auto& [flag, word] : words) {
        if (facts().flags & flag)
            marked.append(word);
    }
    return marked.join(QStringLiteral(", "));
}

QString CvarCard::takesEffectText() const {
    // The value is read through the dereference below, so one that is not set has to leave first.
    if (!facts().takesEffect)
        return {};
    switch (*facts().takesEffect) {
    case TakesEffect::AtOnce:
        return QStringLiteral("at once");
    case TakesEffect::NextMap:
        return QStringLiteral("next map");
    case TakesEffect::NextRound:
        return QStringLiteral("next round");
    case TakesEffect::NextStart:
        return QStringLiteral("only at the next start");
    case TakesEffect::CommandLineOnly:
        return QStringLiteral("only on the server's command line");
    case TakesEffect::Never:
        return QStringLiteral("never");
    }
    return {};
}

// Builds a line such as "Type: whole number; default 20; range 0 or more". The range part goes
// when rangeText is empty.
QString CvarCard::typeLine() const {
    QString line = QStringLiteral("Type: %1; ").arg(typeText());
    // A missing default is worded here and not by defaultText, whose "none" would read "default
    // none" in this sentence.
    if (!facts().defaultValue)
        line += facts().registration == CvarRegistration::None
                    ? QStringLiteral("no default")
                    : QStringLiteral("default not recorded");
    else
        line += QStringLiteral("default %1").arg(defaultText());
    const QString range = rangeText();
    if (!range.isEmpty())
        line += QStringLiteral("; range %1").arg(range);
    return line;
}

QString CvarCard::text() const {
    QString card;
    // Skips the label together with an empty text, so no label stands alone.
    const auto addLine = [&card](const QString& label, const QString& text) {
        if (!text.isEmpty())
            card += label + text + u'\n';
    };
    addLine(QString(), meaning());
    addLine(QStringLiteral("Read by: "), readerText());
    // The label is empty because typeLine brings its own "Type: ". That line is never empty, so
    // the card always has at least one line.
    addLine(QString(), typeLine());
    addLine(QStringLiteral("Flags: "), flagsText());
    addLine(QStringLiteral("Takes effect: "), takesEffectText());
    addLine(QStringLiteral("Watch for: "), watchFor());
    return card;
}

} // namespace cfg
