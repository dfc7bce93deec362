/*
 * Plays a config command by command against a store of cvars and gathers findings where the text
 * and its effect on the server part ways. Each command is appended to m_ran and handed on by its
 * index, which the cvars' origins keep, so a later finding can be placed on the words that gave a
 * value. Order matters: cvars made and maps loaded by earlier commands decide how later words are
 * taken. Checks that need the final values wait for the end of the text. State stays in the object
 * after a run, so one object serves one text.
 */
#include <cfg/reading/ban_check.h>
#include <cfg/reading/cvar_values.h>
#include <cfg/reading/engine_commands.h>
#include <cfg/reading/engine_limits.h>
#include <cfg/reading/joined_value.h>
#include <cfg/reading/map_load.h>
#include <cfg/reading/rotation_check.h>
#include <cfg/reading/script_cvars.h>
#include <cfg/reading/script_reading.h>
#include <cfg/reading/server_info_check.h>
#include <cfg/reading/server_run.h>
#include <cfg/reading/shown_comments.h>
#include <cfg/reading/shown_value.h>
#include <cfg/reading/source_text.h>
#include <cfg/reading/spoken.h>

namespace cfg {
namespace {

using namespace Qt::StringLiterals;

// Compares with ASCII ranges, so no locale can let a high byte through. An empty name has no byte
// to refuse and passes.
bool isValidName(QByteArrayView name) {
    for (char c : name) {
        const bool valid =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!valid)
            return false;
    }
    return true;
}

} // namespace

ServerRun::ServerRun(const SourceText& source, const ShownComments& comments, HighBytes high,
                     bool keepCommands)
    : m_source(source)
    , m_comments(comments)
    , m_high(high)
    , m_keepCommands(keepCommands)
    , m_place(source, m_ran, m_findings) {
    // Before the first map load only these cvars exist. A line "name value" for another one is no
    // set until a map load or an earlier set has made the cvar.
    for (const RegisteredCvar& cvar : RegisteredCvars::all()) {
        if (cvar.when == Registered::AtStartup)
            m_cvars.registerCvar(cvar);
    }
}

void ServerRun::run(QByteArrayView text) {
    m_text = text;
    const QList<CommandSpan> spans = CommandSplitter::split(text);
    m_ran.reserve(spans.size());
    // A command makes at most one cvar; the game and its scripts make the rest.
    m_cvars.reserve(m_cvars.all().size() + spans.size() + RegisteredCvars::all().size() + 2);
    if (m_keepCommands)
        m_commands.reserve(spans.size());
    for (const CommandSpan& span : spans) {
        // The mark runs from the cut to the end of the line, and covers at least the one byte that
        // the splitter drops there.
        if (span.cut) {
            const int line = m_source.placeOf(span.begin).line;
            m_place.onText(span.end, qMax(span.end + 1, m_source.lineEnd(line)),
                           {FindingKind::LineCut});
        }
        // The words may point into the text, so its bytes must stay in place during the run. The
        // command has to be in m_ran before it is executed, since execute and all it calls look it
        // up by index.
        m_ran.append({span, CommandTokenizer::words(text, span.begin, span.end, m_high)});
        execute(int(m_ran.size()) - 1);
    }
    finish();
}

void ServerRun::execute(int ran) {
    const RanCommand& command = m_ran[ran];
    const CommandWords& words = command.words;
    // Such a command is left out of the recorded commands too, as is one without words, such as a
    // line with only a comment.
    if (words.tooMany) {
        m_place.onText(command.span.begin, command.span.end, {FindingKind::TooManyWords});
        return;
    }
    if (words.words.isEmpty())
        return;
    const CommandWord& first = words.words.front();
    const QByteArray name = CvarStore::lower(first.text);
    const bool isSet = EngineCommands::isSet(name);
    // Game commands count only once a map is loaded; the same word earlier in the file is taken as
    // a cvar or as unknown.
    const bool isCommand = EngineCommands::isEngineCommand(name) ||
                           (m_mapLoaded && EngineCommands::isGameCommand(name));
    // Asked before the command takes effect, so a cvar that this very command creates does not yet
    // count as known.
    const bool inComment = tellRunComment(ran, isSet || isCommand || m_cvars.find(first.text));
    if (isSet) {
        runSet(ran, 1, name);
        return;
    }
    // A known cvar's name with a value acts as a set whose name is word 0; the empty keyword makes
    // addFlags add nothing. A command of the same name wins over the cvar. The name alone changes
    // nothing and goes on to be recorded.
    if (!isCommand && words.words.size() >= 2 && m_cvars.find(first.text)) {
        runSet(ran, 0, {});
        return;
    }
    recordCommand(ran, {}, {});
    if (name == "map" || name == "devmap" || name == "map_rotate") {
        loadMap();
        return;
    }
    if (name == "exec" && words.words.size() != 2) {
        m_place.onText(first.begin, command.span.end, {FindingKind::ExecArguments});
        return;
    }
    if (isCommand || m_cvars.find(first.text))
        return;
    // Text after a cut is told of at the cut, and the rest of a value at the value.
    if (inComment || command.span.afterCut || first.begin < m_shownValueEnd)
        return;
    tellUnknownCommand(ran);
}

