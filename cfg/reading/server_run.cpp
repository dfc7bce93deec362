#include <algorithm>
#include <cfg/reading/engine_numbers.h>
#include <cfg/reading/rotation_words.h>
#include <cfg/reading/script_cvars.h>
#include <cfg/reading/script_reading.h>
#include <cfg/reading/server_info_string.h>
#include <cfg/reading/server_run.h>
#include <cfg/reading/shown_comments.h>
#include <cfg/reading/source_text.h>
#include <cfg/reading/spoken.h>
#include <cmath>
#include <limits>
#include <QSet>

namespace cfg {
namespace {

// The engine logs every set of an existing cvar in a line of at most 1,023 bytes:
// "      dvar set NAME VALUE\n".
constexpr qsizetype kLongestLoggedSet = 1006;
// ... and copies the rotation into sv_mapRotationCurrent the same way.
constexpr qsizetype kLongestRotation = 985;
constexpr qsizetype kLongestShownValue = 1023;
const QByteArray kDefaultMap = "mp_trainstation";

// Names are matched without regard to case. Most are written in lower case already, and a
// name taken from the config's own bytes is then used as it is, uncopied.
QByteArray lower(const QByteArray& name) {
    const bool hasCapitals =
        std::any_of(name.cbegin(), name.cend(), [](char c) { return c >= 'A' && c <= 'Z'; });
    return hasCapitals ? name.toLower() : name;
}
QByteArray lower(QByteArrayView name) {
    return lower(name.toByteArray());
}
QByteArray lower(const char* name) {
    return lower(QByteArray(name));
}

bool isValidName(QByteArrayView name) {
    for (char c : name) {
        const bool valid =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!valid)
            return false;
    }
    return true;
}

const QSet<QByteArray>& engineCommands() {
    static const QSet<QByteArray> names = {"banclient",
                                           "banuser",
                                           "clientkick",
                                           "cmdlist",
                                           "crash",
                                           "devmap",
                                           "dir",
                                           "dumpuser",
                                           "dvar_bool",
                                           "dvar_float",
                                           "dvar_int",
                                           "dvardump",
                                           "dvarlist",
                                           "error",
                                           "exec",
                                           "fast_restart",
                                           "fdir",
                                           "freeze",
                                           "fullpath",
                                           "gamecompletestatus",
                                           "heartbeat",
                                           "in_restart",
                                           "kick",
                                           "killserver",
                                           "map",
                                           "map_restart",
                                           "map_rotate",
                                           "meminfo",
                                           "net_dumpprofile",
                                           "onlykick",
                                           "path",
                                           "quit",
                                           "reset",
                                           "say",
                                           "scriptusage",
                                           "serverinfo",
                                           "set",
                                           "seta",
                                           "setfromdvar",
                                           "sets",
                                           "setu",
                                           "snd_refreshvolumemodgroups",
                                           "status",
                                           "stringusage",
                                           "systeminfo",
                                           "tell",
                                           "tempbanclient",
                                           "tempbanuser",
                                           "toggle",
                                           "togglep",
                                           "touchfile",
                                           "unbanuser",
                                           "vstr",
                                           "wait",
                                           "writeconfig",
                                           "writedefaults"};
    return names;
}

const QSet<QByteArray>& gameConsoleCommands() {
    static const QSet<QByteArray> names = {"entitylist", "addip", "removeip", "listip", "say"};
    return names;
}

bool isStockGametype(QByteArrayView name) {
    const QByteArray gametype = lower(name.first(qMin<qsizetype>(name.size(), 63)));
    return gametype == "dm" || gametype == "tdm" || gametype == "sd" || gametype == "hq" ||
           gametype == "ctf";
}

bool isPassword(QByteArrayView name) {
    const QByteArray cvar = lower(name);
    return cvar == "rcon_password" || cvar == "g_password" || cvar == "sv_privatepassword";
}

// An empty value is left out of the server info, and "none" is no game password.
bool publishesPassword(QByteArrayView name, const QByteArray& value) {
    if (!isPassword(name) || value.isEmpty())
        return false;
    return lower(name) != "g_password" || lower(value) != "none";
}

// The value as the engine shows it once it is converted to the cvar's type.
QByteArray converted(CvarType type, QByteArrayView value) {
    switch (type) {
    case CvarType::String:
        return value.toByteArray();
    case CvarType::Int:
        return QByteArray::number(EngineNumbers::wholeNumber(value));
    case CvarType::Float:
        return EngineNumbers::shown(EngineNumbers::number(value));
    case CvarType::Bool:
        return EngineNumbers::wholeNumber(value) != 0 ? "1" : "0";
    }
    return value.toByteArray();
}

double numberOf(CvarType type, QByteArrayView value) {
    return type == CvarType::Float ? EngineNumbers::number(value)
                                   : double(EngineNumbers::wholeNumber(value));
}

// The values a cvar takes, as a person says them: "1 to 64", or "1 or more" where the top is
// the largest float.
QString rangeOf(const RegisteredCvar& cvar) {
    if (cvar.high >= double(std::numeric_limits<float>::max()))
        return QStringLiteral("%1 or more").arg(Spoken::number(cvar.low));
    return QStringLiteral("%1 to %2").arg(Spoken::number(cvar.low), Spoken::number(cvar.high));
}

// A cvar's value as the sentences say it: text in quotes, a number as it is.
QString spokenValue(CvarType type, QByteArrayView value) {
    return type == CvarType::String ? Spoken::quoted(value) : Spoken::text(value);
}

bool outside(const RegisteredCvar& cvar, double number) {
    if (cvar.type != CvarType::Int && cvar.type != CvarType::Float)
        return false;
    return std::isnan(number) || number < cvar.low || number > cvar.high;
}

// What a person means by a value given to a cvar of the type; none when the engine reads it
// as the person does.
std::optional<QString> readOtherwise(CvarType type, QByteArrayView value, QByteArrayView shown) {
    const std::optional<double> plain = EngineNumbers::plainNumber(value);
    switch (type) {
    case CvarType::String:
        return std::nullopt;
    case CvarType::Bool: {
        const bool on = shown == "1";
        const std::optional<bool> meant =
            plain ? std::optional<bool>(*plain != 0) : EngineNumbers::meantSwitch(value);
        if (meant == on)
            return std::nullopt;
        return QStringLiteral("The game reads %1 as %2 (%3).")
            .arg(Spoken::quoted(value), Spoken::text(shown),
                 on ? QStringLiteral("on") : QStringLiteral("off"));
    }
    case CvarType::Int:
    case CvarType::Float:
        if (plain && *plain == numberOf(type, value))
            return std::nullopt;
        return QStringLiteral("The game reads %1 as %2.")
            .arg(Spoken::quoted(value), Spoken::text(shown));
    }
    return std::nullopt;
}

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

bool isBlank(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0xA0;
}

QByteArrayView trimmed(QByteArrayView value) {
    while (!value.isEmpty() && isBlank(value.front()))
        value = value.sliced(1);
    while (!value.isEmpty() && isBlank(value.back()))
        value.chop(1);
    return value;
}

// The value a person reads in the text after a cvar's name: the text up to a comment, without
// the quotes around it.
bool showsValue(QByteArrayView rest, QByteArrayView value) {
    rest = trimmed(rest);
    if (!rest.startsWith('"'))
        return rest == value;
    QByteArrayView inner = rest.sliced(1);
    if (inner.endsWith('"') && !inner.endsWith("\\\""))
        inner.chop(1);
    if (!inner.contains("\\\""))
        return inner == value;
    return inner.toByteArray().replace("\\\"", "\"") == value;
}

// Where a person reads the end of a command that starts at `from`: at a ";" outside quotes, in
// which \" is a quote of the text, or at the line's end.
qsizetype shownCommandEnd(QByteArrayView text, qsizetype from) {
    bool inQuotes = false;
    for (qsizetype i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r' || (c == ';' && !inQuotes))
            return i;
        if (c == '"')
            inQuotes = !inQuotes;
        else if (inQuotes && c == '\\' && i + 1 < text.size() && text[i + 1] == '"')
            ++i;
    }
    return text.size();
}

} // namespace

