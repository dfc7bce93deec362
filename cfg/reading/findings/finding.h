#pragma once

#include <cfg/reading/findings/finding_kind.h>
#include <QLatin1StringView>
#include <QList>
#include <QString>

namespace cfg {

// A value that a finding's sentence names, already said as the sentence says it ("\"100\"",
// "sv_maxclients", "1 to 64").
struct FindingArgument {
    QLatin1StringView name;
    QString value;

    bool operator==(const FindingArgument&) const = default;
};
using FindingArguments = QList<FindingArgument>;

// Characters of a line, one character a byte.
struct LineSpan {
    int start = 0;
    int end = 0; // one past the last

    bool operator==(const LineSpan&) const = default;
};

// A place where a config does something else than it shows: its kind, the values its sentence
// names, and where it stands. Its severity, sentence and code come from the kind.
struct Finding {
    enum class Severity {
        Error,   // the server stops, or runs none of the file
        Warning, // the game reads something else than the line shows
    };

    FindingKind kind = FindingKind::NulByte;
    FindingArguments arguments;
    int line = 0;  // from 0
    int start = 0; // the characters of that line the finding is about
    int end = 0;   // one past the last
    // The same finding at further places of the same line: it is said once, and marked at each.
    QList<LineSpan> repeats;

    Severity severity() const;
    QString code() const;
    // The kind's sentence with the arguments in place, and how often it stands on its line.
    QString sentence() const;
    // The value of the argument `name`; empty when the finding has none.
    QString argument(QLatin1StringView name) const;
    int times() const { return 1 + int(repeats.size()); }

    bool operator==(const Finding&) const = default;
};

} // namespace cfg
