#include <pages/common/list_steps_from_text.h>
#include <QComboBox>
#include <QKeyEvent>

namespace pages {
namespace {

bool stepsThroughEntries(const QKeyEvent* key) {
    if (key->modifiers() & Qt::AltModifier)
        return false; // Alt+Down opens the drop-down instead
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

} // namespace

void ListStepsFromText::install(QComboBox* list) {
    list->installEventFilter(new ListStepsFromText(list));
}

ListStepsFromText::ListStepsFromText(QComboBox* list)
    : QObject(list)
    , m_list(list) {}

// A text that names no entry steps from before the first one.
bool ListStepsFromText::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        stepsThroughEntries(static_cast<QKeyEvent*>(event))) {
        const QString text = m_list->currentText();
        const int named = m_list->findText(text, Qt::MatchFixedString);
        if (named != m_list->currentIndex()) {
            m_list->setCurrentIndex(named);
            // No entry chosen empties the text, which the user typed.
            if (named < 0)
                m_list->setEditText(text);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace pages
