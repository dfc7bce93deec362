#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

class QTextBlock;

namespace app {

class LineNumbering;
class PasteGuardedEditor;

// The strip at the left of the Editor: in a column of their own, a sign beside each line that
// holds a finding (a red disc for an error, an amber triangle for a warning), whose tooltip
// tells the line's findings; and beside it the number of each line where the line starts, as
// the check counts them, the line of the text cursor's darker. It widens with the number of
// digits of the last line.
class MarkMargin : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSignWidth = 14;

    // Stands inside the editor, at the left of its text.
    explicit MarkMargin(PasteGuardedEditor* editor);

    // The line beside a height of the margin, if it holds a mark.
    QTextBlock markedLineAt(int y) const;
    // The number drawn beside a height of the margin; 0 where none is.
    int lineNumberAt(int y) const;
    // Where the signs stand.
    QRect signColumn() const { return QRect(0, 0, kSignWidth, height()); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct NumberPlace {
        int line;
        QRect row; // in the margin
    };

    // The numbers of the lines that start in view, where they are drawn.
    QList<NumberPlace> numbersInView() const;
    // How far the viewport's rows stand below the margin's.
    int viewportOffset() const;
    void paintSigns(QPainter& painter) const;
    void paintNumbers(QPainter& painter) const;
    void fitEditor();

    PasteGuardedEditor* m_editor;
    LineNumbering* m_numbering;
    int m_digits = 0;
};

} // namespace app
