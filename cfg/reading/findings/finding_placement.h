#pragma once

#include <cfg/reading/findings/verdict.h>
#include <cfg/reading/server/cvar_store.h>
#include <cfg/reading/text/ran_command.h>

namespace cfg {

class SourceText;

// Puts a verdict where a person looks for it: on a part of the text, on the name or the value
// of the set that gave a cvar its value, or on a part of that value.
class FindingPlacement {
public:
    FindingPlacement(const SourceText& source, const QList<RanCommand>& ran,
                     QList<Finding>& findings)
        : m_source(source)
        , m_ran(ran)
        , m_findings(findings) {}

    // On the bytes from `begin` to `end` of the text, kept within the line where they begin.
    void onText(qsizetype begin, qsizetype end, Verdict verdict);
    void onName(const CvarOrigin& origin, Verdict verdict);
    void onValue(const CvarOrigin& origin, Verdict verdict);
    // On the bytes from `begin` to `end` of the value that the set gave.
    void onValuePart(const CvarOrigin& origin, qsizetype begin, qsizetype end, Verdict verdict);

private:
    // Where the byte at `offset` of the value that the set gave stands in the text.
    qsizetype valueOffset(const CvarOrigin& origin, qsizetype offset) const;

    const SourceText& m_source;
    const QList<RanCommand>& m_ran;
    QList<Finding>& m_findings;
};

} // namespace cfg
