/*
 * Joins a description's parts into one line of speech.
 */
#include <pages/common/description.h>

namespace pages {

QString composeDescription(const Description& description) {
    QStringList parts;
    for (const QString& part :
         description.findings + QStringList{description.hint} + description.warnings) {
        // A part of spaces alone comes out empty here, so it adds no stray separator.
        if (const QString heard = part.simplified(); !heard.isEmpty())
            parts.append(heard);
    }
    return parts.join(u' ');
}

} // namespace pages
