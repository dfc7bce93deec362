/*
 * Runs a config text command by command against a store of cvars and places findings where the
 * outcome is not what the text suggests. The constructor fills the store with the startup cvars,
 * run() splits the text and has execute() act on each command, and finish() makes the checks that
 * need the final values. A cvar remembers its source as an index into m_ran and a word number, so
 * entries of m_ran must keep their places. m_mapLoaded, m_execSeen and m_shownValueEnd carry the
 * effect of earlier commands to later ones.
 */
#include <algorithm>
#include <cfg/reading/findings/spoken.h>
#include <cfg/reading/server/ban_check.h>
#include <cfg/reading/server/cvar_values.h>
#include <cfg/reading/server/engine_commands.h>
#include <cfg/reading/server/engine_limits.h>
#include <cfg/reading/server/map_load.h>
#include <cfg/reading/server/rotation_check.h>
#include <cfg/reading/server/script_reading.h>
#include <cfg/reading/server/server_info_check.h>
#include <cfg/reading/server/server_run.h>
#include <cfg/reading/text/joined_value.h>
#include <cfg/reading/text/shown_comments.h>
#include <cfg/reading/text/shown_value.h>
#include <cfg/reading/text/source_text.h>
#include <cfg/reading/text/tolvane_comments.h>
#include <cfg/reference/cvar_reference.h>