ServerRun::ServerRun(const SourceText& source, const ShownComments& comments, HighBytes high,
                     bool keepCommands)
    : m_source(source)
    , m_comments(comments)
    , m_high(high)
    , m_keepCommands(keepCommands) {
    for (const RegisteredCvar& cvar : RegisteredCvars::all()) {
        if (cvar.when == Registered::AtStartup)
            registerCvar(cvar);
    }
}

void ServerRun::registerCvar(const RegisteredCvar& registered) {
    Cvar cvar;
    cvar.name = registered.name;
    cvar.type = registered.type;
    cvar.value = converted(registered.type, registered.defaultValue);
    cvar.flags = registered.flags;
    cvar.registered = &registered;
    addCvar(lower(registered.name), std::move(cvar));
}

ServerRun::Cvar* ServerRun::addCvar(const QByteArray& key, Cvar cvar) {
    m_cvars.append(std::move(cvar));
    m_cvarIndex.insert(key, int(m_cvars.size()) - 1);
    return &m_cvars.back();
}

void ServerRun::run(QByteArrayView text) {
    m_text = text;
    const QList<CommandSpan> spans = CommandSplitter::split(text);
    m_ran.reserve(spans.size());
    // A command makes at most one cvar; the game and its scripts make the rest.
    m_cvars.reserve(m_cvars.size() + spans.size() + RegisteredCvars::all().size() + 2);
    m_cvarIndex.reserve(m_cvars.capacity());
    if (m_keepCommands)
        m_commands.reserve(spans.size());
    for (const CommandSpan& span : spans) {
        if (span.cut) {
            const int line = m_source.placeOf(span.begin).line;
            warn(span.end, qMax(span.end + 1, m_source.lineEnd(line)),
                 QStringLiteral("The game cuts this line after 4,095 bytes, drops the next byte "
                                "and runs the rest as a new command."),
                 19);
        }
        m_ran.append({span, CommandTokenizer::words(text, span.begin, span.end, m_high)});
        execute(int(m_ran.size()) - 1);
    }
    finish();
}

