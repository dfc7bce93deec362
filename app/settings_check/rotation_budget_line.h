#pragma once

#include <cfg/game_version.h>
#include <QLabel>
#include <QPointer>

class QLineEdit;

namespace app {

// A quiet line under the rotation's field: how many of the bytes that the server survives the
// rotation takes, amber near the limit and red past it, the maps that the version's stock game
// does not ship, and what an empty rotation asks of the server's command line.
class RotationBudgetLine : public QLabel {
    Q_OBJECT

public:
    // From this many bytes on, the count is amber.
    static constexpr qsizetype kNear = 900;

    RotationBudgetLine(QLineEdit* rotation, cfg::GameVersion game);

    void setGame(cfg::GameVersion game);
    // What the line says of a rotation, and in which look.
    enum class Level { Room, Near, Over };
    static QString said(const QString& rotation, cfg::GameVersion game, Level* level = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();
    void place();

    QPointer<QLineEdit> m_rotation;
    cfg::GameVersion m_game;
};

} // namespace app
