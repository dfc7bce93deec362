#include <app/accessibility/spoken_notice.h>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <utility>

namespace app {

SpokenNotice::SpokenNotice(QWidget* window)
    : QWidget(window)
    , m_text(new QLabel(this))
    , m_settle(new QTimer(this)) {
    setObjectName("spokenNotice");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // No room at all: the words are for assistive technology, the status bar shows them.
    setGeometry(0, 0, 0, 0);
    hide();
    m_settle->setSingleShot(true);
    connect(m_settle, &QTimer::timeout, this, &SpokenNotice::showWaiting);
    window->installEventFilter(this);
}

void SpokenNotice::say(const QString& text) {
    m_waiting = text;
    m_settle->start(window()->isActiveWindow() ? kSettleMilliseconds : kLongestWaitMilliseconds);
}

void SpokenNotice::showText(const QString& text) {
    hide();
    m_text->setText(text);
    QWidget::show();
}

// The window tells of its focus as it becomes active; the words follow after that.
bool SpokenNotice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::WindowActivate &&
        !m_waiting.isEmpty())
        m_settle->start(kSettleMilliseconds);
    return QWidget::eventFilter(watched, event);
}

void SpokenNotice::showWaiting() {
    if (!m_waiting.isEmpty())
        showText(std::exchange(m_waiting, QString()));
}

QAccessibleInterface* SpokenNotice::accessibleInterface(const QString& className, QObject* object) {
    if (className != QLatin1String(staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<SpokenNotice*>(object), QAccessible::Notification);
}

} // namespace app