void ServerRun::execute(int ran) {
    const Ran& command = m_ran[ran];
    const CommandWords& words = command.words;
    if (words.tooMany) {
        warn(command.span.begin, command.span.end,
             QStringLiteral("The game runs nothing of this command: it drops a command with "
                            "anything after its 512th word, even a space."),
             27);
        return;
    }
    if (words.words.isEmpty())
        return;
    const CommandWord& first = words.words.front();
    const QByteArray name = lower(first.text);
    const bool isSet = name == "set" || name == "sets" || name == "seta" || name == "setu";
    const bool isCommand =
        engineCommands().contains(name) || (m_mapLoaded && gameConsoleCommands().contains(name));
    const ShownComments::Comment* comment = m_comments.at(first.begin);
    if (comment && comment->carriedOver) {
        warnCarriedComment(first.begin, command.span.end);
    } else if (comment && comment->hashLine) {
        // The "#" itself runs as a command the game does not know, and does nothing; so does
        // any other word it does not know.
        if (first.begin != comment->begin && (isSet || isCommand || find(first.text)))
            warn(first.begin, command.span.end,
                 QStringLiteral("The game runs this as a command: for the game # starts no "
                                "comment, and a ; ends the command before it."),
                 13);
    } else if (comment) {
        warn(first.begin, command.span.end,
             QStringLiteral("The game runs this as a command: for the game a ; ends the comment "
                            "before it."),
             14);
    }
    if (isSet) {
        runSet(ran, 1, name);
        return;
    }
    if (!isCommand && words.words.size() >= 2 && find(first.text)) {
        runSet(ran, 0, {});
        return;
    }
    recordCommand(ran, {}, {});
    if (name == "map" || name == "devmap" || name == "map_rotate") {
        loadMap();
        return;
    }
    if (name == "exec" && words.words.size() != 2) {
        warn(first.begin, command.span.end,
             QStringLiteral("The game runs no file here: exec takes exactly one file name."), 7);
        return;
    }
    if (isCommand || find(first.text))
        return;
    // Text after a cut is told of at the cut, and the rest of a value at the value.
    if (comment || command.span.afterCut || first.begin < m_shownValueEnd)
        return;
    // A lone "*/" that closes a comment over several lines runs as a command like the lines
    // before it.
    if (words.words.size() == 1 && first.text == "*/") {
        if (m_comments.carriedEndingAt(first.begin))
            warnCarriedComment(first.begin, command.span.end);
        return;
    }
    // PunkBuster takes its own commands outside the engine's list; what it does with them is
    // not known here. A "#" that a person reads as a comment does nothing either.
    if (name.startsWith("pb_") || name.startsWith('#'))
        return;
    const QString sentence =
        words.words.size() >= 2
            ? QStringLiteral("The game ignores %1: it is neither a command nor a cvar it has, and "
                             "only set makes a new cvar.")
            : QStringLiteral("The game ignores %1: it is neither a command nor a cvar.");
    warn(first.begin, first.end, sentence.arg(Spoken::quoted(first.text)), 31);
}

void ServerRun::warnCarriedComment(qsizetype begin, qsizetype end) {
    warn(begin, end,
         QStringLiteral("The game runs this line as a command: for the game a /* */ comment "
                        "ends with its line."),
         14);
}