// True for each command that starts inside a shown comment, even when a "#" line gave no finding,
// so that execute does not report its words as unknown as well.
bool ServerRun::tellRunComment(int ran, bool known) {
    const RanCommand& command = m_ran[ran];
    const CommandWord& first = command.words.words.front();
    const ShownComments::Comment* comment = m_comments.at(first.begin);
    if (!comment)
        return false;
    if (comment->carriedOver) {
        m_place.onText(first.begin, command.span.end, {FindingKind::BlockCommentEndsAtLine});
    } else if (comment->hashLine) {
        // The "#" itself runs as a command the game does not know, and does nothing; so does
        // any other word it does not know.
        if (first.begin != comment->begin && known)
            m_place.onText(first.begin, command.span.end, {FindingKind::HashCommentRuns});
    } else {
        m_place.onText(first.begin, command.span.end, {FindingKind::CommentRuns});
    }
    return true;
}

void ServerRun::tellUnknownCommand(int ran) {
    const RanCommand& command = m_ran[ran];
    const auto& words = command.words.words;
    const CommandWord& first = words.front();
    // A lone "*/" that closes a comment over several lines runs as a command like the lines
    // before it.
    if (words.size() == 1 && first.text == "*/") {
        if (m_comments.carriedEndingAt(first.begin))
            m_place.onText(first.begin, command.span.end, {FindingKind::BlockCommentEndsAtLine});
        return;
    }
    // PunkBuster takes its own commands outside the engine's list; what it does with them is
    // not known here. A "#" that a person reads as a comment does nothing either.
    const QByteArray name = CvarStore::lower(first.text);
    if (name.startsWith("pb_") || name.startsWith('#'))
        return;
    // With a second word the line has the form of a set, so the word is named as a cvar; alone it
    // is named as a command.
    m_place.onText(first.begin, first.end,
                   {words.size() >= 2 ? FindingKind::UnknownCvar : FindingKind::UnknownCommand,
                    {{"word"_L1, Spoken::quoted(first.text)}}});
}

void ServerRun::runSet(int ran, int nameWord, const QByteArray& keyword) {
    const RanCommand& command = m_ran[ran];
    const auto& words = command.words.words;
    // A name and at least one value word are needed: "set x" has 2 words where nameWord 1 asks for
    // 3. Each way through this method records the command exactly once, with the value as written,
    // even if the cvar then refuses it.
    if (words.size() < nameWord + 2) {
        recordCommand(ran, {}, {});
        m_place.onText(words.front().begin, words.back().end, {FindingKind::SetWithoutValue});
        return;
    }
    const CommandWord& name = words[nameWord];
    if (!isValidName(name.text)) {
        recordCommand(ran, {}, {});
        m_place.onText(name.begin, name.end, {FindingKind::BadCvarName});
        return;
    }
    const QByteArray value = JoinedValue::of(command.words, nameWord + 1);
    recordCommand(ran, name.text, value);
    // A cut command already has its own finding, and its value is not the one on the line.
    if (!command.span.cut && !command.span.afterCut)
        tellShownValue(ran, nameWord, value);
    StoredCvar* cvar = m_cvars.find(name.text);
    if (cvar)
        setExisting(ran, nameWord, *cvar, value);
    else
        cvar = setNew(ran, nameWord, value);
    // Flags are added even when setExisting kept the old value.
    addFlags(ran, *cvar, keyword);
}

