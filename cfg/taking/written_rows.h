#pragma once

#include <cfg/engine_name.h>
#include <cfg/writing/setting_row.h>
#include <QHash>
#include <QList>

namespace cfg {

class CfgText;

// The setting rows of a script that the generator wrote, found by cvar without regard to case.
class WrittenRows {
public:
    explicit WrittenRows(const CfgText& script);
    Q_DISABLE_COPY_MOVE(WrittenRows)

    // None when the script sets no such cvar.
    const SettingRow* rowOf(QStringView cvar) const;

private:
    QList<SettingRow> m_rows; // shared with the script's own list
    QHash<EngineName, qsizetype> m_byCvar;
};

} // namespace cfg