void ServerRun::runSet(int ran, int nameWord, QByteArrayView keyword) {
    const Ran& command = m_ran[ran];
    const auto& words = command.words.words;
    if (words.size() < nameWord + 2) {
        recordCommand(ran, {}, {});
        warn(words.front().begin, words.back().end,
             QStringLiteral("The game changes nothing here: set needs a name and a value, \"\" "
                            "for an empty one."),
             32);
        return;
    }
    const CommandWord& name = words[nameWord];
    if (!isValidName(name.text)) {
        recordCommand(ran, {}, {});
        warn(name.begin, name.end,
             QStringLiteral("The game sets nothing here: a cvar name holds only letters, digits "
                            "and _."),
             33);
        return;
    }
    const QByteArray value = joinedValue(command.words, nameWord + 1);
    recordCommand(ran, name.text, value);
    if (!command.span.cut && !command.span.afterCut)
        checkShownValue(ran, nameWord, value);
    Cvar* cvar = find(name.text);
    if (cvar)
        setExisting(ran, nameWord, *cvar, value);
    else
        cvar = setNew(ran, nameWord, value);
    addFlags(ran, *cvar, keyword);
}

bool ServerRun::checkShownValue(int ran, int nameWord, const QByteArray& value) {
    const Ran& command = m_ran[ran];
    const CommandWord& name = command.words.words[nameWord];
    const qsizetype shownEnd = qMax(command.span.end, shownCommandEnd(m_text, name.end));
    const qsizetype commentAt = m_comments.firstFrom(name.end, shownEnd);
    const QByteArrayView rest = m_text.sliced(name.end, commentAt - name.end);
    if (showsValue(rest, value))
        return true;
    const QByteArrayView written = trimmed(rest);
    const Reason reason = reasonFor(ran, nameWord, written, shownEnd, commentAt);
    const qsizetype begin = name.end + (written.data() - rest.data());
    qsizetype end = begin + written.size();
    if (reason.readsPastComment)
        end = qMax(end, command.span.end);
    if (shownEnd > command.span.end)
        m_shownValueEnd = shownEnd;
    warn(begin, qMax(end, begin + 1),
         QStringLiteral("The game sets %1 to %2")
                 .arg(Spoken::text(name.text), Spoken::quoted(value)) +
             reason.sentence,
         reason.fact);
    return false;
}

// Why the value the game sets is not the one the line shows.
ServerRun::Reason ServerRun::reasonFor(int ran, int nameWord, QByteArrayView written,
                                       qsizetype shownEnd, qsizetype commentAt) const {
    const Ran& command = m_ran[ran];
    const auto& words = command.words.words;
    if (shownEnd > command.span.end)
        return {QStringLiteral(", and runs what follows the ; as the next command: the game counts "
                               "every quote, \\\" too, and a ; after an even number of them ends "
                               "the command."),
                14};
    const bool readsPastComment = commentAt < command.span.end && words.back().begin >= commentAt;
    if (readsPastComment && m_text.sliced(commentAt).startsWith("/*/"))
        return {QStringLiteral(": for the game /*/ is a whole comment."), 22, true};
    if (readsPastComment && m_text.sliced(commentAt).startsWith("/*"))
        return {QStringLiteral(": for the game the words after a /* */ comment belong to the "
                               "value."),
                22, true};
    if (written.contains("//"))
        return {QStringLiteral(": for the game // inside a word starts a comment."), 21};
    if (written.contains("/*"))
        return {QStringLiteral(": for the game /* starts a comment."), 22};
    for (qsizetype i = nameWord + 2; i < words.size(); ++i) {
        if (words[i].begin == words[i - 1].end)
            return {QStringLiteral(": for the game a quote ends a word, and the byte after it "
                                   "starts another."),
                    25};
    }
    for (qsizetype i = nameWord + 1; i < words.size() && words.size() > nameWord + 2; ++i) {
        if (words[i].quoted && words[i].text.isEmpty())
            return {QStringLiteral(": for the game \"\" is a word of its own, and it joins the "
                                   "words with one space."),
                    25};
    }
    if (written.contains('"'))
        return {QStringLiteral(": the game ends a quoted word at the next quote that no \\ "
                               "comes before."),
                23};
    return {QStringLiteral(": the game joins the words with one space."), 34};
}

