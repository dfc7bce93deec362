#include <pages/common/hint.h>
#include <QWidget>

namespace pages {

void setHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
    widget->setAccessibleDescription(hint);
}

QString spokenName(const QString& context, const QString& caption) {
    QString name = caption.trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    return context.isEmpty() ? name : context + QStringLiteral(": ") + name;
}

void setLook(QWidget* widget, Look look) {
    widget->setProperty("look", lookName(look));
    // Plain widgets paint a style sheet background only when asked to.
    widget->setAttribute(Qt::WA_StyledBackground);
}

} // namespace pages
