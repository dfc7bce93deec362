#pragma once

#include <QWidget>

class QTextBlock;

namespace app {

class PasteGuardedEditor;

// A narrow strip at the left of the Editor with a sign beside each line that holds a finding:
// a red disc for an error, an amber triangle for a warning. A sign's tooltip tells the line's
// findings.
class MarkMargin : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 14;

    // Stands inside the editor, at the left of its text.
    explicit MarkMargin(PasteGuardedEditor* editor);

    // The line beside a height of the margin, if it holds a mark.
    QTextBlock markedLineAt(int y) const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitEditor();

    PasteGuardedEditor* m_editor;
};

} // namespace app