void ServerRun::setExisting(int ran, int nameWord, Cvar& cvar, const QByteArray& value) {
    const Origin origin{ran, nameWord + 1};
    const QByteArrayView cut = QByteArrayView(value).first(qMin(value.size(), kLongestShownValue));
    const QByteArray shown = converted(cvar.type, cut);
    if (cvar.name.size() + shown.size() > kLongestLoggedSet) {
        warnOnValue(origin,
                    QStringLiteral("The server stops at this line: it cannot log a value of %1 "
                                   "longer than %L2 bytes.")
                        .arg(Spoken::text(cvar.name))
                        .arg(kLongestLoggedSet - cvar.name.size()),
                    40);
        m_findings.back().severity = Finding::Severity::Error;
        return;
    }
    const RegisteredCvar* registered = cvar.registered;
    if (registered && outside(*registered, numberOf(cvar.type, cut))) {
        warnOnValue(origin,
                    QStringLiteral("The game refuses %1 and keeps %2 at %3: it takes %4.")
                        .arg(Spoken::quoted(cut), Spoken::text(cvar.name),
                             spokenValue(cvar.type, cvar.value), rangeOf(*registered)),
                    46);
        return;
    }
    const bool cheatsOff = find("sv_cheats")->value == "0";
    QString protection;
    if (cvar.flags & CvarFlag::ReadOnly)
        protection = QStringLiteral("it is read only");
    else if (cvar.flags & CvarFlag::Init)
        protection = QStringLiteral("a config cannot change it, only the server's command line");
    else if ((cvar.flags & CvarFlag::Cheat) && cheatsOff)
        protection = QStringLiteral("it is cheat protected");
    if (!protection.isEmpty()) {
        if (shown != cvar.value)
            warnOnValue(
                origin,
                QStringLiteral("The game keeps %1 at %2: %3.")
                    .arg(Spoken::text(cvar.name), spokenValue(cvar.type, cvar.value), protection),
                cvar.flags & CvarFlag::Init ? 50 : 47);
        return;
    }
    if (const std::optional<QString> note = readOtherwise(cvar.type, cut, shown))
        warnOnValue(origin, *note, 44);
    takeValue(cvar, shown, origin);
}

ServerRun::Cvar* ServerRun::setNew(int ran, int nameWord, const QByteArray& value) {
    const CommandWord& name = m_ran[ran].words.words[nameWord];
    Cvar cvar;
    cvar.name = name.text;
    cvar.value = value;
    cvar.flags = CvarFlag::External;
    cvar.origin = {ran, nameWord + 1};
    cvar.holders.append(cvar.origin);
    return addCvar(lower(name.text), std::move(cvar));
}

// A value that replaces another tells each row that gave the earlier one.
void ServerRun::takeValue(Cvar& cvar, const QByteArray& value, Origin origin) {
    if (value != cvar.value) {
        const int line = m_source.placeOf(m_ran[origin.ran].span.begin).line;
        for (const Origin& holder : std::as_const(cvar.holders))
            warnOnName(holder,
                       QStringLiteral("The game uses %1 instead: line %2 sets %3 again.")
                           .arg(Spoken::quoted(value))
                           .arg(line + 1)
                           .arg(Spoken::text(cvar.name)),
                       39);
        cvar.holders.clear();
    }
    cvar.value = value;
    cvar.origin = origin;
    cvar.holders.append(origin);
}

void ServerRun::addFlags(int ran, Cvar& set, QByteArrayView keyword) {
    const auto& words = m_ran[ran].words.words;
    Cvar* cvar = &set;
    if (keyword.isEmpty())
        return;
    if (keyword == "sets") {
        cvar->flags |= CvarFlag::ServerInfo;
        if (publishesPassword(cvar->name, cvar->value))
            warn(words[0].begin, words[0].end,
                 QStringLiteral("The game shows this password to every player who lists "
                                "servers."),
                 54);
    } else if (keyword == "seta") {
        cvar->flags |= CvarFlag::Archive;
    } else if (keyword == "setu") {
        cvar->flags |= CvarFlag::UserInfo;
    }
}

void ServerRun::loadMap() {
    if (m_mapLoaded)
        return;
    m_mapLoaded = true;
    registerGameCvars();
}

