#pragma once

#include <QObject>

class QPlainTextEdit;

namespace app {

class LineNumbering;

// Next and previous finding (F8 and Shift+F8 in the Edit menu): the text cursor goes to the
// start of the next or the previous line with a finding of the check, round past either end,
// and the line stands in the middle of the view, and a screen reader says its findings. Nothing
// moves when there is none, and that is said too.
class FindingNavigation : public QObject {
    Q_OBJECT

public:
    explicit FindingNavigation(QPlainTextEdit* editor);

    void goToNext();
    void goToPrevious();

private:
    void goBy(bool forward);

    QPlainTextEdit* m_editor;
    LineNumbering* m_numbering;
};

} // namespace app
