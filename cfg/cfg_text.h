#pragma once

#include <cfg/setting_row.h>
#include <QList>
#include <QStringList>

namespace cfg {

// The script as an ordered list of lines, none of which holds a line break. The setting rows
// among them are kept as values too, so that a reader of the script never takes its text apart
// again.
class CfgText {
public:
    // A line that is no setting row: a comment or a blank line.
    void append(const QString& line) { m_lines.append(line); }
    void append(const SettingRow& row);

    const QStringList& lines() const { return m_lines; }
    // The setting rows, in the order of their lines.
    const QList<SettingRow>& rows() const { return m_rows; }
    bool isEmpty() const { return m_lines.isEmpty(); }

    // Every line followed by `lineEnd`, the last one included.
    QString joined(QStringView lineEnd) const;

private:
    QStringList m_lines;
    QList<SettingRow> m_rows;
};

} // namespace cfg
