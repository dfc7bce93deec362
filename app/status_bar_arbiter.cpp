#include <algorithm>
#include <app/accessibility/announcer.h>
#include <app/status_bar_arbiter.h>
#include <QApplication>
#include <QCursor>
#include <QMainWindow>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStatusTipEvent>

namespace app {

StatusBarArbiter::StatusBarArbiter(QMainWindow* window)
    : QObject(window)
    , m_window(window)
    , m_statusBar(window->statusBar()) {
    window->installEventFilter(this);
    qApp->installEventFilter(this);
    m_statusBar->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &StatusBarArbiter::refresh);
}

// Every command's message passes here, refusals too: a screen reader hears what the bar shows.
void StatusBarArbiter::showCommandMessage(const QString& message, const QString& spoken) {
    m_command = message;
    refresh();
    announce(m_window, spoken.isEmpty() ? message : spoken);
}

void StatusBarArbiter::setPointerFinding(const QString& sentence) {
    m_pointerFinding = sentence;
    refresh();
}

void StatusBarArbiter::setCursorFinding(QWidget* editor, const QString& sentence) {
    m_cursorEditor = editor;
    m_cursorFinding = sentence;
    refresh();
}

QString StatusBarArbiter::shownText() const {
    if (!m_command.isEmpty())
        return m_command;
    if (!m_pointerFinding.isEmpty())
        return m_pointerFinding;
    const bool cursorFindingShown =
        !m_cursorFinding.isEmpty() && m_cursorEditor && m_cursorEditor->hasFocus();
    if (!m_pointerHint.isEmpty() &&
        !(cursorFindingShown && m_pointerHint == m_cursorEditor->statusTip()))
        return m_pointerHint;
    if (cursorFindingShown)
        return m_cursorFinding;
    return focusHint();
}

bool StatusBarArbiter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::StatusTip) {
        takeStatusTip(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    if (watched == m_statusBar && event->type() == QEvent::Resize) {
        refresh();
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
    // A key that runs a shortcut (F8, Ctrl+S) never arrives as a press.
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
        endCommandMessage();
        break;
    case QEvent::MouseMove: {
        // The toolkit also sends moves when a widget appears under a still pointer.
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // A message stays while the pointer goes to the bar to read it, or rests on it.
        if (at != m_pointer && !pointerIsOnStatusBar(at)) {
            m_pointer = at;
            endCommandMessage();
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void StatusBarArbiter::endCommandMessage() {
    if (m_command.isEmpty())
        return;
    m_command.clear();
    refresh();
}

void StatusBarArbiter::takeStatusTip(const QString& tip) {
    if (tip.isEmpty() || isHintOfAControl(tip)) {
        m_pointerHint = tip;
        refresh();
        return;
    }
    showCommandMessage(tip);
}

bool StatusBarArbiter::isHintOfAControl(const QString& tip) const {
    const QList<QWidget*> controls = m_window->findChildren<QWidget*>();
    return std::any_of(controls.cbegin(), controls.cend(),
                       [&](const QWidget* control) { return control->statusTip() == tip; });
}

// The edit of a list takes the hint of the list: its parent is a control that takes the focus
// itself, unlike the panels and pages around controls.
QString StatusBarArbiter::focusHint() const {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != m_window)
        return {};
    if (!focus->statusTip().isEmpty())
        return focus->statusTip();
    const QWidget* parent = focus->parentWidget();
    if (parent && parent != m_window && parent->focusPolicy() != Qt::NoFocus)
        return parent->statusTip();
    return {};
}

void StatusBarArbiter::hintsChanged() {
    if (!m_pointerHint.isEmpty()) {
        // The toolkit tells a hint only as the pointer enters; the one under it may have changed.
        for (const QWidget* under = QApplication::widgetAt(QCursor::pos()); under;
             under = under->parentWidget()) {
            if (!under->statusTip().isEmpty()) {
                m_pointerHint = under->statusTip();
                break;
            }
        }
    }
    refresh();
}

void StatusBarArbiter::refresh() {
    // The window may be on its way out, its focus moving as it closes.
    if (!m_statusBar)
        return;
    const QString text = shownText();
    const QString shown =
        m_statusBar->fontMetrics().elidedText(text, Qt::ElideRight, messageRoom());
    if (m_statusBar->currentMessage() != shown)
        m_statusBar->showMessage(shown);
    m_statusBar->setToolTip(shown != text ? text : QString());
}

bool StatusBarArbiter::pointerIsOnStatusBar(QPoint global) const {
    return m_statusBar && m_statusBar->isVisible() &&
           m_statusBar->rect().contains(m_statusBar->mapFromGlobal(global));
}

int StatusBarArbiter::messageRoom() const {
    int room = m_statusBar->width() - 12;
    for (const QWidget* child : m_statusBar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && child->x() > m_statusBar->width() / 3)
            room = qMin(room, child->x() - 12);
    }
    return qMax(room, 40);
}

} // namespace app
