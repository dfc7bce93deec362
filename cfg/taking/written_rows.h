#pragma once

#include <cfg/taking/written_row.h>
#include <QList>

namespace cfg {

class CfgText;

// The setting rows of a script that the generator wrote, found by cvar without regard to case.
class WrittenRows {
public:
    explicit WrittenRows(const CfgText& script);

    // None when the script sets no such cvar.
    const WrittenRow* rowOf(QStringView cvar) const;

private:
    QList<WrittenRow> m_rows;
};

} // namespace cfg
