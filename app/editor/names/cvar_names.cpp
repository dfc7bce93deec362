#include <app/editor/names/cvar_names.h>
#include <array>
#include <cfg/reading/text/command_splitter.h>
#include <cfg/reading/text/command_tokenizer.h>
#include <cfg/reference/cvar_reference.h>

namespace app {
namespace {

// The commands whose first words after the command are names of cvars, and how many.
struct NamingCommand {
    QByteArrayView word;
    int names;
};

constexpr std::array kNamingCommands{
    NamingCommand{"set", 1},     NamingCommand{"seta", 1},  NamingCommand{"sets", 1},
    NamingCommand{"setu", 1},    NamingCommand{"reset", 1}, NamingCommand{"toggle", 1},
    NamingCommand{"togglep", 1}, NamingCommand{"vstr", 1},  NamingCommand{"setfromdvar", 2},
};

int namesAfter(const QByteArray& command) {
    for (const NamingCommand& naming : kNamingCommands) {
        if (command.compare(naming.word, Qt::CaseInsensitive) == 0)
            return naming.names;
    }
    return 0;
}

CvarName nameOf(const cfg::CommandWord& word, const cfg::CommandSpan& command) {
    // A quoted name stands inside its quotes; one whose closing quote is missing runs to the
    // command's end.
    const qsizetype start = word.begin + (word.quoted ? 1 : 0);
    const qsizetype end = qMin(start + word.text.size(), word.end);
    return {int(start), int(end), QString::fromLatin1(word.text), int(command.begin),
            int(command.end)};
}

} // namespace

QList<CvarName> CvarNames::inLine(const QString& line) {
    // One byte a character, as the file holds the Editor's text; a character beyond Latin-1
    // holds its place as a byte that is no letter. Bytes from 0x80 up are taken as letters, so
    // that a name holding one is never read as a shorter name.
    const QByteArray bytes = line.toLatin1();
    QList<CvarName> names;
    for (const cfg::CommandSpan& command : cfg::CommandSplitter::split(bytes)) {
        const cfg::CommandWords words = cfg::CommandTokenizer::words(
            bytes, command.begin, command.end, cfg::HighBytes::Letters);
        if (words.words.isEmpty())
            continue;
        const int named = namesAfter(words.words.front().text);
        if (named == 0) {
            if (cfg::CvarReference::find(QByteArrayView(words.words.front().text)))
                names.append(nameOf(words.words.front(), command));
            continue;
        }
        for (qsizetype i = 1; i <= named && i < words.words.size(); ++i)
            names.append(nameOf(words.words[i], command));
    }
    return names;
}

std::optional<CvarName> CvarNames::at(const QString& line, int column) {
    for (const CvarName& name : inLine(line)) {
        if (column >= name.start && column < name.end)
            return name;
    }
    return std::nullopt;
}

std::optional<CvarName> CvarNames::ofLine(const QString& line, int column) {
    const QList<CvarName> names = inLine(line);
    if (names.isEmpty())
        return std::nullopt;
    for (const CvarName& name : names) {
        if (column >= name.commandStart && column <= name.commandEnd)
            return name;
    }
    return names.front();
}

} // namespace app
