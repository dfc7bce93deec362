/*
 * Holds the table of findings the check can report on a server config, and the ways to look a row
 * up. Each row joins a kind to its code, severity, message, example and advice; where the example
 * is too long to write out, a small function builds its bytes. The table is made once, at the
 * first use, and does not change after that. An array indexed by kind and a list sorted by code
 * are built from it, also once each, and hold pointers into its rows instead of copies. Lookups by
 * kind go through the array, lookups by code through the sorted list, and suggestions for a
 * misspelt code walk the whole table and rank it.
 */
#include <algorithm>
#include <array>
#include <cfg/reading/findings/finding_kinds.h>
#include <tuple>

namespace cfg {
namespace {

using Severity = Finding::Severity;

// At 65,525 bytes the text is 11 short of 64 KiB, which is 65,536. Its row still counts it as too
// large, because the text queued after the file on the command line needs room in the same buffer.
// The size sits close to that edge, so a change of a few bytes here can turn the example into a
// file that fits.
QByteArray fileOverTheBuffer() {
    // Comment lines of 64 bytes: 1,024 of them and one more line make 65,525 bytes.
    const QByteArray line = "//" + QByteArray(61, 'x') + "\n";
    // The sum is 1,023 lines of 64 bytes, 65,472 in all, and a last line of 2 + 50 + 1 = 53 bytes,
    // which gives 65,525. The row's label in makeKinds names this size, so the two have to change
    // together.
    return line.repeated(1023) + "//" + QByteArray(50, 'x') + "\n";
}

// The length follows from the advice in the row, which wants name and value together under 1,007
// bytes. rcon_password has 13 bytes, and 13 + 994 = 1,007 is the first sum that is too long; a
// value of 993 bytes would still pass.
QByteArray passwordTooLongToLog() {
    // The quotes and the line end are not part of the value, so the 994 counts only the x bytes.
    return "set rcon_password \"" + QByteArray(994, 'x') + "\"\n";
}

// The limit applies to the copy that map_rotate makes in sv_mapRotationCurrent, not to the name on
// this line. That name has 21 bytes, and 21 + 986 = 1,007, the same sum at which a password
// becomes too long to log. With 985 bytes it is 1,006 and fits.
QByteArray rotationOf986Bytes() {
    // The first part has 12 bytes and each map adds 15, so 60 maps make 12 + 900 = 912 bytes. At
    // most 64 maps, 972 bytes, stay below 986; with more of them there is nothing left to pad and
    // the value grows past the size the row names.
    const QByteArray rotation = "gametype tdm" + QByteArray(" map mp_toujane").repeated(60);
    // Blanks fill the value up to exactly 986 bytes, here 986 - 912 = 74 of them. They stand
    // inside the quotes, so they count as part of the value, and they add no word to the rotation.
    return "set sv_mapRotation \"" + rotation + QByteArray(986 - rotation.size(), ' ') + "\"\n";
}

// This example needs a name the game does not have. By the rows' own account, a change of an
// existing cvar goes through the log line and would already fail there, while a cvar that set
// makes takes a value of any length and fails only when it is shown.
QByteArray archivedValueOf1100Bytes() {
    // The value is 76 bytes over the 1,024 of the buffer it is shown through. seta stands here
    // because the saved config is one of the places where values are shown.
    return "seta _Rules \"" + QByteArray(1100, 'x') + "\"\n";
}

// scr_motd has 8 bytes, and 8 + 999 = 1,007, one more than the log line takes. That is why the
// row's advice ends at 998 bytes. The scripts set the cvar again at a map start, so the example
// needs no second line to show the stop.
QByteArray motdOf999Bytes() {
    return "set scr_motd \"" + QByteArray(999, 'x') + "\"\n";
}

// The two lines set the same cvar to different values, so the effect can be seen: the game keeps
// 20, because the line with 30 stands behind the NUL byte and is not read.
QByteArray nulInTheMiddle() {
    // The NUL is added as a single char. Written inside one string literal it would be lost
    // together with the text after it, because QByteArray measures a plain char pointer up to its
    // first NUL. Keep the three parts apart.
    return QByteArray("set sv_fps 20\n") + '\0' + "set sv_fps 30\n";
}

// Of the 4,999 bytes before the line end, the game takes 4,095 as the first command and drops one.
// The 903 left over, 902 x and the closing quote, run as a command of their own.
QByteArray lineOf5000Bytes() {
    // The text before the value has 12 bytes, and 12 + 4,986 + 1 for the quote + 1 for the line
    // end = 5,000. The line end is counted in the size the row names.
    return "set g_motd \"" + QByteArray(4986, 'x') + "\"\n";
}

// One word more than the game makes of a command. All words are single letters after the name, so
// the line has about a thousand bytes and stays far below the 4,095 at which it would be cut, and
// only the number of words matters.
QByteArray commandOf513Words() {
    // set and g_motd are two words and the 511 repeats bring them to 513. The blank belongs to the
    // repeated part, so each w is a word of its own.
    return "set g_motd" + QByteArray(" w").repeated(511) + "\n";
}

// Either key would fit into the 1,024 bytes alone, but the values together have 1,100. The server
// info takes keys in the order of their names, and _Rules comes before _Rules2, so the first stays
// and the second is left out. Renaming the keys can change which one is lost.
QByteArray secondKeyLeftOut() {
    // Two lines with two different names are needed: a second line for the same name would replace
    // the first value instead of adding a key.
    return "sets _Rules \"" + QByteArray(400, 'x') + "\"\nsets _Rules2 \"" + QByteArray(700, 'y') +
           "\"\n";
}

// One key fills nearly the whole server info: its name and value take 6 + 1,000 = 1,006 of the
// 1,024 bytes, so 18 at most are left for the keys that come after it.
QByteArray ownKeysPushedOut() {
    // The value stays below 1,024 bytes, the size from which a value cannot be shown, so this
    // example shows only the crowded server info and not that other finding. The leading _ puts
    // the key before the game's own.
    return "sets _Rules \"" + QByteArray(1000, 'x') + "\"\n";
}

// clang-format off
QList<FindingKindInfo> makeKinds() {
    // Rows are filled by position, so the order of the fields matters. When the field after the
    // example is nullptr, the example is the config text itself; otherwise it only describes the
    // text, and the function named there builds the bytes. Words in braces, such as {name}, are
    // places for values and are not filled here. Every kind needs exactly one row: index() leaves
    // a null pointer for a kind without one, and of two rows for the same kind it keeps the later.
    // Codes must be unique and in lower case, or byCode() cannot find them reliably. The order of
    // rows decides ties in nearestCodes().
    return {
    // The server stops, or runs none of the file.
    {FindingKind::FileTooLarge, "file-too-large", Severity::Error, "9, 10, 11",
     "The game runs none of this file: it holds {size} bytes, and the server takes at most "
     "{limit}.",
     "comment lines filling 65,525 bytes", fileOverTheBuffer,
     "The server runs none of a file larger than its command buffer.",
     "exec puts the whole file into a buffer of 64 KiB at once, or nothing of it; the text "
     "queued after it on the command line takes a few bytes of that room.",
     "Make the file smaller: drop comments and rows that repeat the game's defaults, or split it "
     "into files that exec one another."},
    {FindingKind::SetTooLongToLog, "set-too-long-to-log", Severity::Error, "39, 40",
     "The stock server stops at this line: it cannot log a value of {name} longer than "
     "{longest} bytes.",
     "a rcon_password of 994 bytes", passwordTooLongToLog,
     "The server stops when it changes a cvar to a value too long for its log line.",
     "Every change of a cvar that exists is first written into a log line of at most 1,023 "
     "bytes; a longer line is an error that ends the start-up. Community builds of the server "
     "that patch this limit out go on; a config cannot tell which one runs.",
     "Shorten the value so that the cvar's name and its value stay under 1,007 bytes."},
    {FindingKind::RotationTooLong, "rotation-too-long", Severity::Error, "65",
     "The stock server stops when it starts the rotation: it takes up to {limit} bytes, and "
     "this rotation has {size}.",
     "a map rotation of 986 bytes", rotationOf986Bytes,
     "The server stops when map_rotate copies a rotation of 986 bytes or more.",
     "map_rotate copies sv_mapRotation into sv_mapRotationCurrent, and that change goes through "
     "the same log line as every other: it cannot hold a rotation longer than 985 bytes. "
     "Community builds of the server that patch this limit out go on; a config cannot tell "
     "which one runs.",
     "Shorten the rotation: drop repeated \"gametype\" words where the gametype does not change, "
     "or rotate fewer maps."},
    {FindingKind::ValueTooLongToShow, "value-too-long-to-show", Severity::Error, "38, 41",
     "The stock server stops when it shows this value: the game shows cvar values of up to "
     "1,023 bytes.",
     "seta of a value of 1,100 bytes", archivedValueOf1100Bytes,
     "The server stops when it shows a cvar it made with a value of 1,024 bytes or more.",
     "A cvar that set makes takes a value of any length, but showing it, in the server info or in "
     "the saved config, goes through a buffer of 1,024 bytes. Community builds of the server "
     "that patch this limit out go on; a config cannot tell which one runs.",
     "Keep every value under 1,024 bytes."},
    {FindingKind::MotdTooLong, "motd-too-long", Severity::Error, "40, 42",
     "The stock server stops when a map starts: the scripts set {name} again and it cannot log "
     "one longer than {longest} bytes.",
     "a scr_motd of 999 bytes", motdOf999Bytes,
     "The server stops at every map start when the message of the day is too long.",
     "The game's scripts set scr_motd again when a map starts, and that change is written into "
     "the same 1,023-byte log line as every other. Community builds of the server that patch "
     "this limit out go on; a config cannot tell which one runs.",
     "Keep scr_motd at 998 bytes or less."},
    {FindingKind::MapRotateWithoutRotation, "map-rotate-without-rotation", Severity::Error, "69",
     "The server loads no map here: sv_mapRotation is empty, so map_rotate restarts a map that "
     "is not running.",
     "map_rotate\n", nullptr,
     "map_rotate with an empty rotation and no exec before it loads no map.",
     "map_rotate takes its maps from sv_mapRotation; when that is empty it says so and restarts "
     "the map that runs, and at start-up none runs, so the server stays without a map.",
     "Set sv_mapRotation before map_rotate, or start a map with map NAME."},

    // How the file is split into commands and words.
    {FindingKind::NulByte, "nul-byte", Severity::Warning, "9",
     "The game reads nothing from here on: a NUL byte ends the file for it.",
     "a NUL byte between two lines", nulInTheMiddle,
     "The game reads a file only up to its first NUL byte.",
     "The file's text is measured as a C string, and a NUL byte ends that.",
     "Remove the NUL byte; an editor that saved the file as UTF-16 may have added it."},
    {FindingKind::ExecArguments, "exec-arguments", Severity::Warning, "7",
     "The game runs no file here: exec takes exactly one file name.",
     "exec\n", nullptr,
     "exec with no file name, or with more than one word after it, runs nothing.",
     "exec needs exactly one word after it and otherwise only prints how it is used.",
     "Give exec one file name; quote a name that holds spaces."},
    {FindingKind::CommentRuns, "comment-runs", Severity::Warning, "14",
     "For the game a ; ends the comment before it, so it runs {command} as a command.",
     "// old; set rcon_password \"x\"\n", nullptr,
     "The text after a ; in a // comment runs as a command.",
     "The game splits the text into commands at every ; before it looks for comments, so a ; in "
     "a comment starts a new command.",
     "Take the ; out of the comment, or write the comment on a line of its own without it."},
    {FindingKind::CommentRunsUnknown, "comment-runs-unknown", Severity::Warning, "14, 31",
     "For the game a ; ends the comment before it, so it runs {command} as a command; it knows "
     "no command {word} and ignores it.",
     "set sv_maxclients 16 // 16 or 20; 20 = full\n", nullptr,
     "The text after a ; in a // comment runs as a command that the game does not know.",
     "The game splits the text into commands at every ; before it looks for comments; the rest "
     "of the comment becomes a command of its own, which the server ignores when it does not "
     "know it.",
     "Take the ; out of the comment."},
    {FindingKind::HashCommentRuns, "hash-comment-runs", Severity::Warning, "13, 31",
     "The game runs this as a command: for the game # starts no comment, and a ; ends the command "
     "before it.",
     "# old: set sv_fps 5; set sv_fps 30\n", nullptr,
     "A line that starts with # is no comment for the game, and what follows a ; in it runs.",
     "The game knows only // and /* */ comments. A line starting with # is an unknown command, "
     "which does nothing, but a ; in it starts a command of its own.",
     "Write comments with //, and keep ; out of them."},
    {FindingKind::BlockCommentEndsAtLine, "block-comment-ends-at-line", Severity::Warning,
     "14, 22",
     "The game runs this line as a command: for the game a /* */ comment ends with its line.",
     "/* old rows\nset g_password \"x\"\n*/\n", nullptr,
     "The lines inside a /* */ comment over several lines run as commands.",
     "The game splits the file into commands at every line end before it looks for comments, so "
     "a /* */ comment cannot reach past its line.",
     "Start each line of the comment with //."},
    {FindingKind::LineCut, "line-cut", Severity::Warning, "18, 19",
     "The game cuts this line after 4,095 bytes, drops the next byte and runs the rest as a new "
     "command.",
     "a line of 5,000 bytes", lineOf5000Bytes,
     "A command longer than 4,095 bytes is cut, and the rest of the line runs as another command.",
     "The game takes at most 4,095 bytes of a command; it drops the byte after them and runs "
     "whatever is left of the line as the next command.",
     "Keep every line under 4,096 bytes."},
    {FindingKind::TooManyWords, "too-many-words", Severity::Warning, "27",
     "The game runs nothing of this command: it drops a command with anything after its 512th "
     "word, even a space.",
     "a command of 513 words", commandOf513Words,
     "A command of more than 512 words runs not at all.",
     "The game makes at most 512 words of a command; when anything follows the 512th, even a "
     "space or a comment, it gives up on the whole command without a word.",
     "Use fewer words: quote a value made of many words, so that it is one word."},
    {FindingKind::UnknownCommand, "unknown-command", Severity::Warning, "31",
     "The game ignores {word}: it is neither a command nor a cvar.",
     "restart\n", nullptr,
     "A word that is neither a command nor a cvar does nothing.",
     "Before a map runs, the server ignores commands it does not know without a message.",
     "Check the spelling; the game's commands are listed by cmdlist in its console."},
    {FindingKind::UnknownCvar, "unknown-cvar", Severity::Warning, "30, 31",
     "The game ignores {word}: it is neither a command nor a cvar it has, and only set makes a "
     "new cvar.",
     "rconpassword x\n", nullptr,
     "A name and a value without set change a cvar only when it exists already.",
     "\"name value\" works like set for a cvar the game has made; for any other name it is an "
     "unknown command, which the server ignores before a map runs.",
     "Write set before the name, and check its spelling."},
    {FindingKind::SetWithoutValue, "set-without-value", Severity::Warning, "32",
     "The game changes nothing here: set needs a name and a value, \"\" for an empty one.",
     "set sv_hostname\n", nullptr,
     "set with a name and no value changes nothing.",
     "set needs a name and a value; without a value it only prints how it is used, and the cvar "
     "keeps what it had.",
     "Give a value; write \"\" to empty a cvar."},
    {FindingKind::BadCvarName, "bad-cvar-name", Severity::Warning, "33",
     "The game sets nothing here: a cvar name holds only letters, digits and _.",
     "set my-name 1\n", nullptr,
     "set refuses a name with anything but letters, digits and _.",
     "The game checks every byte of a new name and refuses the set when one is not a plain letter, "
     "a digit or _.",
     "Use only letters, digits and _ in the name."},

    // A set whose value is not the one the line shows.
    {FindingKind::SemicolonInQuotes, "semicolon-in-quotes", Severity::Warning, "13, 14",
     "The game sets {name} to {value}, and runs what follows the ; as the next command: the game "
     "counts every quote, \\\" too, and a ; after an even number of them ends the command.",
     "set sv_hostname \"My \\\"Best; Server\"\n", nullptr,
     "A ; that the line shows inside quotes ends the command when \\\" stands before it.",
     "The game looks for the end of a command by counting quote bytes, and counts \\\" as a "
     "quote: after an even number of them a ; ends the command.",
     "Keep ; out of values that hold \\\", or leave the \\\" out."},
    {FindingKind::SlashesInWord, "slashes-in-word", Severity::Warning, "21",
     "The game sets {name} to {value}: for the game // inside a word starts a comment.",
     "sets _Website http://www.example.org\n", nullptr,
     "// inside an unquoted word ends the command, as a comment.",
     "The game takes // as the start of a comment wherever it stands outside quotes, even in the "
     "middle of a word such as http://.",
     "Put the value in double quotes."},
    {FindingKind::CommentInWord, "comment-in-word", Severity::Warning, "22",
     "The game sets {name} to {value}: for the game /* starts a comment.",
     "set g_motd b/*c*/d\n", nullptr,
     "/* inside an unquoted word starts a comment.",
     "The game takes /* as the start of a comment wherever it stands outside quotes, and the "
     "words around it become separate words.",
     "Put the value in double quotes."},
    {FindingKind::SlashStarSlash, "slash-star-slash", Severity::Warning, "22",
     "The game sets {name} to {value}: for the game /*/ is a whole comment.",
     "set sv_hostname \"x\" /*/ set sv_fps 5\n", nullptr,
     "/*/ opens and closes a comment at once, so what follows belongs to the command.",
     "The game looks for the */ that ends a comment from the / of its /*, so /*/ is a comment of "
     "its own.",
     "Write // for a comment to the end of the line, or /* and */ apart."},
    {FindingKind::WordsAfterComment, "words-after-comment", Severity::Warning, "22, 34",
     "The game sets {name} to {value}: for the game the words after a /* */ comment belong to the "
     "value.",
     "set sv_hostname Host /* old */ Name\n", nullptr,
     "Words after a /* */ comment on the same line join the value before it.",
     "The game skips a /* */ comment and goes on reading the command after it, so the words that "
     "follow it are joined to the value.",
     "End the command before the comment with a ;, or write the comment with //."},
    {FindingKind::QuoteEndsValue, "quote-ends-value", Severity::Warning, "23, 24",
     "The game sets {name} to {value}: the game ends a quoted word at the next quote that no \\ "
     "comes before.",
     "set g_motd \"a \\\\\"b\" c\n", nullptr,
     "A quoted value ends at the next quote that no \\ stands before.",
     "Inside quotes the game takes \\\" as a quote of the text and any other \\ as itself; the "
     "first other quote closes the word.",
     "Write \\\" for a quote inside a quoted value."},
    {FindingKind::EscapedQuoteEndsValue, "escaped-quote-ends-value", Severity::Warning, "23, 24",
     "The game sets {name} to {value}: inside quotes \\\" is a quote of the value, so it does not "
     "close the value.",
     "set sv_hostname \"C:\\games\\\"\n", nullptr,
     "A quoted value that ends in \\ goes on to the end of the line, with a quote in it.",
     "Inside quotes the game takes \\\" as a quote that belongs to the value, so a value that "
     "should end in a backslash cannot be closed.",
     "Leave off the backslash at the end of the value, or write the value without quotes."},
    {FindingKind::QuoteSplitsWord, "quote-splits-word", Severity::Warning, "25, 34",
     "The game sets {name} to {value}: for the game a quote ends a word, and the byte after it "
     "starts another.",
     "set sv_hostname \"a\"b\n", nullptr,
     "Text right after a closing quote is a word of its own.",
     "After a closing quote the game starts a new word at once, and it joins the words of a value "
     "with one space.",
     "Keep the whole value inside one pair of quotes."},
    {FindingKind::EmptyWord, "empty-word", Severity::Warning, "25, 34",
     "The game sets {name} to {value}: for the game \"\" is a word of its own, and it joins the "
     "words with one space.",
     "set a \"\" x\n", nullptr,
     "\"\" among the words of a value adds a space to it.",
     "\"\" is an empty word, and the game joins the words of a value with one space each.",
     "Leave the \"\" out, or put the whole value inside one pair of quotes."},
    {FindingKind::WordsJoined, "words-joined", Severity::Warning, "34",
     "The game sets {name} to {value}: the game joins the words with one space.",
     "set sv_hostname  My   Server\n", nullptr,
     "An unquoted value of several words loses the runs of blanks between them.",
     "The game makes words of the text after the name and joins them with one space each.",
     "Put the value in double quotes to keep its blanks."},

    // The value the game ends with.
    {FindingKind::SetAgain, "set-again", Severity::Warning, "38, 39",
     "The game uses {value} instead: line {line} sets {name} again.",
     "set sv_hostname \"A\"\nset sv_hostname \"B\"\n", nullptr,
     "A later line gives the same cvar another value, which is the one the game uses.",
     "The commands run in the order of the file, and each set replaces the value before it.",
     "Keep one line for each cvar, or delete the earlier one."},
    {FindingKind::NumberReadAs, "number-read-as", Severity::Warning, "44, 71",
     "The game reads {value} as {number}.",
     "set sv_fps 20.5\n", nullptr,
     "A value that is not a plain number of the cvar's type is read as another number.",
     "The game reads numbers as C's atoi and atof do: the longest number the text starts with, "
     "and 0 when it starts with none; a whole number drops its fraction.",
     "Write the number the game should use, as a plain number."},
    {FindingKind::SwitchReadAs, "switch-read-as", Severity::Warning, "44, 71",
     "The game reads {value} as {number} ({state}).",
     "set sv_floodProtect true\n", nullptr,
     "A switch given a word such as true, yes or on is read as off.",
     "The game reads a switch as a whole number and takes any number but 0 as on; a word that "
     "starts with no digit is 0, so true, yes and on are all off.",
     "Write 1 for on and 0 for off."},
    {FindingKind::ValueRefused, "value-refused", Severity::Warning, "46",
     "The game refuses {value} and keeps {name} at {old}: it takes {range}.",
     "set sv_maxclients 100\n", nullptr,
     "A value outside the cvar's range is refused, and the cvar keeps the value it had.",
     "The server checks a new value against the range the cvar was made with; it prints that the "
     "value is not valid and changes nothing. It does not clamp.",
     "Give a value inside the range."},
    {FindingKind::ReadOnly, "read-only", Severity::Warning, "47, 50",
     "The game keeps {name} at {old}: it is read only.",
     "set dedicated 1\n", nullptr,
     "A read-only cvar keeps the value the game gives it.",
     "The game refuses every change of a read-only cvar from the console or a config, even to the "
     "value it holds.",
     "Delete the line."},
    {FindingKind::CheatProtected, "cheat-protected", Severity::Warning, "47",
     "The game keeps {name} at {old}: it is cheat protected.",
     "set timescale 2\n", nullptr,
     "A cheat-protected cvar keeps its value while sv_cheats is 0.",
     "The game refuses changes of cheat-protected cvars from the console or a config unless "
     "cheats are on, and sv_cheats itself can be set only on the server's command line.",
     "Delete the line, or start the server with +set sv_cheats 1."},
    {FindingKind::WriteProtected, "write-protected", Severity::Warning, "47, 50",
     "The game keeps the {name} that the server's command line gives ({old} if it gives none): a "
     "config cannot change it. Start the server with {setting}.",
     "set net_port 28961\n", nullptr,
     "A write-protected cvar keeps the value it had when the server started.",
     "The game takes these cvars only from its command line, before it runs any config, and "
     "refuses to change them afterwards.",
     "Give the value on the server's command line, as +set NAME VALUE, and delete the line."},
    {FindingKind::ClampedAtMapLoad, "clamped-at-map-load", Severity::Warning, "49",
     "The game uses {value} instead when the map loads: {name} takes {range}.",
     "set g_maxDroppedWeapons 100\n", nullptr,
     "A game cvar set before the map loads is put into its range when the game makes it.",
     "At start-up the game's own cvars do not exist yet, so set makes them as text; when the map "
     "loads, the game converts that text and moves it into the cvar's range without a word.",
     "Give a value inside the range."},
    {FindingKind::ResetAtMapLoad, "reset-at-map-load", Severity::Warning, "49",
     "The game uses its own {value} instead when the map loads: {name} is read only.",
     "set gamename \"My Game\"\n", nullptr,
     "A read-only game cvar set before the map loads takes the game's own value when it loads.",
     "When the map loads, the game makes its read-only cvars with its own values, whatever the "
     "config gave them.",
     "Delete the line."},
    {FindingKind::UnknownGametype, "unknown-gametype", Severity::Warning, "51, 68, 75",
     "The game plays dm instead of {gametype}, unless a mod adds it: its own gametypes are dm, "
     "tdm, sd, hq and ctf.",
     "set g_gametype \"gg\"\n", nullptr,
     "A gametype the game does not have is played as dm.",
     "When a map loads, the game looks for the gametype's script; where there is none it says so "
     "and plays deathmatch.",
     "Use dm, tdm, sd, hq or ctf, or install the mod that adds the gametype."},
    {FindingKind::RotationSetsGametype, "rotation-sets-gametype", Severity::Warning, "68",
     "The game plays {gametype} instead: the rotation's gametype before its first map replaces "
     "g_gametype.",
     "set g_gametype \"sd\"\nset sv_mapRotation \"gametype tdm map mp_toujane\"\n", nullptr,
     "The rotation's first gametype replaces g_gametype before the first map.",
     "map_rotate runs after the config, and a gametype word in the rotation sets g_gametype at "
     "once.",
     "Set g_gametype to the rotation's first gametype, or delete the g_gametype line."},
    {FindingKind::PasswordPublished, "password-published", Severity::Warning, "36, 54",
     "The game shows this password to every player who lists servers.",
     "sets rcon_password \"secret\"\n", nullptr,
     "sets puts a password into the server info, which every server browser shows.",
     "sets marks a cvar for the server info, and the server sends that to anyone who asks.",
     "Use set, not sets, for rcon_password, g_password and sv_privatePassword."},
    {FindingKind::ServerInfoFull, "server-info-full", Severity::Warning, "56",
     "The game leaves {key} out of the server info: the keys before it fill its 1,024 bytes.",
     "sets keys of 400 and 700 bytes", secondKeyLeftOut,
     "A key that does not fit into the server info is left out of it.",
     "The server info holds at most 1,024 bytes; the game adds the keys in the order of their "
     "names and skips each one that would not fit.",
     "Shorten the values given with sets, or use set for those that need not be shown."},
    {FindingKind::ServerInfoPushesOut, "server-info-pushes-out", Severity::Warning, "56, 57",
     "The game leaves {keys} out of the server info: the keys before them fill its 1,024 bytes.",
     "a sets key of 1,000 bytes", ownKeysPushedOut,
     "Long keys given with sets push the game's own keys out of the server info.",
     "Keys whose names start with _ come before all of the game's own in the server info, so "
     "long ones leave no room for the gametype, the map or the host name, which server browsers "
     "need.",
     "Shorten the values given with sets."},
    {FindingKind::TakesEffectAtRestart, "takes-effect-at-restart", Severity::Warning, "48",
     "The game uses {value} only from the server's next start: {name} is read when the server "
     "starts.",
     "set com_hunkMegs 256\n", nullptr,
     "A cvar read only when the server starts keeps its old value until the next start.",
     "The server takes these cvars once, as it starts; a new value waits until it starts again.",
     "Give the value on the server's command line, as +set NAME VALUE, so that it counts from "
     "the start."},
    {FindingKind::CvarTypo, "cvar-typo", Severity::Warning, "31, 38",
     "Nothing in the game reads {name}, so {meant} {state}; did you mean {meant}?",
     "set rconpassword \"secret\"\n", nullptr,
     "A cvar name that nothing reads is probably a misspelling of one the game reads.",
     "set makes a cvar of any name, and the game reads only the names it knows; a misspelt one "
     "changes nothing.",
     "Write the name the game reads; the Editor offers it on the line's context menu."},

    // Bans and the rotation.
    {FindingKind::BanUnread, "ban-unread", Severity::Warning, "60",
     "The game never reads {address}: it takes an address only when a space follows it.",
     "set g_banIPs \"1.2.3.4 5.6.7.8\"\n", nullptr,
     "The last address of g_banIPs is read only when a space follows it.",
     "The game splits g_banIPs at spaces and reads each address that a space ends; the text after "
     "the last space is never read.",
     "End the list with a space."},
    {FindingKind::BanRefused, "ban-refused", Severity::Warning, "61, 62",
     "The game refuses {entry} and deletes it from g_banIPs: each part of an address starts with "
     "a digit, and 0, not *, stands for any number.",
     "set g_banIPs \"1.2.3.* \"\n", nullptr,
     "An entry of g_banIPs that is not an address is refused and deleted.",
     "Each part of an address must start with a digit; the game refuses any other entry and "
     "writes g_banIPs back without it.",
     "Write 0 where any number should match: 1.2.3.0."},
    {FindingKind::BanWraps, "ban-wraps", Severity::Warning, "61",
     "The game reads {entry} as {address}: it keeps each part of an address in one byte.",
     "set g_banIPs \"1.2.3.300 \"\n", nullptr,
     "A part of an address over 255 is read as another number.",
     "The game keeps each part of a banned address in one byte, so it counts past 255 from 0 "
     "again.",
     "Write each part of the address from 0 to 255."},
    {FindingKind::RotationWordMaySplit, "rotation-word-may-split", Severity::Warning, "67",
     "The game may read {word} as several words: only letters, digits and _ are sure to stay "
     "together.",
     "set sv_mapRotation \"gametype tdm map mp_my-map\"\n", nullptr,
     "A rotation word with other signs than letters, digits and _ may be split.",
     "How the game's parser takes signs such as - or . in the rotation is not known for sure: it "
     "may split the word there.",
     "Rename the map or the gametype with letters, digits and _ only, and test it on the server."},
    {FindingKind::RotationWordSkipped, "rotation-word-skipped", Severity::Warning, "68",
     "The game skips {word}: a rotation holds only the words gametype and map, each followed by "
     "its value.",
     "set sv_mapRotation \"gametype tdm map mp_toujane mp_carentan\"\n", nullptr,
     "A word of the rotation other than gametype or map and its value is skipped.",
     "The rotation is read as pairs: gametype and a gametype, or map and a map; the game skips "
     "any other word with a message.",
     "Write map before every map name."},
    {FindingKind::RotationValueMissing, "rotation-value-missing", Severity::Warning, "69",
     "The game finds no value after {word} and restarts the map instead.",
     "set sv_mapRotation \"map mp_toujane map\"\n", nullptr,
     "gametype or map at the end of the rotation, with nothing after it, restarts the map.",
     "When the rotation has no value after its last keyword, the game restarts the map that "
     "runs.",
     "Give the keyword its value, or delete it."},

    // What the game version changes.
    {FindingKind::PunkBusterNotInVersion, "punkbuster-not-in-version", Severity::Warning, "31",
     "The game {version} has no PunkBuster and ignores {word}: PunkBuster came with patch 1.2.",
     "// tolvane: game 1.0\npb_sv_enable\n", nullptr,
     "A pb_sv_ line does nothing on a server older than 1.2.",
     "PunkBuster came with patch 1.2; before it the server knows no pb_ commands and ignores "
     "them.",
     "Update the server to 1.2 or 1.3, or delete the line."},
    {FindingKind::PunkBusterLineDropped, "punkbuster-line-dropped", Severity::Warning, "",
     "The game drops {word} unread: it hands only pb_sv_ lines to PunkBuster.",
     "pb_kick_all\n", nullptr,
     "A line that starts with pb_ but not pb_sv_ is dropped.",
     "From 1.2 on, the server hands lines that start with pb_sv_ to PunkBuster and drops every "
     "other line that starts with pb_, so such a line can never set a cvar either.",
     "Check the PunkBuster command's name; server commands start with pb_sv_."},
    {FindingKind::MapNotInVersion, "map-not-in-version", Severity::Warning, "70",
     "The game {version} has no {map}: the map came with patch 1.2, and a 1.0 server needs its "
     "files as for a map of a mod.",
     "// tolvane: game 1.0\nset sv_mapRotation \"map mp_harbor\"\n", nullptr,
     "mp_harbor and mp_rhine are stock maps only from patch 1.2 on.",
     "The two maps came with patch 1.2; a 1.0 server cannot load them without their files, and "
     "players of 1.0 lack them too.",
     "Update the server to 1.2 or 1.3, or give the server and players the map's files."},

    // How the scripts read their cvars.
    {FindingKind::ScriptReadsAs, "script-reads-as", Severity::Warning, "71",
     "The game reads {value} as {number}: {meaning}.",
     "set scr_sd_bombtimer 45.7\n", nullptr,
     "The game's scripts read the value as another number.",
     "The scripts read their cvars with atoi or atof: a whole number drops its fraction, and text "
     "that starts with no digit is 0.",
     "Write the number the scripts should use, as a plain number."},
    {FindingKind::ScriptClamps, "script-clamps", Severity::Warning, "73, 74",
     "The game uses {number} instead: {meaning}.",
     "set scr_sd_bombtimer 20\n", nullptr,
     "The game's scripts put the value into their range.",
     "When a map starts, the scripts move some values into their range and set the cvar again.",
     "Give a value inside the range."},
    {FindingKind::RoundShorterThanGrace, "round-shorter-than-grace", Severity::Warning, "73",
     "The game uses {number} instead: a round lasts at least the grace period.",
     "set scr_sd_roundlength 0.1\n", nullptr,
     "A Search and Destroy round is never shorter than its grace period.",
     "The scripts lengthen a round shorter than the grace period (scr_sd_graceperiod, 15 seconds "
     "unless set) to that period.",
     "Make the round at least as long as the grace period, or shorten the grace period."},
    {FindingKind::SwitchThenDecimal, "switch-then-decimal", Severity::Warning, "73",
     "The game reads {value} as off when the map starts and as on from its next check on: it "
     "reads a whole number first, then a decimal.",
     "set scr_drawfriend \"0.5\"\n", nullptr,
     "A fraction turns the team icons off at the map's start and on a moment later.",
     "The scripts read scr_drawfriend as a whole number when the map starts and as a decimal "
     "while it runs.",
     "Write 1 for on and 0 for off."},
    {FindingKind::FriendlyFireUnknown, "friendly-fire-unknown", Severity::Warning, "73",
     "The game gives no friendly damage with {value}: it knows only 0, 1, 2 and 3.",
     "set scr_friendlyfire \"01\"\n", nullptr,
     "A friendly-fire value other than exactly 0, 1, 2 or 3 gives no friendly damage.",
     "The scripts compare scr_friendlyfire with the texts 0, 1, 2 and 3; \"01\", \"1.0\" or \" 1\" "
     "match none of them.",
     "Write 0 (off), 1 (on), 2 (reflect) or 3 (shared)."},

    // The config's own comments to the check.
    {FindingKind::GameVersionUnknown, "game-version-unknown", Severity::Warning, "",
     "Tolvane knows no game {version}: it reads as 1.0, 1.2 or 1.3.",
     "// tolvane: game 2.0\n", nullptr,
     "A tolvane: game comment names a version the check does not know.",
     "The check reads a config as one of the three stock servers, 1.0, 1.2 or 1.3; the "
     "comment is left out and the version chosen otherwise stands.",
     "Write // tolvane: game 1.0, 1.2 or 1.3."},
    {FindingKind::GameCommentLate, "game-comment-late", Severity::Warning, "",
     "Tolvane takes the game version only from a comment before the first command: this one "
     "changes nothing.",
     "set sv_fps 20\n// tolvane: game 1.0\n", nullptr,
     "A tolvane: game comment after a command sets no version.",
     "The version must be known before the first command is read, so only a comment above all "
     "commands sets it.",
     "Move the comment to the top of the file."},
    {FindingKind::IgnoreUnknownCode, "ignore-unknown-code", Severity::Warning, "",
     "Tolvane silences nothing with {code}: it is no code of a finding.",
     "// tolvane: ignore no-such-thing\nset sv_fps 20\n", nullptr,
     "A tolvane: ignore comment names a code that no finding has.",
     "Only the codes of findings can be silenced; tolvane --explain lists what each one means, "
     "and man tolvane lists them all.",
     "Check the code's spelling, as --check or the Editor's tooltip prints it."},
    {FindingKind::IgnoreNamesNothing, "ignore-names-nothing", Severity::Warning, "",
     "This comment silences nothing: name the codes after {directive}, separated by commas.",
     "// tolvane: ignore\nset sv_fps 20\n", nullptr,
     "A tolvane: ignore comment names no code.",
     "An ignore comment silences only the codes it names.",
     "Write the codes after ignore or ignore-file, as --check or the Editor's tooltip prints "
     "them."},
    {FindingKind::TolvaneCommentUnknown, "tolvane-comment-unknown", Severity::Warning, "",
     "Tolvane does not know {word}: its comments are \"tolvane: game\", \"tolvane: ignore\" and "
     "\"tolvane: ignore-file\", with a space after the colon.",
     "// tolvane:ignore line-cut\n", nullptr,
     "A comment that starts with tolvane: says nothing the check knows.",
     "The check reads three comments of its own; the game reads them all as the comments they "
     "are.",
     "Write game, ignore or ignore-file after \"tolvane: \"."},
    };
}
// clang-format on

// Made at the first use, so that a finding read while other static data is made finds it.
const QList<FindingKindInfo>& kinds() {
    // C++ runs the initialiser of a local static once, even when several threads arrive together.
    // The list is const and is not changed afterwards, so its rows keep their addresses; index()
    // and the sorted list in byCode() rely on that when they store pointers to them.
    static const QList<FindingKindInfo> table = makeKinds();
    return table;
}

using Index = std::array<const FindingKindInfo*, kFindingKindCount>;

// Gives the row of a kind by position, without a search. It needs the values of FindingKind to run
// from 0 to below kFindingKindCount, because each value is used directly as a place in the array.
const Index& index() {
    // The lambda fills the array before it becomes const, and runs only at the first call. Its
    // call to kinds() makes the table first if nothing has done so yet.
    static const Index byKind = [] {
        // The braces set every pointer to null. Without them the place of a kind that has no row
        // would hold an indeterminate pointer.
        Index made{};
        // The loop takes rows by reference. A copy would leave the array pointing at a loop
        // variable that is gone after each turn.
        for (const FindingKindInfo& info : kinds())
            made[size_t(info.kind)] = &info;
        // Rows may stand in any order in the table, since each one is placed by its own kind and
        // not by its position.
        return made;
    }();
    return byKind;
}

// The edits that turn one word into the other: a letter added, dropped or changed.
int editDistance(QStringView a, QStringView b) {
    // A single row of the usual distance table is enough. Before the outer loop's turn i, row[j]
    // is the distance between the first i - 1 letters of a and the first j letters of b; after the
    // turn it is the one for the first i letters. The extra place is for the empty start of b, so
    // the row has one entry even when b is empty.
    QList<int> row(b.size() + 1);
    // An empty start of a becomes the first j letters of b by adding j letters. When a is empty
    // the loops below do not run, and the result is the length of b.
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = int(j);
    // For cut against cat the row goes from 0 1 2 3 to 1 0 1 2 after c, to 2 1 1 2 after u and to
    // 3 2 2 1 after t. The last entry, 1, is the result: one changed letter.
    for (qsizetype i = 1; i <= a.size(); ++i) {
        // This entry has to be kept before the next line overwrites it. It is the distance without
        // the current letters of a and b, which the first step of the inner loop needs.
        int diagonal = row[0];
        // The first i letters of a become an empty text by dropping all i of them.
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            // The old value of row[j] serves twice: in this step as the distance without the
            // current letter of a, and in the next step as the diagonal. It must be read before
            // row[j] is written.
            const int above = row[j];
            // Case is ignored here, as it is in the other two tests that nearestCodes() ranks by,
            // so LINE-CUT is 0 edits away from line-cut.
            const bool same = a[i - 1].toLower() == b[j - 1].toLower();
            // The three choices are to drop the letter of a, to add the letter of b, or to keep or
            // change the letter, which costs 0 or 1. Two neighbouring letters in the wrong order
            // count as two edits: line-ctu is 2 away from line-cut.
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    // The last entry covers all of both words.
    return row[b.size()];
}

} // namespace

// The rows come in the order in which makeKinds() lists them. This is the same list that of() and
// byCode() point into, so a row found by them is an element of this one and not a copy.
const QList<FindingKindInfo>& FindingKinds::all() {
    return kinds();
}

// Takes constant time and has no answer for a missing row: the kind must be one of the enum's
// values and must have a row in the table, because the pointer is followed without a test. The
// reference stays valid as long as the table does.
const FindingKindInfo& FindingKinds::of(FindingKind kind) {
    return *index()[size_t(kind)];
}

// Checks and narrows the text, then leaves the search to the overload for bytes, so both ignore
// case and give nullptr for an unknown code in the same way.
const FindingKindInfo* FindingKinds::byCode(QStringView code) {
    // Codes are ASCII: a word with any other letter names none.
    for (const QChar c : code) {
        // The test has to come before the conversion: toLatin1() cannot represent letters outside
        // Latin-1 and puts a substitute in their place, so a different word would be looked up.
        if (c.unicode() > 0x7f)
            return nullptr;
    }
    // The temporary byte array lives until the end of this statement, which covers the whole call.
    // The result points into the table and not into the temporary, so it may be returned. The
    // explicit view picks the overload for bytes.
    return byCode(QByteArrayView(code.toLatin1()));
}

// A file may silence a code on every other line: looked up by its name, without copying it,
// rather than by a walk of the table. Codes are lower case.
const FindingKindInfo* FindingKinds::byCode(QByteArrayView code) {
    // A light entry for the sorted list. Neither member owns anything: the view and the pointer
    // both lead to a row of the table, which has to outlive the list.
    struct Named {
        QByteArrayView code;
        const FindingKindInfo* info;
    };
    // Sorted at the first call only; later calls go straight to the search. The call to kinds()
    // inside finishes the table before this list is finished, so at exit the list is destroyed
    // first and its pointers do not outlive the rows.
    static const QList<Named> byName = [] {
        QList<Named> sorted;
        for (const FindingKindInfo& info : kinds())
            sorted.append({QByteArrayView(info.code), &info});
        // Codes are ordered by their bytes. The search below compares in the same way, and the two
        // have to stay alike, or lower_bound would look in the wrong half.
        std::sort(sorted.begin(), sorted.end(),
                  [](const Named& a, const Named& b) { return a.code < b.code; });
        return sorted;
    }();
    // This is the size of the buffer on the stack and so also the longest code that can be found.
    // The longest one in the table, map-rotate-without-rotation, has 27 bytes; a code of more than
    // 64 would need a larger buffer.
    constexpr qsizetype kLongestKept = 64;
    // The test guards the loop below, which writes one byte for each byte of the input. A word of
    // exactly 64 bytes still fits.
    if (code.size() > kLongestKept)
        return nullptr;
    // The input is only a view of someone else's bytes, so the lower-case form needs room of its
    // own; an array here avoids an allocation for each lookup.
    std::array<char, kLongestKept> lowered{};
    for (qsizetype i = 0; i < code.size(); ++i) {
        const char c = code[i];
        // Only the letters A to Z change: C is 67, and 67 - 65 + 97 = 99 is c. Hyphens, digits and
        // bytes above ASCII pass as they are, and the result does not depend on the locale as
        // tolower() would.
        lowered[std::size_t(i)] = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
    // The view gets the length of the input, because the array has no end mark that belongs to the
    // word; without the length the zeros behind it would count too.
    const QByteArrayView lower(lowered.data(), code.size());
    // lower_bound() finds the first code that is not before the word, in about six or seven
    // comparisons for a table of this size. Its comparison always takes the list's entry first and
    // the word second, which is why the two parameters have different types.
    const auto found =
        std::lower_bound(byName.cbegin(), byName.cend(), lower,
                         [](const Named& named, QByteArrayView word) { return named.code < word; });
    // The place found may hold another code: for line-cu it is line-cut, so the codes must still
    // be compared. A word behind all codes gives the end of the list, which must not be read, so
    // that test comes first. An empty word matches no code and gives nullptr.
    return found != byName.cend() && found->code == lower ? found->info : nullptr;
}

// Gives up to most codes, the best match first. There is no limit on the distance, so even a word
// that resembles nothing gets suggestions. For set and most 3 the result is set-again,
// set-without-value and set-too-long-to-log, which all start with the word and are 6, 14 and 16
// edits away; reset-at-map-load, also 14 away, only holds the word and comes after them.
QStringList FindingKinds::nearestCodes(QStringView word, int most) {
    // A code that starts with the word comes first, then one that holds it, then the fewest
    // edits away.
    struct Ranked {
        // The two flags are negated because false sorts before true: a code that does start with
        // the word, or does hold it, has false here and so moves to the front.
        bool notStarting;
        bool notHolding;
        int edits;
        QString code;
    };
    QList<Ranked> ranked;
    // Every row is ranked, each with its own run of editDistance(). That is slower than byCode()
    // and suits a word that has already failed to match, not a lookup made for each line.
    for (const FindingKindInfo& info : kinds()) {
        // The word is UTF-16 and the code is bytes, so the code is converted once and used for all
        // three tests. The codes are ASCII, which Latin-1 holds unchanged.
        const QString code = QString::fromLatin1(info.code);
        // The values go in by position and must follow the order of the members of Ranked. An
        // empty word counts as the start of every code, so both flags are false for all rows and
        // only the length of the code is left to rank by.
        ranked.append({!code.startsWith(word, Qt::CaseInsensitive),
                       !code.contains(word, Qt::CaseInsensitive), editDistance(word, code), code});
    }
    // A stable sort keeps codes of equal rank in the order of the table, so the same word gives
    // the same list each time. For an empty word nul-byte and line-cut, both 8 edits away, come in
    // that order because nul-byte has the earlier row.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        // std::tie compares the members from left to right and goes on only when the ones before
        // are equal. The number of edits thus decides only between codes with the same two flags:
        // for cut, line-cut is first at 5 edits because it is the one code that holds the word.
        return std::tie(a.notStarting, a.notHolding, a.edits) <
               std::tie(b.notStarting, b.notHolding, b.edits);
    });
    QStringList nearest;
    // The smaller of the two numbers ends the loop, so asking for more codes than there are gives
    // them all, and 0 or a negative number gives an empty list.
    for (qsizetype i = 0; i < qMin<qsizetype>(most, ranked.size()); ++i)
        nearest.append(ranked[i].code);
    return nearest;
}

} // namespace cfg
