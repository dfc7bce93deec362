#pragma once

#include <cfg/game_version.h>
#include <cstdio>
#include <QStringList>

namespace app {

// What the program was asked to do by its arguments.
struct CommandLine {
    enum class Action {
        StartWindow, // with `fileToOpen`, if one was named
        Check,       // check `files` and print what the game reads otherwise
        Explain,     // print the card of `word`, a finding's code or a cvar's name
        Help,
        Version,
        Misuse, // print the usage and leave with status 2
    };

    Action action = Action::StartWindow;
    QStringList files;
    QString fileToOpen;
    QString word;   // to explain
    QString misuse; // what was wrong, said before the usage
    // The version read as and explained for, unless a file's comment names one.
    cfg::GameVersion game = cfg::GameVersion::V1_3;
    bool allFindings = false; // silenced ones too

    // The arguments after the program's name.
    static CommandLine parse(const QStringList& arguments);
    // The arguments as the system hands them to main().
    static QStringList argumentsOf(int argc, char* argv[]);

    // Runs whatever needs no window, and returns the exit status.
    int run(std::FILE* out, std::FILE* err) const;

    static QString usage();
};

} // namespace app
