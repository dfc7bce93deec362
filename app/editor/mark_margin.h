#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace app {

// A narrow strip at the left of the Editor with a sign beside each line that holds a finding:
// a red disc for an error, an amber triangle for a warning.
class MarkMargin : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 14;

    // Takes its width from the left of the editor, in the editor's parent.
    explicit MarkMargin(QPlainTextEdit* editor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPlainTextEdit* m_editor;
};

} // namespace app
