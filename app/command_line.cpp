/*
 * Turns the program's arguments into one action and carries out those that need no window. parse()
 * only sorts the arguments and records the action with its files, word, game and any misuse; it
 * prints nothing. run() then does the work, writing results to one stream and complaints to the
 * other, and returns the exit status. A check reads each file, has it read as a config for the
 * chosen game, and prints one line for each finding.
 */
#include <algorithm>
#include <app/command_line.h>
#include <cfg/reading/config_reader.h>
#include <cfg/reading/findings/finding_card.h>
#include <cfg/reading/findings/finding_kinds.h>
#include <cfg/reading/text/tolvane_comments.h>
#include <cfg/reference/cvar_reference.h>
#include <QFile>
#include <QFileInfo>

namespace app {
namespace {

// The order of these values matters: run() keeps the largest over all files, so the worse outcome
// must have the higher number.
constexpr int kNoFindings = 0;
constexpr int kFindings = 1;
constexpr int kTrouble = 2;

void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// A lone hyphen is not an option but a file name that stands for standard input.
bool isOption(const QString& argument) {
    return argument.startsWith(u'-') && argument != QStringLiteral("-");
}

// The file's bytes, or the reason they cannot be had.
std::optional<QByteArray> readFile(const QString& name, QString& reason) {
    QFile file;
    if (name == QStringLiteral("-")) {
        if (!file.open(stdin, QIODevice::ReadOnly)) {
            reason = file.errorString();
            return std::nullopt;
        }
        return file.readAll();
    }
    if (QFileInfo(name).isDir()) {
        reason = QStringLiteral("it is a folder");
        return std::nullopt;
    }
    file.setFileName(name);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // readAll() returns what it has got even when reading breaks off, so only the error state
    // tells a cut-off file from a whole one.
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

// Text for a terminal: each line of prose wrapped at 78 columns; lines indented by four spaces
// (a config, or what the check prints of it) are left whole.
QString forTerminal(const QString& text) {
    constexpr qsizetype kWidth = 78;
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        if (line.startsWith(QStringLiteral("    ")) || line.size() <= kWidth) {
            lines.append(line);
            continue;
        }
        QString wrapped;
        // Runs of spaces shrink to one, but only in lines long enough to be wrapped.
        for (const QString& word : line.split(u' ', Qt::SkipEmptyParts)) {
            // The 1 is the space before the word: after 70 characters a word of 7 still fits at
            // 78, and one of 8 starts a new line. The test for an empty line keeps a word longer
            // than the width from leaving a blank line before it; such a word stays whole.
            if (!wrapped.isEmpty() && wrapped.size() + 1 + word.size() > kWidth) {
                lines.append(wrapped);
                wrapped.clear();
            }
            wrapped += (wrapped.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        lines.append(wrapped);
    }
    return lines.join(u'\n');
}

QString reportLine(const QString& file, const cfg::Finding& finding, bool silenced) {
    const bool error = finding.severity() == cfg::Finding::Severity::Error;
    return QStringLiteral("%1:%2:%3: %4: %5 [%6]%7\n")
        .arg(file)
        .arg(finding.line + 1)
        .arg(finding.start + 1)
        .arg(error ? QStringLiteral("error") : QStringLiteral("warning"), finding.sentence(),
             finding.code(), silenced ? QStringLiteral(" (silenced)") : QString());
}

int checkFile(const QString& name, const CommandLine& line, std::FILE* out, std::FILE* err) {
    QString reason;
    const std::optional<QByteArray> bytes = readFile(name, reason);
    if (!bytes) {
        print(err, QStringLiteral("tolvane: cannot read %1: %2\n").arg(name, reason));
        return kTrouble;
    }
    const QString shownName = name == QStringLiteral("-") ? QStringLiteral("<stdin>") : name;
    const cfg::ConfigReading reading = cfg::ConfigReader::read(*bytes, {.game = line.game});
    // Silenced findings stand among the others, in the order of the file.
    QList<std::pair<const cfg::Finding*, bool>> shown;
    for (const cfg::Finding& finding : reading.findings)
        shown.append({&finding, false});
    if (line.allFindings) {
        for (const cfg::Finding& finding : reading.silenced)
            shown.append({&finding, true});
        // The two lists were appended one after the other, so they are merged by position here.
        // The sort is stable: at the same position, a finding that counts stays ahead of a
        // silenced one.
        std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
            return std::pair(a.first->line, a.first->start) <
                   std::pair(b.first->line, b.first->start);
        });
    }
    QString report;
    for (const auto& [finding, silenced] : std::as_const(shown))
        report += reportLine(shownName, *finding, silenced);
    print(out, report);
    // Only findings that are not silenced count, so with --all a file may print lines and still
    // give 0.
    return reading.findings.isEmpty() ? kNoFindings : kFindings;
}

// A finding's code is tried before a cvar name, and only a cvar's card depends on the game. A word
// that is neither gets suggestions on the error stream and the status for trouble.
int explain(const QString& word, cfg::GameVersion game, std::FILE* out, std::FILE* err) {
    if (const cfg::FindingKindInfo* kind = cfg::FindingKinds::byCode(word)) {
        print(out, forTerminal(cfg::FindingCard::text(*kind)));
        return 0;
    }
    if (const std::optional<cfg::CvarCard> card = cfg::CvarReference::card(word, game)) {
        print(out,
              forTerminal(QStringLiteral("%1 (game %2)\n%3")
                              .arg(card->name(), cfg::CvarCard::versionName(game), card->text())));
        return 0;
    }
    // Codes hold a hyphen and names never do: the nearest of the kind the word looks like, or
    // of the other kind when none of that is near.
    QStringList nearestCvars;
    if (!cfg::FindingKinds::looksLikeCode(word))
        nearestCvars = cfg::CvarReference::nearest(word, game, 3);
    const bool cvars = !nearestCvars.isEmpty();
    print(err, QStringLiteral("tolvane: no such code or cvar: %1\nThe nearest %2: %3\n")
                   .arg(word, cvars ? QStringLiteral("cvars") : QStringLiteral("codes"),
                        (cvars ? nearestCvars : cfg::FindingKinds::nearestCodes(word))
                            .join(QStringLiteral(", "))));
    return kTrouble;
}

} // namespace

// Options may come in any order, so the loop only notes them, and what goes with what is tested
// after it. The first bad option ends the parse, as does a request for help or the version:
// "--help --bogus" prints the help, while "--bogus --help" is a misuse.
CommandLine CommandLine::parse(const QStringList& arguments) {
    CommandLine line;
    QStringList positional;
    bool check = false;
    bool explain = false;
    bool optionsEnded = false;
    // Works on the line being built and returns a copy, so a caller can return the misuse in one
    // statement.
    const auto misused = [&line](const QString& why) {
        line.action = Action::Misuse;
        line.misuse = why;
        return line;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // After "--" everything is a file or word, so "--check -- -old.cfg" checks a file whose
        // name begins with a hyphen.
        if (optionsEnded || !isOption(argument)) {
            positional.append(argument);
        } else if (argument == QStringLiteral("--")) {
            optionsEnded = true;
        } else if (argument == QStringLiteral("--check")) {
            check = true;
        } else if (argument == QStringLiteral("--all")) {
            line.allFindings = true;
        } else if (argument == QStringLiteral("--explain")) {
            explain = true;
        } else if (argument == QStringLiteral("--game")) {
            // value() gives an empty string when --game is the last argument, where indexing would
            // run past the end.
            const std::optional<cfg::GameVersion> game =
                cfg::TolvaneComments::versionNamed(arguments.value(i + 1));
            if (!game)
                return misused(QStringLiteral("--game takes 1.0, 1.2 or 1.3"));
            line.game = *game;
            // The version is used up here; otherwise the next turn would take it for a file.
            ++i;
        } else if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) {
            line.action = Action::Help;
            return line;
        } else if (argument == QStringLiteral("--version")) {
            line.action = Action::Version;
            return line;
        } else {
            return misused(QStringLiteral("unknown option %1").arg(argument));
        }
    }
    if (line.allFindings && !check)
        return misused(QStringLiteral("--all goes with --check"));
    if (explain) {
        // This also turns down --explain together with --check, so the branch for --check below
        // never sees both.
        if (positional.size() != 1 || check)
            return misused(QStringLiteral("--explain takes one code or cvar name"));
        line.action = Action::Explain;
        line.word = positional.front();
        return line;
    }
    if (check) {
        if (positional.isEmpty())
            return misused(QStringLiteral("--check needs a file"));
        line.action = Action::Check;
        line.files = positional;
        return line;
    }
    if (positional.size() > 1)
        return misused(QStringLiteral("the window opens one file at a time"));
    // Empty when no file is named.
    line.fileToOpen = positional.value(0);
    return line;
}