// The game's cvars made by the config take the game's type and range when the map loads; the
// scripts then set the two they show in the server info.
void ServerRun::registerGameCvars() {
    for (const RegisteredCvar& registered : RegisteredCvars::all()) {
        if (registered.when != Registered::AtMapLoad)
            continue;
        Cvar* cvar = find(registered.name);
        if (!cvar) {
            registerCvar(registered);
            continue;
        }
        const QByteArray made = cvar->value;
        cvar->registered = &registered;
        cvar->type = registered.type;
        cvar->flags |= registered.flags;
        const bool cheatsOff = find("sv_cheats")->value == "0";
        if ((registered.flags & CvarFlag::ReadOnly) ||
            ((registered.flags & CvarFlag::Cheat) && cheatsOff)) {
            cvar->value = converted(registered.type, registered.defaultValue);
            if (cvar->value != made)
                warnOnValue(
                    cvar->origin,
                    QStringLiteral("The game uses its own %1 instead when the map loads: "
                                   "%2 is read only.")
                        .arg(spokenValue(cvar->type, cvar->value), Spoken::text(cvar->name)),
                    49);
            continue;
        }
        const QByteArrayView cut =
            QByteArrayView(made).first(qMin(made.size(), kLongestShownValue));
        cvar->value = converted(registered.type, cut);
        if (const std::optional<QString> note = readOtherwise(registered.type, cut, cvar->value))
            warnOnValue(cvar->origin, *note, 44);
        const double number = numberOf(registered.type, cut);
        if (outside(registered, number)) {
            const double clamped = std::isnan(number)
                                       ? registered.low
                                       : std::clamp(number, registered.low, registered.high);
            cvar->value = converted(registered.type, EngineNumbers::shown(clamped));
            warnOnValue(
                cvar->origin,
                QStringLiteral("The game uses %1 instead when the map loads: %2 takes %3.")
                    .arg(Spoken::text(cvar->value), Spoken::text(cvar->name), rangeOf(registered)),
                49);
        }
    }
    for (const char* shownByScripts : {"scr_friendlyfire", "scr_killcam"}) {
        Cvar* cvar = find(shownByScripts);
        if (!cvar) {
            Cvar made;
            made.name = shownByScripts;
            made.value = QByteArrayView(shownByScripts) == "scr_killcam" ? "1" : "0";
            cvar = addCvar(shownByScripts, std::move(made));
        }
        cvar->flags |= CvarFlag::ServerInfoNoUpdate;
    }
}

void ServerRun::finish() {
    checkRotation();
    loadMap();
    checkScriptCvars();
    checkServerInfo();
    checkBans();
    checkLongCreatedValues();
}

void ServerRun::checkRotation() {
    const Cvar* current = find("sv_mapRotationCurrent");
    const Cvar* rotation = current->value.isEmpty() ? find("sv_mapRotation") : current;
    if (current->value.isEmpty() && rotation->value.size() > kLongestRotation &&
        rotation->origin.ran >= 0) {
        warnOnValue(rotation->origin,
                    QStringLiteral("The server stops when it starts the rotation: it takes up to "
                                   "%L1 bytes, and this rotation has %L2.")
                        .arg(kLongestRotation)
                        .arg(rotation->value.size()),
                    65);
        m_findings.back().severity = Finding::Severity::Error;
    }
    const QList<RotationWord> words = RotationWords::split(rotation->value);
    const Origin origin = rotation->origin;
    const auto warnOnWord = [&](const RotationWord& word, const QString& sentence, int fact) {
        if (origin.ran >= 0)
            warn(valueOffset(origin, word.begin), valueOffset(origin, word.end - 1) + 1, sentence,
                 fact);
    };
    const auto maySplit = [&](const RotationWord& word) {
        warnOnWord(word,
                   QStringLiteral("The game may read %1 as several words: only letters, digits "
                                  "and _ are sure to stay together.")
                       .arg(Spoken::quoted(word.text)),
                   67);
    };
    QList<QByteArray> maps;
    QByteArray leadingGametype; // the last one before the first map
    bool gametypeFirst = false;
    bool sure = true;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const RotationWord& word = words[i];
        if (!RotationWords::isPlainName(word.text)) {
            maySplit(word);
            sure = false;
            continue;
        }
        if (!sure)
            continue;
        const QByteArray keyword = lower(word.text);
        if (keyword != "gametype" && keyword != "map") {
            warnOnWord(word,
                       QStringLiteral("The game skips %1: a rotation holds only the words "
                                      "gametype and map, each followed by its value.")
                           .arg(Spoken::quoted(word.text)),
                       68);
            continue;
        }
        if (i + 1 == words.size()) {
            warnOnWord(word,
                       QStringLiteral("The game finds no value after %1 and restarts the map "
                                      "instead.")
                           .arg(Spoken::quoted(word.text)),
                       69);
            break;
        }
        const RotationWord& value = words[++i];
        if (!RotationWords::isPlainName(value.text)) {
            maySplit(value);
            sure = false;
            continue;
        }
        if (keyword == "map") {
            maps.append(value.text);
            continue;
        }
        gametypeFirst = gametypeFirst || maps.isEmpty();
        if (maps.isEmpty())
            leadingGametype = value.text;
        if (!isStockGametype(value.text))
            warnOnWord(value,
                       QStringLiteral("The game plays dm instead of %1, unless a mod adds it: "
                                      "its own gametypes are dm, tdm, sd, hq and ctf.")
                           .arg(Spoken::quoted(value.text)),
                       51);
    }
    // The longest name, where the size of the server info matters.
    m_mapName.clear();
    for (const QByteArray& map : std::as_const(maps)) {
        if (map.size() > m_mapName.size())
            m_mapName = lower(map.first(qMin<qsizetype>(map.size(), 63)));
    }
    if (m_mapName.isEmpty())
        m_mapName = kDefaultMap;
    const Cvar* gametype = find("g_gametype");
    checkGametypeReplaced(gametype, leadingGametype);
    if (!gametypeFirst && gametype->origin.ran >= 0 && !isStockGametype(gametype->value))
        warnOnValue(gametype->origin,
                    QStringLiteral("The game plays dm instead of %1, unless a mod adds it: its "
                                   "own gametypes are dm, tdm, sd, hq and ctf.")
                        .arg(Spoken::quoted(gametype->value)),
                    51);
}

