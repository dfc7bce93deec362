#include <cfg/cfg_text.h>

namespace cfg {

QString CfgText::joined(QStringView lineEnd) const {
    QString text;
    for (const QString& line : m_lines) {
        text += line;
        text += lineEnd;
    }
    return text;
}

} // namespace cfg
