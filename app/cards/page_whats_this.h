#pragma once

#include <cfg/game_version.h>
#include <functional>
#include <QObject>
#include <QString>

class QHelpEvent;
class QWidget;

namespace app {

// What's This on the settings pages: a field's card, for the cvar it writes in the game version
// chosen, shown where the field stands and spoken. Shift+F1 shows the card of the page field
// that has the keyboard at once, and elsewhere starts the toolkit's What's This mode, in which a
// click on a field shows its card. The cards are made as they are asked for: while the mode
// lasts the pages' controls answer the toolkit's What's This questions, and nothing is stored on
// them. The pages' own hints stay as they are.
class PageWhatsThis : public QObject {
    Q_OBJECT

public:
    PageWhatsThis(QWidget* window, std::function<cfg::GameVersion()> game);

    // Shift+F1.
    void ask();
    // The card last shown, as rich text; empty before the first.
    QString lastShown() const { return m_lastShown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when `control` writes a cvar that has a card, which is then shown at `at` (on the
    // screen).
    bool showCardOf(QWidget* control, QPoint at);
    bool answer(QWidget* control, QHelpEvent* event);

    QWidget* m_window;
    std::function<cfg::GameVersion()> m_game;
    QString m_lastShown;
    bool m_answering = false;
};

} // namespace app