// The rotation runs after the file, and its gametype before the first map sets g_gametype at
// once.
void ServerRun::checkGametypeReplaced(const Cvar* gametype, const QByteArray& leading) {
    if (leading.isEmpty() || gametype->origin.ran < 0)
        return;
    const auto asLoaded = [](const QByteArray& name) {
        return lower(name.first(qMin<qsizetype>(name.size(), 63)));
    };
    if (asLoaded(leading) == asLoaded(gametype->value))
        return;
    warnOnValue(gametype->origin,
                QStringLiteral("The game plays %1 instead: the rotation's gametype before its "
                               "first map replaces g_gametype.")
                    .arg(Spoken::quoted(leading)),
                68);
}

void ServerRun::checkScriptCvars() {
    const Cvar* grace = find("scr_sd_graceperiod");
    const double graceSeconds = ScriptReading::graceSeconds(grace ? grace->value : QByteArray());
    for (const ScriptCvar& script : ScriptCvars::all()) {
        const Cvar* cvar = find(script.name);
        if (!cvar || cvar->origin.ran < 0)
            continue;
        if (const std::optional<ScriptVerdict> verdict =
                ScriptReading::judge(script, cvar->value, graceSeconds)) {
            warnOnValue(cvar->origin, verdict->sentence, verdict->fact);
            m_findings.back().severity = verdict->severity;
        }
    }
}

// The keys the server info leaves out: each one the config set is told on its row; the game's
// own are told on the row of the longest key the config put in before them.
void ServerRun::checkServerInfo() {
    QList<InfoKey> keys;
    for (int i = 0; i < m_cvars.size(); ++i) {
        const Cvar& cvar = m_cvars[i];
        if (cvar.flags & (CvarFlag::ServerInfo | CvarFlag::ServerInfoNoUpdate))
            keys.append({cvar.name, lower(cvar.name) == "mapname" ? m_mapName : cvar.value, i});
    }
    ServerInfoString::build(keys);
    QList<QByteArray> droppedOwn;
    const InfoKey* largest = nullptr;
    for (const InfoKey& key : std::as_const(keys)) {
        const Origin& origin = m_cvars[key.owner].origin;
        if (key.kept && origin.ran >= 0 && (!largest || key.pairSize > largest->pairSize))
            largest = &key;
        if (key.kept)
            continue;
        if (origin.ran < 0) {
            droppedOwn.append(key.name);
            continue;
        }
        warnOnName(origin,
                   QStringLiteral("The game leaves %1 out of the server info: the keys before it "
                                  "fill its 1,024 bytes.")
                       .arg(Spoken::text(key.name)),
                   56);
    }
    if (!droppedOwn.isEmpty() && largest)
        warnOnName(m_cvars[largest->owner].origin,
                   QStringLiteral("The game leaves %1 out of the server info: the keys before them "
                                  "fill its 1,024 bytes.")
                       .arg(Spoken::list(droppedOwn)),
                   57);
}

void ServerRun::checkBans() {
    const Cvar* bans = find("g_banIPs");
    if (!bans || bans->origin.ran < 0)
        return;
    const QByteArray list = bans->value.first(qMin(bans->value.size(), kLongestShownValue));
    const auto warnOnEntry = [&](qsizetype begin, qsizetype end, const QString& sentence,
                                 int fact) {
        warn(valueOffset(bans->origin, begin), valueOffset(bans->origin, end - 1) + 1, sentence,
             fact);
    };
    qsizetype begin = 0;
    for (qsizetype space = list.indexOf(' '); space >= 0;
         begin = space + 1, space = list.indexOf(' ', begin)) {
        if (space == begin)
            continue;
        const QByteArrayView entry = QByteArrayView(list).sliced(begin, space - begin);
        const std::optional<BanAddress> address = banAddress(entry);
        if (!address)
            warnOnEntry(begin, space,
                        QStringLiteral("The game refuses %1 and deletes it from g_banIPs: each "
                                       "part of an address starts with a digit, and 0, not *, "
                                       "stands for any number.")
                            .arg(Spoken::quoted(entry)),
                        61);
        else if (address->wrapped)
            warnOnEntry(begin, space,
                        QStringLiteral("The game reads %1 as %2: it keeps each part of an address "
                                       "in one byte.")
                            .arg(Spoken::quoted(entry), Spoken::text(address->address)),
                        61);
    }
    if (begin >= list.size())
        return;
    warnOnEntry(begin, list.size(),
                QStringLiteral("The game never reads %1: it takes an address only when a space "
                               "follows it.")
                    .arg(Spoken::quoted(list.sliced(begin))),
                60);
}

