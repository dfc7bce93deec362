#include <cfg/taking/script_number.h>

namespace cfg {
namespace {

// What C's isspace takes in the "C" locale.
bool isCSpace(QChar c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

} // namespace

bool scriptReadsAsZero(QStringView value) {
    if (value.isEmpty())
        return false;
    qsizetype i = 0;
    while (i < value.size() && isCSpace(value[i]))
        ++i;
    if (i < value.size() && (value[i] == u'+' || value[i] == u'-'))
        ++i;
    for (; i < value.size() && value[i] >= u'0' && value[i] <= u'9'; ++i) {
        if (value[i] != u'0')
            return false;
    }
    return true;
}

} // namespace cfg
