#include <app/editor/cursor_line_shade.h>
#include <app/editor/line_numbering.h>
#include <pages/common/colours.h>
#include <QEvent>
#include <QPainter>
#include <QPlainTextEdit>

namespace app {

CursorLineShade::CursorLineShade(QPlainTextEdit* editor)
    : QObject(editor)
    , m_editor(editor) {
    // The newest filter sees an event first: the shade is painted, then the editor's text.
    editor->viewport()->installEventFilter(this);
    // The line that the shade leaves is painted again too.
    connect(editor, &QPlainTextEdit::cursorPositionChanged, editor->viewport(),
            qOverload<>(&QWidget::update));
}

QRect CursorLineShade::shadedRows() const {
    const auto [start, end] =
        LineNumbering::lineAround(*m_editor->document(), m_editor->textCursor().position());
    QTextCursor first(m_editor->document());
    first.setPosition(start);
    QTextCursor last(m_editor->document());
    last.setPosition(end);
    const int top = m_editor->cursorRect(first).top();
    const int bottom = m_editor->cursorRect(last).bottom();
    return QRect(0, top, m_editor->viewport()->width(), bottom - top + 1);
}

bool CursorLineShade::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        QPainter painter(m_editor->viewport());
        painter.fillRect(shadedRows(), pages::colours::kCurrentLine);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace app