void ServerRun::checkLongCreatedValues() {
    for (const Cvar& cvar : std::as_const(m_cvars)) {
        if (!(cvar.flags & CvarFlag::External) || cvar.value.size() <= kLongestShownValue ||
            !(cvar.flags & (CvarFlag::ServerInfo | CvarFlag::Archive)) || cvar.origin.ran < 0)
            continue;
        warnOnValue(cvar.origin,
                    QStringLiteral("The server stops when it shows this value: the game shows "
                                   "cvar values of up to 1,023 bytes."),
                    41);
        m_findings.back().severity = Finding::Severity::Error;
    }
}

ServerRun::Cvar* ServerRun::find(const QByteArray& name) {
    const auto found = m_cvarIndex.constFind(lower(name));
    return found == m_cvarIndex.cend() ? nullptr : &m_cvars[found.value()];
}

// The words after the name joined by one space, as far as the engine's measure lets them: it
// measures each word from its second byte, so an empty word counts as long as the next one.
QByteArray ServerRun::joinedValue(const CommandWords& words, int first) const {
    const auto& list = words.words;
    if (list.size() == first + 1)
        return list.back().text;
    QByteArray value;
    qsizetype total = 0;
    for (qsizetype i = first; i < list.size(); ++i) {
        const qsizetype measure = !list[i].text.isEmpty() ? list[i].text.size() - 1
                                  : i + 1 < list.size()   ? list[i + 1].text.size()
                                                          : 0;
        if (total + measure + 1 > 4093)
            break;
        value += list[i].text;
        if (i + 1 < list.size())
            value += ' ';
        total += measure + 1;
    }
    return value;
}

qsizetype ServerRun::valueOffset(const Origin& origin, qsizetype offset) const {
    const auto& words = m_ran[origin.ran].words.words;
    qsizetype position = 0;
    for (qsizetype i = origin.firstValueWord; i < words.size(); ++i) {
        const CommandWord& word = words[i];
        if (offset < position + word.text.size() || i + 1 == words.size())
            return qMin(word.begin + (word.quoted ? 1 : 0) + (offset - position),
                        qMax(word.end - 1, word.begin));
        position += word.text.size() + 1;
    }
    return words.back().end;
}

void ServerRun::warnOnName(const Origin& origin, const QString& sentence, int fact) {
    const CommandWord& name = m_ran[origin.ran].words.words[origin.firstValueWord - 1];
    warn(name.begin, name.end, sentence, fact);
}

void ServerRun::warnOnValue(const Origin& origin, const QString& sentence, int fact) {
    const auto& words = m_ran[origin.ran].words.words;
    const qsizetype begin = words[qMin<qsizetype>(origin.firstValueWord, words.size() - 1)].begin;
    warn(begin, words.back().end, sentence, fact);
}

void ServerRun::addAt(Finding::Severity severity, qsizetype begin, qsizetype end,
                      const QString& sentence, int fact) {
    const SourceText::Place place = m_source.placeOf(begin);
    const qsizetype lineEnd = m_source.lineEnd(place.line) - m_source.lineStart(place.line);
    const int last = int(qMin<qsizetype>(place.column + (end - begin), qMax(lineEnd, 1)));
    m_findings.append(
        {severity, place.line, place.column, qMax(last, place.column + 1), sentence, fact});
}

void ServerRun::recordCommand(int ran, const QByteArray& cvar, const QByteArray& value) {
    if (!m_keepCommands)
        return;
    const Ran& command = m_ran[ran];
    const SourceText::Place place = m_source.placeOf(command.span.begin);
    ReadCommand read;
    read.line = place.line;
    read.start = place.column;
    read.end = place.column + int(command.span.end - command.span.begin);
    for (const CommandWord& word : command.words.words)
        read.words.append(Spoken::text(word.text));
    read.cvar = Spoken::text(cvar);
    read.value = Spoken::text(value);
    m_commands.append(std::move(read));
}

} // namespace cfg