void ServerRun::tellShownValue(int ran, int nameWord, const QByteArray& value) {
    const RanCommand& command = m_ran[ran];
    const std::optional<ShownValueDifference> difference =
        ShownValue::compare(m_text, m_comments, command, nameWord, value);
    if (!difference)
        return;
    // With "set x a;b" the command ends at the ";", while a reader may see the value run on to the
    // "b". Keeping that end stops execute from reporting "b" as unknown. It needs no reset, as
    // commands come in rising order and soon start past it.
    if (difference->shownEnd > command.span.end)
        m_shownValueEnd = difference->shownEnd;
    m_place.onText(difference->begin, difference->end,
                   {difference->why,
                    {{"name"_L1, Spoken::text(command.words.words[nameWord].text)},
                     {"value"_L1, Spoken::quoted(value)}}});
}

// The checks run in a fixed order and the first that fails ends the set: length, range, then
// protection. An out-of-range value for a read-only cvar is thus reported as refused, not as
// read-only. Until takeValue is reached, value, origin and holders stay as they were.
void ServerRun::setExisting(int ran, int nameWord, StoredCvar& cvar, const QByteArray& value) {
    const CvarOrigin origin{ran, nameWord + 1};
    const QByteArrayView cut =
        QByteArrayView(value).first(qMin(value.size(), limits::kLongestShownValue));
    const QByteArray shown = CvarValues::converted(cvar.type, cut);
    // Name and converted value share one limit, and a sum equal to it still passes. A name of 10
    // bytes leaves the limit less 10 for the value, which is the number the finding gives.
    if (cvar.name.size() + shown.size() > limits::kLongestLoggedSet) {
        m_place.onValue(
            origin, {FindingKind::SetTooLongToLog,
                     {{"name"_L1, Spoken::text(cvar.name)},
                      {"longest"_L1,
                       QStringLiteral("%L1").arg(limits::kLongestLoggedSet - cvar.name.size())}}});
        return;
    }
    const RegisteredCvar* registered = cvar.registered;
    if (registered && CvarValues::outside(*registered, CvarValues::numberOf(cvar.type, cut))) {
        m_place.onValue(origin, {FindingKind::ValueRefused,
                                 {{"value"_L1, Spoken::quoted(cut)},
                                  {"name"_L1, Spoken::text(cvar.name)},
                                  {"old"_L1, CvarValues::spoken(cvar.type, cvar.value)},
                                  {"range"_L1, CvarValues::rangeOf(*registered)}}});
        return;
    }
    std::optional<FindingKind> protection;
    if (cvar.flags & CvarFlag::ReadOnly)
        protection = FindingKind::ReadOnly;
    else if (cvar.flags & CvarFlag::Init)
        protection = FindingKind::WriteProtected;
    else if ((cvar.flags & CvarFlag::Cheat) && m_cvars.cheatsOff())
        protection = FindingKind::CheatProtected;
    // Setting a protected cvar to the value it already has changes nothing and is passed over in
    // silence.
    if (protection) {
        if (shown != cvar.value)
            m_place.onValue(origin, {*protection,
                                     {{"name"_L1, Spoken::text(cvar.name)},
                                      {"old"_L1, CvarValues::spoken(cvar.type, cvar.value)}}});
        return;
    }
    if (std::optional<Verdict> verdict = CvarValues::readOtherwise(cvar.type, cut, shown))
        m_place.onValue(origin, std::move(*verdict));
    takeValue(cvar, shown, origin);
}

// The value is stored whole here, while setExisting cuts it; checkLongCreatedValues relies on
// that. The origin names the first value word: 2 for "set x 5", where the name is word 1.
StoredCvar* ServerRun::setNew(int ran, int nameWord, const QByteArray& value) {
    StoredCvar cvar;
    cvar.name = m_ran[ran].words.words[nameWord].text;
    cvar.value = value;
    cvar.flags = CvarFlag::External;
    cvar.origin = {ran, nameWord + 1};
    cvar.holders.append(cvar.origin);
    return m_cvars.add(std::move(cvar));
}

