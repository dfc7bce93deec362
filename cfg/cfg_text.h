#pragma once

#include <QStringList>

namespace cfg {

// The script as an ordered list of lines, none of which holds a line break.
class CfgText {
public:
    void append(const QString& line) { m_lines.append(line); }
    const QStringList& lines() const { return m_lines; }
    bool isEmpty() const { return m_lines.isEmpty(); }

    // Every line followed by `lineEnd`, the last one included.
    QString joined(QStringView lineEnd) const;

private:
    QStringList m_lines;
};

} // namespace cfg
