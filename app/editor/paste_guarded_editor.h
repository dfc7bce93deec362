#pragma once

#include <QPlainTextEdit>

namespace app {

// The Editor's text box. Laying out one line costs more than its length (a 300 KB line without
// a space froze the window for seconds), so a paste or drop that would make a line longer than
// kMaxLineLength is refused, with a word in the status bar, and the text stays as it was. No
// script line comes near it: the game cuts a command line at 4,095 bytes.
class PasteGuardedEditor : public QPlainTextEdit {
    Q_OBJECT

public:
    static constexpr qsizetype kMaxLineLength = 8192;

    using QPlainTextEdit::QPlainTextEdit;

    // Room at the left of the text for a margin drawn beside it.
    void setLeftMargin(int width) { setViewportMargins(width, 0, 0, 0); }

Q_SIGNALS:
    // Text typed at the keyboard, once the Editor has put it in: what a paste, a drop or an undo
    // puts in is not typed.
    void typed(const QString& text);

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The longest line that `text` in place of the selection would leave.
    qsizetype longestLineWith(QStringView text) const;
};

} // namespace app
