#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QMainWindow;
class QStatusBar;
class QWidget;

namespace app {

// Decides what the window's status bar says. Of these, the first that applies is shown:
//  1. the message of a command just run (a save, an open, a refusal), until the next key,
//     click or pointer move off the status bar;
//  2. the finding of the marked line under the pointer;
//  3. the hint of the control under the pointer, but for the editor's own hint, which gives
//     way to 4 while the pointer rests over the editor;
//  4. the finding of the marked line at the text cursor, while its editor has the focus;
//  5. the hint of the control with the keyboard focus.
// Hints arrive as the toolkit's status tips; a tip that no control of the window carries is a
// command's message. A text longer than the bar is shortened with an ellipsis, and the whole
// text is the bar's tooltip.
class StatusBarArbiter : public QObject {
    Q_OBJECT

public:
    explicit StatusBarArbiter(QMainWindow* window);

    // Shown, and said to a screen reader: `spoken` where it says more than the bar shows.
    void showCommandMessage(const QString& message, const QString& spoken = {});
    void setPointerFinding(const QString& sentence);
    // Shown while `editor` has the keyboard focus.
    void setCursorFinding(QWidget* editor, const QString& sentence);

    QString shownText() const;
    // The controls' hints have changed (a check marked some): the bar shows them as they are now.
    void hintsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void endCommandMessage();
    void takeStatusTip(const QString& tip);
    bool isHintOfAControl(const QString& tip) const;
    QString focusHint() const;
    void refresh();
    bool pointerIsOnStatusBar(QPoint global) const;
    // The room the bar has for its message, beside its permanent widgets.
    int messageRoom() const;

    QMainWindow* m_window;
    QPointer<QStatusBar> m_statusBar;
    QString m_command;
    QString m_pointerFinding;
    QString m_pointerHint;
    QString m_cursorFinding;
    QPointer<QWidget> m_cursorEditor;
    QPoint m_pointer;
};

} // namespace app
