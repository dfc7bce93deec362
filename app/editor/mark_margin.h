#pragma once

#include <QWidget>

class QPlainTextEdit;
class QTextBlock;

namespace app {

// A narrow strip at the left of the Editor with a sign beside each line that holds a finding:
// a red disc for an error, an amber triangle for a warning. A sign's tooltip tells the line's
// findings.
class MarkMargin : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 14;

    // Takes its width from the left of the editor, in the editor's parent.
    explicit MarkMargin(QPlainTextEdit* editor);

    // The line beside a height of the margin, if it holds a mark.
    QTextBlock markedLineAt(int y) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPlainTextEdit* m_editor;
};

} // namespace app
