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

// Why the value the game sets is not the one the line shows.
std::pair<QString, int> reasonFor(QByteArrayView shown) {
    if (shown.contains("//"))
        return {QStringLiteral(": for the game // inside a word starts a comment."), 21};
    if (shown.contains("/*"))
        return {QStringLiteral(": for the game /* starts a comment."), 22};
    if (shown.contains('"'))
        return {QStringLiteral(": the game ends a quoted word at the next quote that no \\ "
                               "comes before."),
                23};
    return {QStringLiteral(": the game joins the words with one space."), 34};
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
             QStringLiteral("The game runs nothing of this command: it has more than 512 words."),
             27);
        return;
    }
    if (words.words.isEmpty())
        return;
    const CommandWord& first = words.words.front();
    const ShownComments::Comment* comment = m_comments.at(first.begin);
    if (comment && comment->carriedOver) {
        warn(first.begin, command.span.end,
             QStringLiteral("The game runs this line as a command: for the game a /* */ comment "
                            "ends with its line."),
             14);
    } else if (comment) {
        warn(first.begin, command.span.end,
             QStringLiteral("The game runs this as a command: for the game a ; ends the comment "
                            "before it."),
             14);
    }
    const QByteArray name = lower(first.text);
    if (name == "set" || name == "sets" || name == "seta" || name == "setu") {
        runSet(ran, 1, name);
        return;
    }
    const bool isCommand =
        engineCommands().contains(name) || (m_mapLoaded && gameConsoleCommands().contains(name));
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
    // Text after a cut is told of at the cut; a lone "*/" ends a comment on a line of its own.
    if (comment || command.span.afterCut || (words.words.size() == 1 && first.text == "*/"))
        return;
    // PunkBuster takes its own commands outside the engine's list; what it does with them is
    // not known here.
    if (name.startsWith("pb_"))
        return;
    const QString sentence =
        words.words.size() >= 2
            ? QStringLiteral("The game ignores %1: it is neither a command nor a cvar it has, and "
                             "only set makes a new cvar.")
            : QStringLiteral("The game ignores %1: it is neither a command nor a cvar.");
    warn(first.begin, first.end, sentence.arg(Spoken::quoted(first.text)), 31);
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
    const qsizetype end = m_comments.firstFrom(name.end, command.span.end);
    const QByteArrayView rest = m_text.sliced(name.end, end - name.end);
    if (showsValue(rest, value))
        return true;
    const QByteArrayView written = trimmed(rest);
    const auto [reason, fact] = reasonFor(written);
    const qsizetype begin = name.end + (written.data() - rest.data());
    warn(begin, qMax(begin + written.size(), begin + 1),
         QStringLiteral("The game sets %1 to %2")
                 .arg(Spoken::text(name.text), Spoken::quoted(value)) +
             reason,
         fact);
    return false;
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
                    QStringLiteral("The game refuses %1 and keeps %2 at %3: it takes %4 to %5.")
                        .arg(Spoken::quoted(cut), Spoken::text(cvar.name), Spoken::text(cvar.value),
                             Spoken::number(registered->low), Spoken::number(registered->high)),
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
            warnOnValue(origin,
                        QStringLiteral("The game keeps %1 at %2: %3.")
                            .arg(Spoken::text(cvar.name), Spoken::quoted(cvar.value), protection),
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
        if (isPassword(cvar->name))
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
                warnOnValue(cvar->origin,
                            QStringLiteral("The game uses its own %1 instead when the map loads: "
                                           "%2 is read only.")
                                .arg(Spoken::quoted(cvar->value), Spoken::text(cvar->name)),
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
            warnOnValue(cvar->origin,
                        QStringLiteral("The game uses %1 instead when the map loads: %2 takes %3 "
                                       "to %4.")
                            .arg(Spoken::text(cvar->value), Spoken::text(cvar->name),
                                 Spoken::number(registered.low), Spoken::number(registered.high)),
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
    if (!gametypeFirst && gametype->origin.ran >= 0 && !isStockGametype(gametype->value))
        warnOnValue(gametype->origin,
                    QStringLiteral("The game plays dm instead of %1, unless a mod adds it: its "
                                   "own gametypes are dm, tdm, sd, hq and ctf.")
                        .arg(Spoken::quoted(gametype->value)),
                    51);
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
    const qsizetype lastBegin = list.lastIndexOf(' ') + 1;
    if (lastBegin >= list.size())
        return;
    warn(valueOffset(bans->origin, lastBegin), valueOffset(bans->origin, list.size() - 1) + 1,
         QStringLiteral("The game never reads %1: it takes an address only when a space follows "
                        "it.")
             .arg(Spoken::quoted(list.sliced(lastBegin))),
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
