#pragma once

#include <QHashFunctions>
#include <QStringView>
#include <QVarLengthArray>

namespace cfg {

// Command and cvar names as the engine matches them: letters A to Z match their lower case,
// and every other character only itself. A name carries its hash, so that a table of tens of
// thousands of names compares strings only where the hashes agree.
struct EngineName {
    QStringView name;
    size_t hash = 0;

    static EngineName of(QStringView name) { return {name, hashOf(name)}; }

    // Qt's own string hash, on the folded name: names that differ only in a digit must not
    // crowd one corner of a hash table.
    static size_t hashOf(QStringView name) {
        QVarLengthArray<char16_t, 64> folded(name.size());
        for (qsizetype i = 0; i < name.size(); ++i)
            folded[i] = fold(name[i]);
        return qHash(QStringView(folded.data(), folded.size()));
    }

    static bool same(QStringView a, QStringView b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (fold(a[i]) != fold(b[i]))
                return false;
        }
        return true;
    }

    friend bool operator==(const EngineName& a, const EngineName& b) {
        return a.hash == b.hash && same(a.name, b.name);
    }
    friend size_t qHash(const EngineName& key, size_t seed = 0) { return key.hash ^ seed; }

private:
    static char16_t fold(QChar c) {
        const char16_t code = c.unicode();
        return code >= u'A' && code <= u'Z' ? char16_t(code - u'A' + u'a') : code;
    }
};

} // namespace cfg
