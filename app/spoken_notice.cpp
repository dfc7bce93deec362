#include <app/spoken_notice.h>
#include <QAccessibleWidget>
#include <QLabel>

namespace app {

SpokenNotice::SpokenNotice(QWidget* window)
    : QWidget(window)
    , m_text(new QLabel(this)) {
    setObjectName("spokenNotice");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // No room at all: the words are for assistive technology, the status bar shows them.
    setGeometry(0, 0, 0, 0);
    hide();
}

void SpokenNotice::say(const QString& text) {
    hide();
    m_text->setText(text);
    show();
}

QString SpokenNotice::text() const {
    return m_text->text();
}

QAccessibleInterface* SpokenNotice::accessibleInterface(const QString& className, QObject* object) {
    if (className != QLatin1String(staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<SpokenNotice*>(object), QAccessible::Notification);
}

} // namespace app
