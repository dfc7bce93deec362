/*
 * Sets the texts that a control shows and speaks.
 */
#include <pages/common/hint.h>
#include <QWidget>

namespace pages {

void setHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
    // This replaces the whole description: describe() with findings or warnings must come after
    // setHint().
    describe(widget, {.hint = hint});
}

void describe(QWidget* widget, const Description& description) {
    widget->setAccessibleDescription(composeDescription(description));
}

QString spokenName(const QString& context, const QString& caption) {
    QString name = caption.trimmed();
    // Trimmed first, so that "Map: " still loses its colon.
    if (name.endsWith(u':'))
        name.chop(1);
    return context.isEmpty() ? name : context + QStringLiteral(": ") + name;
}

} // namespace pages
