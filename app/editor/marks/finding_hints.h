#pragma once

#include <optional>
#include <QObject>
#include <QPoint>

class QHelpEvent;
class QPlainTextEdit;
class QTextBlock;

namespace app {

class MarkHighlighter;
class MarkMargin;
class StatusBarArbiter;

// Tells the status bar the findings of the marked line under the pointer and of the one at
// the text cursor, as they change with a move, a scroll or an edit, and shows a marked line's
// findings as its tooltip, followed by the card of the cvar whose name is under the pointer, as
// the text's game version reads it.
class FindingHints : public QObject {
    Q_OBJECT

public:
    FindingHints(QPlainTextEdit* editor, MarkMargin* margin, StatusBarArbiter* statusBar,
                 const MarkHighlighter* marks);

    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextBlock blockAt(QPoint position) const;
    QTextBlock lineUnderPointer() const;
    bool showToolTip(const QHelpEvent* event);
    // The character under a point of the viewport, on `block`.
    int columnAt(QPoint position, const QTextBlock& block) const;
    QRect lineRect(const QTextBlock& block) const;
    QRect spanRect(const QTextBlock& block, int start, int end) const;

    QPlainTextEdit* m_editor;
    MarkMargin* m_margin;
    StatusBarArbiter* m_statusBar;
    const MarkHighlighter* m_marks;
    std::optional<QPoint> m_pointer;    // on the Editor's viewport
    std::optional<int> m_marginPointer; // the height of the pointer on the margin
};

} // namespace app
