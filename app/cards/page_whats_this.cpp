#include <app/accessibility/announcer.h>
#include <app/cards/card_text.h>
#include <app/cards/field_cvars.h>
#include <app/cards/page_whats_this.h>
#include <cfg/reference/cvar_reference.h>
#include <QApplication>
#include <QHelpEvent>
#include <QWhatsThis>
#include <QWidget>

namespace app {

PageWhatsThis::PageWhatsThis(QWidget* window, std::function<cfg::GameVersion()> game)
    : QObject(window)
    , m_window(window)
    , m_game(std::move(game)) {
    // The window alone is watched until the mode starts: it is told as the mode starts and ends.
    window->installEventFilter(this);
}

void PageWhatsThis::ask() {
    QWidget* focused = QApplication::focusWidget();
    if (focused && focused->window() == m_window && focused->isVisible()) {
        const QPoint under = focused->mapToGlobal(QPoint(focused->width() / 2, focused->height()));
        if (showCardOf(focused, under))
            return;
    }
    QWhatsThis::enterWhatsThisMode();
}

bool PageWhatsThis::showCardOf(QWidget* control, QPoint at) {
    const QString cvar = FieldCvars::cvarOf(control);
    if (cvar.isEmpty())
        return false;
    const std::optional<cfg::CvarCard> card = cfg::CvarReference::card(cvar, m_game());
    if (!card)
        return false;
    m_lastShown = CardText::rich(*card);
    QWhatsThis::showText(at, m_lastShown, control);
    announce(control, CardText::plain(*card));
    return true;
}

// A click in the mode asks the control under the pointer, then each control it stands in, until
// one answers: a click on a group's button shows the group's card.
bool PageWhatsThis::answer(QWidget* control, QHelpEvent* event) {
    if (FieldCvars::cvarOf(control).isEmpty())
        return false;
    if (event->type() == QEvent::QueryWhatsThis) {
        event->accept();
        return true;
    }
    if (!showCardOf(control, event->globalPos()))
        return false;
    event->accept();
    return true;
}

bool PageWhatsThis::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::EnterWhatsThisMode:
        if (watched == m_window && !m_answering) {
            m_answering = true;
            qApp->installEventFilter(this);
        }
        break;
    case QEvent::LeaveWhatsThisMode:
        if (watched == m_window && m_answering) {
            m_answering = false;
            qApp->removeEventFilter(this);
        }
        break;
    case QEvent::QueryWhatsThis:
    case QEvent::WhatsThis:
        if (m_answering && watched->isWidgetType()) {
            auto* control = static_cast<QWidget*>(watched);
            if (control->window() == m_window)
                return answer(control, static_cast<QHelpEvent*>(event));
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace app