// A value that replaces another tells each row that gave the earlier one.
void ServerRun::takeValue(StoredCvar& cvar, const QByteArray& value, CvarOrigin origin) {
    if (value != cvar.value) {
        const int line = m_source.placeOf(m_ran[origin.ran].span.begin).line;
        for (const CvarOrigin& holder : std::as_const(cvar.holders))
            m_place.onName(holder, {FindingKind::SetAgain,
                                    {{"value"_L1, Spoken::quoted(value)},
                                     {"line"_L1, QString::number(line + 1)},
                                     {"name"_L1, Spoken::text(cvar.name)}}});
        cvar.holders.clear();
    }
    cvar.value = value;
    cvar.origin = origin;
    cvar.holders.append(origin);
}

void ServerRun::addFlags(int ran, StoredCvar& cvar, const QByteArray& keyword) {
    if (keyword == "sets") {
        cvar.flags |= CvarFlag::ServerInfo;
        // Looks at the value the cvar holds now, which is the old one if this set was refused.
        if (EngineCommands::publishesPassword(cvar.name, cvar.value)) {
            const CommandWord& word = m_ran[ran].words.words[0];
            m_place.onText(word.begin, word.end, {FindingKind::PasswordPublished});
        }
    } else if (keyword == "seta") {
        cvar.flags |= CvarFlag::Archive;
    } else if (keyword == "setu") {
        cvar.flags |= CvarFlag::UserInfo;
    }
}

void ServerRun::loadMap() {
    // Only the first load registers the game's cvars; later map commands change nothing here.
    if (m_mapLoaded)
        return;
    m_mapLoaded = true;
    MapLoad::registerGameCvars(m_cvars, m_place);
}

void ServerRun::finish() {
    // The rotation is read first because "+map_rotate" follows the config, and the map name it
    // yields goes into the server info. The load then makes sure that the game's cvars are there
    // for the checks below, even if the config loaded no map.
    const QByteArray mapName = RotationCheck::run(m_cvars, m_place);
    loadMap();
    checkScriptCvars();
    ServerInfoCheck::run(m_cvars, mapName, m_place);
    BanCheck::run(m_cvars, m_place);
    checkLongCreatedValues();
}

void ServerRun::checkScriptCvars() {
    const StoredCvar* grace = m_cvars.find("scr_sd_graceperiod"_ba);
    const double graceSeconds = ScriptReading::graceSeconds(grace ? grace->value : QByteArray());
    for (const ScriptCvar& script : ScriptCvars::all()) {
        const StoredCvar* cvar = m_cvars.find(QByteArray(script.name));
        // Only the last value of a cvar is judged, and only if the config gave it: the finding
        // needs words to stand on.
        if (!cvar || !cvar->origin.fromConfig())
            continue;
        if (std::optional<Verdict> verdict =
                ScriptReading::judge(script, cvar->value, graceSeconds))
            m_place.onValue(cvar->origin, std::move(*verdict));
    }
}

void ServerRun::checkLongCreatedValues() {
    for (const StoredCvar& cvar : std::as_const(m_cvars.all())) {
        const bool shown = cvar.flags & (CvarFlag::ServerInfo | CvarFlag::Archive);
        // Waits for the end because a later set can replace the value or add a flag. A value of
        // exactly the longest size is not reported.
        if ((cvar.flags & CvarFlag::External) && shown &&
            cvar.value.size() > limits::kLongestShownValue && cvar.origin.fromConfig())
            m_place.onValue(cvar.origin, {FindingKind::ValueTooLongToShow});
    }
}

void ServerRun::recordCommand(int ran, const QByteArray& cvar, const QByteArray& value) {
    if (!m_keepCommands)
        return;
    const RanCommand& command = m_ran[ran];
    const SourceText::Place place = m_source.placeOf(command.span.begin);
    ReadCommand read;
    read.line = place.line;
    read.start = place.column;
    // A command never holds a line end, so its length can be added to the column: column 4 and 10
    // bytes give 14, just past the last byte.
    read.end = place.column + int(command.span.end - command.span.begin);
    for (const CommandWord& word : command.words.words)
        read.words.append(Spoken::text(word.text));
    read.cvar = Spoken::text(cvar);
    read.value = Spoken::text(value);
    m_commands.append(std::move(read));
}

} // namespace cfg