namespace cfg {
namespace {

using namespace Qt::StringLiterals;

// Plain ranges keep the answer free of the locale; bytes above ASCII count as neither.
bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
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

// How the server's command line gives a cvar its value: "+set net_port 28961".
QString commandLineSetting(const QByteArray& name, QByteArrayView value) {
    // A value that is empty or has whitespace in it would be lost or split on a command line, so
    // it is given in quotes; 28961 goes as it is.
    const bool blank = value.isEmpty() || std::any_of(value.cbegin(), value.cend(), [](char c) {
                           return static_cast<unsigned char>(c) <= ' ';
                       });
    return QStringLiteral("+set %1 %2")
        .arg(Spoken::text(name), blank ? Spoken::quoted(value) : Spoken::text(value));
}

} // namespace

ServerRun::ServerRun(const SourceText& source, const ShownComments& comments, HighBytes high,
                     GameVersion version, bool keepCommands)
    : m_source(source)
    , m_comments(comments)
    , m_high(high)
    , m_version(version)
    , m_game(GameCvars::of(version))
    , m_keepCommands(keepCommands)
    , m_place(source, m_ran, m_findings) {
    // These have to be in the store before the first command, since execute() tells a cvar's line
    // from an unknown word by looking the name up.
    for (const GameCvars::Cvar& cvar : m_game.atStartup())
        m_cvars.registerCvar(cvar);
}

void ServerRun::run(QByteArrayView text) {
    // Only a view is kept, so the caller's bytes have to stay alive for the whole run.
    m_text = text;
    const QList<CommandSpan> spans = CommandSplitter::split(text);
    m_ran.reserve(spans.size());
    // A command makes at most one cvar; the game and its scripts make the rest.
    m_cvars.reserve(m_cvars.all().size() + spans.size() + m_game.atMapLoad().size() + 2);
    if (m_keepCommands)
        m_commands.reserve(spans.size());
    for (const CommandSpan& span : spans) {
        if (span.cut) {
            // The finding covers the rest of the line from the cut on, and at least one byte where
            // nothing is left of it.
            const int line = m_source.placeOf(span.begin).line;
            m_place.onText(span.end, qMax(span.end + 1, m_source.lineEnd(line)),
                           {FindingKind::LineCut});
        }
        // The command joins m_ran before it runs, because execute() and the origins of cvars name
        // it by its index.
        m_ran.append({span, CommandTokenizer::words(text, span.begin, span.end, m_high)});
        execute(int(m_ran.size()) - 1);
    }
    finish();
}

void ServerRun::execute(int ran) {
    const RanCommand& command = m_ran[ran];
    const CommandWords& words = command.words;
    // A command with too many words is told as a whole and then left alone: it sets nothing and is
    // not recorded.
    if (words.tooMany) {
        m_place.onText(command.span.begin, command.span.end, {FindingKind::TooManyWords});
        return;
    }
    if (words.words.isEmpty())
        return;
    const CommandWord& first = words.words.front();
    const QByteArray name = CvarStore::lower(first.text);
    const bool isSet = EngineCommands::isSet(name);
    // The game's commands count only after a map load, so the same word can be unknown above a map
    // line and known below it.
    const bool isCommand = EngineCommands::isEngineCommand(name) ||
                           (m_mapLoaded && EngineCommands::isGameCommand(name));
    // From 1.2 on, the server hands pb_sv_ lines to PunkBuster and drops other pb_ lines before
    // any cvar could take them.
    const bool toPunkBuster = hasPunkBuster() && name.startsWith("pb_");
    const bool known = isSet || isCommand || m_cvars.find(first.text) ||
                       (toPunkBuster && name.startsWith("pb_sv_"));
    // Asked before the command is acted on, so a line in a comment is told even when it sets a
    // cvar. The answer also keeps the tests below from telling the same words twice.
    const bool inComment = tellRunComment(ran, known);
    // Text after a cut is told of at the cut, and the rest of a value at the value.
    const bool toldElsewhere = inComment || command.span.afterCut || first.begin < m_shownValueEnd;
    if (isSet) {
        // The cvar's name is word 1 here, and the set word goes along because addFlags() and
        // noteTypo() depend on it.
        runSet(ran, 1, name);
        return;
    }
    // A known cvar followed by a value works as a set whose name is word 0. The empty keyword
    // means that no flags are added. A pb_ line that goes to PunkBuster must not get here, even if
    // a cvar has that name.
    if (!toPunkBuster && !isCommand && words.words.size() >= 2 && m_cvars.find(first.text)) {
        runSet(ran, 0, {});
        return;
    }
    // Past this point the command sets no cvar, so it is recorded with neither name nor value.
    // runSet() makes its own record, which keeps it at one for each command.
    recordCommand(ran, {}, {});
    if (name == "map" || name == "devmap" || name == "map_rotate") {
        runMapCommand(ran, name);
        return;
    }
    if (name == "exec") {
        if (words.words.size() != 2)
            m_place.onText(first.begin, command.span.end, {FindingKind::ExecArguments});
        // Only an exec with exactly one argument counts, and once seen it stays so:
        // runMapCommand() then no longer tells of an empty rotation.
        m_execSeen = m_execSeen || words.words.size() == 2;
        return;
    }
    if (toPunkBuster) {
        // Lines that start with pb_sv_ are handed over and need no finding; another pb_ line is
        // told unless its place has been told already.
        if (!name.startsWith("pb_sv_") && !toldElsewhere)
            m_place.onText(
                first.begin, first.end,
                {FindingKind::PunkBusterLineDropped, {{"word"_L1, Spoken::quoted(first.text)}}});
        return;
    }
    // A cvar's name alone on a line lands here too: it is known, sets nothing and needs no
    // finding.
    if (isCommand || m_cvars.find(first.text) || toldElsewhere)
        return;
    tellUnknownCommand(ran);
}

bool ServerRun::hasPunkBuster() const {
    return m_version != GameVersion::V1_0;
}

// Until a map runs, map_rotate with no rotation loads none; a file exec'd before it may give
// one.
void ServerRun::runMapCommand(int ran, const QByteArray& name) {
    const RanCommand& command = m_ran[ran];
    const auto& words = command.words.words;
    // Both rotation cvars have to be empty, matching RotationCheck::run(), which falls back from
    // the current rotation to the full one.
    if (name == "map_rotate" && !m_mapLoaded && !m_execSeen &&
        m_cvars.find("sv_mapRotation"_ba)->value.isEmpty() &&
        m_cvars.find("sv_mapRotationCurrent"_ba)->value.isEmpty())
        m_place.onText(words.front().begin, command.span.end,
                       {FindingKind::MapRotateWithoutRotation});
    // These commands name their map in word 1. For map_rotate the maps stand in the rotation,
    // which finish() has checked.
    if (name != "map_rotate" && words.size() >= 2) {
        if (std::optional<Verdict> verdict =
                RotationCheck::mapOfOtherVersion(words[1].text, m_version))
            m_place.onText(words[1].begin, words[1].end, std::move(*verdict));
    }
    // From here on, later lines meet the cvars that the map load registers, and game commands are
    // known.
    loadMap();
}

// Tells of a command that starts inside what a reader takes for a comment, choosing the finding by
// the kind of comment and by whether the server knows the command.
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
        // Starts at the command's first word, not at the comment's, so the finding quotes only the
        // part that runs.
        const QByteArrayView run = m_text.sliced(first.begin, command.span.end - first.begin);
        if (known)
            m_place.onText(
                first.begin, command.span.end,
                {FindingKind::CommentRuns, {{"command"_L1, Spoken::quoted(run.trimmed())}}});
        else
            m_place.onText(first.begin, command.span.end,
                           {FindingKind::CommentRunsUnknown,
                            {{"command"_L1, Spoken::quoted(run.trimmed())},
                             {"word"_L1, Spoken::quoted(first.text)}}});
    }
    // True even where nothing was told, as for a lone "#", so the caller does not go on to call
    // the word unknown.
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
    // A "#" that a person reads as a comment does nothing, nor does a line ruled with dashes or
    // stars: the game's console says it knows no such command, and that is all.
    const QByteArray name = CvarStore::lower(first.text);
    const int line = m_source.placeOf(first.begin).line;
    // The line's end is held to the size of the text, so first() stays within the bytes that are
    // there.
    const QByteArrayView lineText =
        m_text.sliced(m_source.lineStart(line))
            .first(qMin(m_source.lineEnd(line), m_text.size()) - m_source.lineStart(line));
    // The whole line is looked at, not just the command: a row of dashes is passed over, while
    // "--- maps ---" has letters in it and is told below.
    if (name.startsWith('#') || std::none_of(lineText.cbegin(), lineText.cend(), isLetterOrDigit))
        return;
    // Only V1_0 gets here with such a word, since execute() returns earlier wherever PunkBuster
    // takes the line.
    if (name.startsWith("pb_")) {
        m_place.onText(first.begin, first.end,
                       {FindingKind::PunkBusterNotInVersion,
                        {{"version"_L1, TolvaneComments::nameOf(m_version)},
                         {"word"_L1, Spoken::quoted(first.text)}}});
        return;
    }
    // A word with something after it reads as an attempt to set a cvar, a word alone as a command.
    m_place.onText(first.begin, first.end,
                   {words.size() >= 2 ? FindingKind::UnknownCvar : FindingKind::UnknownCommand,
                    {{"word"_L1, Spoken::quoted(first.text)}}});
}

