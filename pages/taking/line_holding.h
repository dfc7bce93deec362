#pragma once

#include <cfg/reading/read_command.h>
#include <pages/common/page_definition.h>
#include <QMap>
#include <QSet>

namespace cfg {
class CfgText;
}

namespace pages {

// Which lines of an opened config the pages hold: a line is held when "Create!" writes each
// cvar that it sets again, with the same value and the same kind of keyword. Every other line
// is only in the text, and says why. Blank lines and the sections' own comment lines are
// neither.
struct LineHolding {
    QMap<int, QString> notHeld; // by line, from 0
    // Of those, the lines on which the game finds no command: comments of the user's own.
    QSet<int> comments;
    int heldRows = 0;

    // The lines that a quiet mark shows: those that hold a command no page writes again.
    QMap<int, QString> toMark() const;

    // "The pages hold 61 rows; 9 lines are only in the text."
    QString summary() const;
};

// `lines` are the config's lines, on which `commands` stand; `script` is what "Create!" writes
// from the pages as they stand.
LineHolding holdingOf(const QStringList& lines, const QList<cfg::ReadCommand>& commands,
                      const cfg::CfgText& script, const QList<const PageDefinition*>& pages);

} // namespace pages