// Starts at 1 to leave out the program's name, and decodes the rest from the system's local
// encoding.
QStringList CommandLine::argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

int CommandLine::run(std::FILE* out, std::FILE* err) const {
    switch (action) {
    case Action::Help:
        print(out, usage());
        return 0;
    case Action::Version:
        print(out, QStringLiteral("tolvane " TOLVANE_VERSION "\n"));
        return 0;
    case Action::Misuse:
        print(err, QStringLiteral("tolvane: %1\n").arg(misuse) + usage());
        return kTrouble;
    case Action::Explain:
        return explain(word, game, out, err);
    case Action::Check: {
        // Each file is checked even after one fails, and the worst status is kept: 0, 2 and 1 give
        // 2.
        int status = kNoFindings;
        for (const QString& file : files)
            status = qMax(status, checkFile(file, *this, out, err));
        return status;
    }
    // Nothing is started here; the caller has to see this action and open the window itself.
    case Action::StartWindow:
        break;
    }
    return 0;
}

// Printed to the output stream when asked for and to the error stream after a misuse. parse() does
// not read this text, so an option added there has to be described here as well.
QString CommandLine::usage() {
    return QStringLiteral(
        "Usage: tolvane [--game VERSION] [FILE]\n"
        "       tolvane --check [--all] [--game VERSION] FILE...\n"
        "       tolvane --explain [--game VERSION] CODE|CVAR\n"
        "       tolvane --help | --version\n"
        "\n"
        "Without --check, starts the window, reading as --game says; a FILE named is\n"
        "opened in it.\n"
        "\n"
        "  --check FILE...  check each FILE as Call of Duty 2's server reads it, and\n"
        "                   print FILE:LINE:COLUMN: error|warning: what the game does\n"
        "                   instead [CODE]; - reads standard input\n"
        "  --all            print the findings that the file's comments silence too\n"
        "  --game VERSION   read as the stock server 1.0, 1.2 or 1.3 (1.3 unless told; a\n"
        "                   file's comment \"// tolvane: game 1.2\" goes over it)\n"
        "  --explain WORD   tell what a finding's code means and what to do about it, or\n"
        "                   what a cvar does\n"
        "  --help           print this help\n"
        "  --version        print the version\n"
        "\n"
        "A comment \"// tolvane: ignore CODE[,CODE...]\" silences the codes on the next\n"
        "line that holds a command, and \"// tolvane: ignore-file CODE[,CODE...]\" in\n"
        "the whole file.\n"
        "\n"
        "Exit status of --check: 0 when nothing is found, 1 when something is, 2 when a\n"
        "file cannot be read.\n");
}

} // namespace app
