/*
 * Copies a caption character by character, leaving out its access-key marks.
 */
#include <app/accessibility/shown_caption.h>

namespace app {

QString shownCaption(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skipping to the next character keeps that one even if it is "&": "A&&B" gives "A&B". A
        // lone "&" at the end stays.
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption.at(i);
    }
    return shown;
}

} // namespace app
