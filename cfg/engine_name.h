#pragma once

#include <QHashFunctions>
#include <QStringView>

namespace cfg {

// Command and cvar names as the engine matches them: letters A to Z match their lower case,
// and every other character only itself.
struct EngineName {
    QStringView name;

    static bool same(QStringView a, QStringView b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (folded(a[i]) != folded(b[i]))
                return false;
        }
        return true;
    }

    friend bool operator==(EngineName a, EngineName b) { return same(a.name, b.name); }
    friend size_t qHash(EngineName key, size_t seed = 0) {
        for (QChar c : key.name)
            seed = seed * 31 + folded(c);
        return seed;
    }

private:
    static char16_t folded(QChar c) {
        const char16_t code = c.unicode();
        return code >= u'A' && code <= u'Z' ? char16_t(code - u'A' + u'a') : code;
    }
};

} // namespace cfg
