#pragma once

#include <optional>
#include <QFrame>
#include <QList>

class QCheckBox;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace app {

class LineNumbering;
class TextMatches;

// The bar under the Editor that finds text in it, replaces it, and goes to a line by its
// number, as the check counts lines. Found text is selected and brought to the middle of the
// view; text that is not there moves nothing.
class FindBar : public QFrame {
    Q_OBJECT

public:
    enum class Mode { Find, Replace, GoToLine };

    FindBar(QPlainTextEdit* editor, QWidget* parent);

    // Shown in a mode, the keyboard in its field; finding starts from the text selected in the
    // Editor, if it lies within a line.
    void open(Mode mode);
    // Closes the bar, giving the keyboard back to the Editor when the bar had it; true when it
    // was open.
    bool dismiss();
    bool hasFocusWithin() const;
    Mode mode() const { return m_mode; }

    QString needle() const;
    // From the Editor's selection or text cursor, round past either end; the find row shows.
    void findNext();
    void findPrevious();
    // The found text replaced, and the next one found; the next one found only, when the
    // selection is no found text.
    void replace();
    void replaceAll();
    void goToLine();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeFindRow();
    void makeReplaceRow();
    void makeGoToRow();
    void setMode(Mode mode);
    void showFindRow();
    void takeNeedle();
    void findAsTyped();
    void select(std::optional<int> match);
    void showCount();
    void say(const QString& text);
    void sayNotFound();
    std::optional<int> selectedMatch() const;
    void seedFromSelection();
    void refreshLineRange();
    // Escape, F3 and Shift+F3 wherever the keyboard is in the bar.
    bool answerKey(QKeyEvent* key, bool act);

    QPlainTextEdit* m_editor;
    TextMatches* m_matches;
    LineNumbering* m_numbering;
    Mode m_mode = Mode::Find;

    QGridLayout* m_rows = nullptr;
    QLineEdit* m_find = nullptr;
    QCheckBox* m_matchCase = nullptr;
    QLabel* m_count = nullptr;
    QPalette m_countPalette;
    QPushButton* m_next = nullptr;
    QPushButton* m_previous = nullptr;
    QLineEdit* m_replacement = nullptr;
    QPushButton* m_replace = nullptr;
    QPushButton* m_replaceAll = nullptr;
    QLineEdit* m_line = nullptr;
    QLabel* m_lineRange = nullptr;
    QToolButton* m_close = nullptr;
    QList<QWidget*> m_findRow;
    QList<QWidget*> m_replaceRow;
    QList<QWidget*> m_goToRow;
};

} // namespace app