// Carries out one assignment, whether it has a set word (name at word 1) or is just a cvar and its
// value (name at word 0). Each way out makes one record, also when nothing is set.
void ServerRun::runSet(int ran, int nameWord, const QByteArray& keyword) {
    const RanCommand& command = m_ran[ran];
    const auto& words = command.words.words;
    // The name and at least one value word are needed: three words with a set word, two without.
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
    // Records the value as the command gives it, before setExisting() cuts, converts or refuses
    // it.
    recordCommand(ran, name.text, value);
    // Around a cut the shown value differs from the taken one in any case, and that is told at the
    // cut.
    if (!command.span.cut && !command.span.afterCut)
        tellShownValue(ran, nameWord, value);
    StoredCvar* cvar = m_cvars.find(name.text);
    if (cvar) {
        setExisting(ran, nameWord, *cvar, value);
    } else {
        // Only a name that is new to the store can be a typo of another; one that was found is
        // already in use.
        cvar = setNew(ran, nameWord, value);
        noteTypo(ran, nameWord, keyword);
    }
    // Runs even when setExisting() refused the value, so "sets" still adds its flag to a cvar that
    // keeps its old value.
    addFlags(ran, *cvar, keyword);
}

void ServerRun::tellShownValue(int ran, int nameWord, const QByteArray& value) {
    const RanCommand& command = m_ran[ran];
    const std::optional<ShownValueDifference> difference =
        ShownValue::compare(m_text, m_comments, command, nameWord, value);
    if (!difference)
        return;
    // What looks like the value can reach past the command. Commands that start before this offset
    // are then not told as unknown, since the finding here covers them.
    if (difference->shownEnd > command.span.end)
        m_shownValueEnd = difference->shownEnd;
    m_place.onText(difference->begin, difference->end,
                   {difference->why,
                    {{"name"_L1, Spoken::text(command.words.words[nameWord].text)},
                     {"value"_L1, Spoken::quoted(value)}}});
}

