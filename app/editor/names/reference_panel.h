#pragma once

#include <cfg/game_version.h>
#include <functional>
#include <QFrame>

class QPlainTextEdit;
class QTextEdit;
class QToolButton;

namespace app {

// Beside the Editor, the card of the cvar that the text cursor's line sets, following the
// cursor and the game version the text is read as. Its text is read by keyboard and by screen
// readers: it comes after the Editor in the focus chain, and its words can be selected.
class ReferencePanel : public QFrame {
    Q_OBJECT

public:
    ReferencePanel(QPlainTextEdit* editor, std::function<cfg::GameVersion()> game, QWidget* parent);

    // Shown, with the card of the cursor's line.
    void open();
    // Closed, giving the keyboard back to the Editor when the panel had it; true when it was
    // open.
    bool dismiss();
    bool hasFocusWithin() const;

    // The card's words as they stand, for reading aloud: the heading first.
    QString text() const { return m_text; }
    // The name whose card shows; empty when the line names none.
    QString shownName() const { return m_name; }

    // Reads the cursor's line again; nothing while the panel is closed.
    void refresh();

Q_SIGNALS:
    void openChanged(bool open);

private:
    void showCard(const QString& name, const QString& text, const QString& rich);

    QPlainTextEdit* m_editor;
    std::function<cfg::GameVersion()> m_game;
    QTextEdit* m_body;
    QToolButton* m_close;
    QString m_name;
    QString m_text;
};

} // namespace app
