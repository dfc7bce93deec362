#pragma once

#include <cfg/writing/setting_row.h>
#include <QList>
#include <QStringList>

namespace cfg {

// The script as an ordered list of lines, none of which holds a line break. The setting rows
// among them are kept as values too, so that a reader of the script never takes its text apart
// again.
class CfgText {
public:
    // A line that is no setting row: a comment or a blank line.
    void append(const QString& line) {
        m_lines.append(line);
        m_sources.append(QString());
    }
    // `source` names the setting that wrote the row.
    void append(const SettingRow& row, const QString& source = {});
    void append(const CfgText& more);

    const QStringList& lines() const { return m_lines; }
    // For each line, the setting that wrote it; empty for other lines.
    const QStringList& sources() const { return m_sources; }
    // The setting rows, in the order of their lines.
    const QList<SettingRow>& rows() const { return m_rows; }
    bool isEmpty() const { return m_lines.isEmpty(); }

    // Every line followed by `lineEnd`, the last one included.
    QString joined(QStringView lineEnd) const;

private:
    QStringList m_lines;
    QStringList m_sources;
    QList<SettingRow> m_rows;
};

} // namespace cfg