// Gives a cvar that exists its new value, or tells why it keeps the old one. The length, the range
// and the protection are tested in that order, and the first that stands in the way ends it with
// value, origin and holders untouched.
void ServerRun::setExisting(int ran, int nameWord, StoredCvar& cvar, const QByteArray& value) {
    const CvarOrigin origin{ran, nameWord + 1};
    // Only this much of the value counts from here on. The tests below compare its converted form
    // with the stored value, not the text that was written.
    const QByteArrayView cut =
        QByteArrayView(value).first(qMin(value.size(), limits::kLongestShownValue));
    const QByteArray shown = CvarValues::converted(cvar.type, cut);
    // The name shares the limit with the converted value, so a longer name leaves less room, and
    // the finding tells how much is left for this cvar.
    if (cvar.name.size() + shown.size() > limits::kLongestLoggedSet) {
        m_place.onValue(
            origin, {FindingKind::SetTooLongToLog,
                     {{"name"_L1, Spoken::text(cvar.name)},
                      {"longest"_L1,
                       QStringLiteral("%L1").arg(limits::kLongestLoggedSet - cvar.name.size())}}});
        return;
    }
    const CvarFacts* registered = cvar.registered;
    // A cvar may have no registered facts, and then it has no range to be outside of.
    if (registered && CvarValues::outside(*registered, CvarValues::numberOf(cvar.type, cut))) {
        m_place.onValue(origin, {FindingKind::ValueRefused,
                                 {{"value"_L1, Spoken::quoted(cut)},
                                  {"name"_L1, Spoken::text(cvar.name)},
                                  {"old"_L1, CvarValues::spoken(cvar.type, cvar.value)},
                                  {"range"_L1, CvarValues::rangeOf(*registered)}}});
        return;
    }
    // One protection is told even where several flags are set: read-only goes before init, and
    // init before cheat, which counts only while cheats are off.
    std::optional<FindingKind> protection;
    if (cvar.flags & DvarFlag::ReadOnly)
        protection = FindingKind::ReadOnly;
    else if (cvar.flags & DvarFlag::Init)
        protection = FindingKind::WriteProtected;
    else if ((cvar.flags & DvarFlag::Cheat) && m_cvars.cheatsOff())
        protection = FindingKind::CheatProtected;
    if (protection) {
        // Setting a protected cvar to what it already holds loses nothing and goes untold, but the
        // return below still leaves the earlier origin in place.
        if (shown != cvar.value)
            m_place.onValue(origin, {*protection,
                                     {{"name"_L1, Spoken::text(cvar.name)},
                                      {"old"_L1, CvarValues::spoken(cvar.type, cvar.value)},
                                      {"setting"_L1, commandLineSetting(cvar.name, cut)}}});
        return;
    }
    // "" read as 0 changes nothing where the cvar holds 0 already.
    const bool unchangedEmpty = cut.isEmpty() && shown == cvar.value;
    if (!unchangedEmpty) {
        if (std::optional<Verdict> verdict = CvarValues::readOtherwise(cvar.type, cut, shown))
            m_place.onValue(origin, std::move(*verdict));
    }
    // A latched cvar that no map load registers again waits for the server's next start.
    if ((cvar.flags & DvarFlag::Latch) && registered && !registered->registeredAgain &&
        shown != cvar.value)
        m_place.onValue(origin, {FindingKind::TakesEffectAtRestart,
                                 {{"value"_L1, CvarValues::spoken(cvar.type, shown)},
                                  {"name"_L1, Spoken::text(cvar.name)}}});
    // A latched cvar gets its value here as well, so later commands and the final checks see the
    // new one.
    takeValue(cvar, shown, origin);
}

