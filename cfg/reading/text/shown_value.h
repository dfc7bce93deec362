#pragma once

#include <cfg/reading/findings/finding_kind.h>
#include <cfg/reading/text/ran_command.h>
#include <optional>

namespace cfg {

class ShownComments;

// Where the value a set gives differs from the value a person reads in the line, and why.
struct ShownValueDifference {
    FindingKind why;
    qsizetype begin = 0; // the text that shows the value
    qsizetype end = 0;
    // Where a person reads the end of the command: past the command's own end when the game
    // runs the rest of that text as further commands.
    qsizetype shownEnd = 0;
};

class ShownValue {
public:
    // The value is what the game sets from the words after the name at `nameWord`; none when
    // it is what the line shows.
    static std::optional<ShownValueDifference> compare(QByteArrayView text,
                                                       const ShownComments& comments,
                                                       const RanCommand& command, int nameWord,
                                                       const QByteArray& value);
};

} // namespace cfg
