#pragma once

#include <QObject>

class QPlainTextEdit;

namespace app {

// F8 and Shift+F8 in the Editor: the text cursor goes to the start of the next or the previous
// line with a finding of the check, round past either end. Nothing moves when there is none.
class FindingNavigation : public QObject {
    Q_OBJECT

public:
    explicit FindingNavigation(QPlainTextEdit* editor);

    void goToNext();
    void goToPrevious();

private:
    void goBy(bool forward);

    QPlainTextEdit* m_editor;
};

} // namespace app
