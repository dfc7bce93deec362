/*
 * Builds a script line by line, keeping m_lines and m_sources equally long; m_rows grows only with
 * setting rows, so its indices are not line numbers.
 */
#include <cfg/cfg_text.h>

namespace cfg {

void CfgText::append(const SettingRow& row, const QString& source) {
    m_lines.append(row.text());
    m_sources.append(source);
    m_rows.append(row);
}

void CfgText::append(const CfgText& more) {
    m_lines += more.m_lines;
    m_sources += more.m_sources;
    m_rows += more.m_rows;
}

QString CfgText::joined(QStringView lineEnd) const {
    QString text;
    for (const QString& line : m_lines) {
        text += line;
        text += lineEnd;
    }
    return text;
}

} // namespace cfg
