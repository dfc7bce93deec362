#pragma once

#include <cfg/game_version.h>
#include <pages/common/page_info.h>
#include <QWidget>

class QHBoxLayout;
class QMenu;
class QTextBlock;
class QPlainTextEdit;
class QStatusBar;
class QTextDocument;

namespace cfg {
class CfgText;
}

namespace app {

class CvarCompleter;
class FindingNavigation;
class FindBar;
class MessageBar;
class MarkHighlighter;
class PasteGuardedEditor;
class ReferencePanel;
class StatusBarArbiter;

// The "Editor" page: its header strip and, filling the page under it, the Editor, whose text is
// the script, with the check's marks on it. Its text goes in and out here, as the file and the
// generator need it. The text and its check exist from the start; the page's widgets are made
// when the page is first shown, or first needed, so that the window starts without them.
class EditorPage : public QWidget {
    Q_OBJECT

public:
    static const pages::PageInfo& info();

    EditorPage(StatusBarArbiter* arbiter, QStatusBar* statusBar, QWidget* parent);

    // The Editor's text, and the marks the check gives it.
    QTextDocument* document() const { return m_document; }
    MarkHighlighter* marks() const { return m_marks; }
    // The Editor itself, made if it is not made yet.
    PasteGuardedEditor* editor();

    // The text as typed, its lines ended by LF: toPlainText() would turn no-break spaces into
    // plain ones.
    QString text() const;
    // A text where editing starts, as an opened or a created script is: undo cannot take it
    // away again.
    void setText(const QString& text);
    // The whole text goes in with one insertion: line by line the editor would lay itself out
    // again for every row.
    void append(const cfg::CfgText& text);
    void clear();
    // The Editor takes the keyboard, its text cursor on the first line.
    void focusAtStart();
    // The text cursor to the next or the previous line with a finding of the check.
    void nextFinding();
    void previousFinding();
    // Where a "// tolvane: game" comment before the first command names the version, it is made
    // to name `game`, as one step of undo; false when the text has no such comment.
    bool rewriteGameComment(cfg::GameVersion game);

    // Find, replace and go to a line, in a bar under the Editor made when first asked for.
    void showFind();
    void showReplace();
    void showGoToLine();
    // The text of the find bar, after the Editor's selection or before it; without one, the bar
    // opens to be given one.
    void findNext();
    void findPrevious();
    // True when the bar was open and is now closed.
    bool closeFindBar();

    // A notice over the Editor about its text; it stays until it is closed or the text is
    // replaced.
    void showMessage(const QString& message);
    // True when a notice was shown and is now closed.
    bool closeMessage();
    QString message() const;
    // Escape closes the bar while the keyboard is in it.
    bool findBarHasFocus() const;
    // None until first asked for.
    FindBar* findBar() const { return m_findBar; }

    void setVisible(bool visible) override;

    // The card of the cvar on the text cursor's line, in a panel beside the Editor made when
    // first asked for: opened, and its card spoken, or closed again.
    void toggleReference();
    // True when the panel was open and is now closed.
    bool closeReference();
    // None until first asked for.
    ReferencePanel* referencePanel() const { return m_reference; }
    CvarCompleter* completer() const { return m_completer; }

    // The misspelt cvar name on the text cursor's line changed to the name the game reads, as
    // one step of undo; false, with a word in the status bar, when the line has none.
    bool correctTypo();

Q_SIGNALS:
    void referenceOpenChanged(bool open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape that nothing nearer took closes the reference panel, then the notice over the
    // Editor.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void showContextMenu(QPoint at);
    FindBar* madeFindBar();
    void findBy(void (FindBar::*step)());
    ReferencePanel* madeReferencePanel();
    void addTypoCorrections(QMenu* menu, const QTextBlock& line);
    void addIgnoreComments(QMenu* menu, const QTextBlock& line);

    StatusBarArbiter* m_arbiter;
    QStatusBar* m_statusBar;
    QTextDocument* m_document;
    MarkHighlighter* m_marks;
    PasteGuardedEditor* m_editor = nullptr;
    FindingNavigation* m_navigation = nullptr;
    FindBar* m_findBar = nullptr;
    MessageBar* m_messageBar = nullptr;
    QHBoxLayout* m_editorRow = nullptr;
    ReferencePanel* m_reference = nullptr;
    CvarCompleter* m_completer = nullptr;
};

} // namespace app