// Makes a cvar that the game did not have. Its value is stored whole and unconverted, unlike in
// setExisting(), and checkLongCreatedValues() looks at its length at the end.
StoredCvar* ServerRun::setNew(int ran, int nameWord, const QByteArray& value) {
    StoredCvar cvar;
    cvar.name = m_ran[ran].words.words[nameWord].text;
    cvar.value = value;
    cvar.flags = DvarFlag::External;
    // The origin names the first value word, so the cvar's name is always the word before it;
    // tellTypos() relies on that.
    cvar.origin = {ran, nameWord + 1};
    cvar.holders.append(cvar.origin);
    return m_cvars.add(std::move(cvar));
}

// A value that replaces another tells each row that gave the earlier one.
void ServerRun::takeValue(StoredCvar& cvar, const QByteArray& value, CvarOrigin origin) {
    // An equal value keeps the earlier holders and adds this row to them. With rows that give 1, 1
    // and 2, the third one tells both of the others that it replaces them, and is then the only
    // holder.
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

// Flags are only added, so a later plain "set" does not take back what "sets" or "seta" gave.
void ServerRun::addFlags(int ran, StoredCvar& cvar, const QByteArray& keyword) {
    if (keyword == "sets") {
        cvar.flags |= DvarFlag::ServerInfo;
        // The stored value is looked at, so this has to come after the value was set or refused.
        if (EngineCommands::publishesPassword(cvar.name, cvar.value)) {
            const CommandWord& word = m_ran[ran].words.words[0];
            m_place.onText(word.begin, word.end, {FindingKind::PasswordPublished});
        }
    } else if (keyword == "seta") {
        cvar.flags |= DvarFlag::Archive;
    } else if (keyword == "setu") {
        cvar.flags |= DvarFlag::UserInfo;
    }
}

// A name that nothing reads, near one that the game reads: told once the run is over, when it
// is known what the meant cvar ends with.
void ServerRun::noteTypo(int ran, int nameWord, const QByteArray& keyword) {
    if (keyword != "set" && keyword != "sets" && keyword != "seta")
        return;
    // No likely name gives an empty string, and the new cvar then goes without a finding.
    const QString meant =
        CvarReference::probablyMeant(m_ran[ran].words.words[nameWord].text, m_version);
    if (!meant.isEmpty())
        m_typos.append({{ran, nameWord + 1}, meant.toLatin1()});
}

void ServerRun::tellTypos() {
    for (const Typo& typo : std::as_const(m_typos)) {
        const StoredCvar* meant = m_cvars.find(typo.meant);
        // The state tells what the meant cvar is left with. A value from the config is named by
        // its line, and only otherwise does it matter whether the value is empty; a cvar that is
        // not in the store stays unset.
        QString state = QStringLiteral("stays unset");
        if (meant && meant->origin.fromConfig())
            state = QStringLiteral("holds only what line %1 sets")
                        .arg(m_source.placeOf(m_ran[meant->origin.ran].span.begin).line + 1);
        else if (meant && meant->value.isEmpty())
            state = QStringLiteral("stays empty");
        else if (meant)
            state =
                QStringLiteral("stays at %1").arg(CvarValues::spoken(meant->type, meant->value));
        // Goes back from the first value word to the name, the reverse of what noteTypo() stored.
        const CommandWord& name =
            m_ran[typo.origin.ran].words.words[typo.origin.firstValueWord - 1];
        m_place.onName(typo.origin, {FindingKind::CvarTypo,
                                     {{"name"_L1, Spoken::text(name.text)},
                                      {"meant"_L1, Spoken::text(typo.meant)},
                                      {"state"_L1, state}}});
    }
}

// Acts once, at the first map command or else from finish(), so the game's cvars are not
// registered a second time by a later map line.
void ServerRun::loadMap() {
    if (m_mapLoaded)
        return;
    m_mapLoaded = true;
    MapLoad::registerGameCvars(m_game, m_cvars, m_place);
}

// The rotation is read first because the server info needs its map name. The load then makes sure
// that the game's cvars are in the store even when the config starts no map, and the checks after
// it see the final values.
void ServerRun::finish() {
    const QByteArray mapName = RotationCheck::run(m_cvars, m_version, m_place);
    loadMap();
    checkScriptCvars();
    ServerInfoCheck::run(m_cvars, mapName, m_place);
    BanCheck::run(m_cvars, m_place);
    checkLongCreatedValues();
    tellTypos();
}

void ServerRun::checkScriptCvars() {
    const StoredCvar* grace = m_cvars.find("scr_sd_graceperiod"_ba);
    // Taken before the loop, so the round length is measured against the right grace period
    // wherever it stands in the list. Without the cvar the empty value gives the default.
    const double graceSeconds = ScriptReading::graceSeconds(grace ? grace->value : QByteArray());
    for (const GameCvars::Cvar& script : m_game.readByScripts()) {
        const StoredCvar* cvar = m_cvars.find(*script.name);
        // A value that the config did not give has no row to tell anything on.
        if (!cvar || !cvar->origin.fromConfig())
            continue;
        if (std::optional<Verdict> verdict =
                ScriptReading::judge(*script.name, *script.facts, cvar->value, graceSeconds))
            m_place.onValue(cvar->origin, std::move(*verdict));
    }
}

void ServerRun::checkLongCreatedValues() {
    for (const StoredCvar& cvar : std::as_const(m_cvars.all())) {
        // The length matters only for a cvar that goes into the server info or is archived;
        // another long one passes untold.
        const bool shown = cvar.flags & (DvarFlag::ServerInfo | DvarFlag::Archive);
        if ((cvar.flags & DvarFlag::External) && shown &&
            cvar.value.size() > limits::kLongestShownValue && cvar.origin.fromConfig())
            m_place.onValue(cvar.origin, {FindingKind::ValueTooLongToShow});
    }
}

// Keeps a copy of the command for the caller when that was asked for; otherwise it costs nothing
// and m_commands stays empty.
void ServerRun::recordCommand(int ran, const QByteArray& cvar, const QByteArray& value) {
    if (!m_keepCommands)
        return;
    const RanCommand& command = m_ran[ran];
    const SourceText::Place place = m_source.placeOf(command.span.begin);
    ReadCommand read;
    // Lines are counted from 0 here, while the findings that speak of a line add 1.
    read.line = place.line;
    read.start = place.column;
    // Counted on from the start column by the command's length in bytes.
    read.end = place.column + int(command.span.end - command.span.begin);
    for (const CommandWord& word : command.words.words)
        read.words.append(Spoken::text(word.text));
    read.cvar = Spoken::text(cvar);
    read.value = Spoken::text(value);
    m_commands.append(std::move(read));
}

} // namespace cfg
