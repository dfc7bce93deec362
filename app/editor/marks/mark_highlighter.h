#pragma once

#include <cfg/game_version.h>
#include <cfg/reading/findings/finding_kind.h>
#include <QMap>
#include <QSet>
#include <QSyntaxHighlighter>

namespace app {

// Draws the Editor's marks, each as its kind declares: the check's findings, read again from
// the whole text as the game runs it after every change and kept with their lines, and the
// marks that others give, such as the lines no page holds. The text itself is never changed.
class MarkHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    explicit MarkHighlighter(QTextDocument* document);

    // The version that the check reads as, unless a comment of the text names one.
    void setGame(cfg::GameVersion game);
    // The version that the text was last read as.
    cfg::GameVersion gameRead() const { return m_gameRead; }

    int markedLines() const { return m_markedLines; }
    // Of those, the lines on which the server stops.
    int stoppingLines() const { return m_stoppingLines; }

    // Marks, quietly and apart from the check's findings, the lines (by number, from 0) that no
    // page holds, each with the reason; the marks go with the text when it is replaced.
    void markNotHeld(const QMap<int, QString>& reasons);
    // The lines still marked as held by no page.
    int linesNotHeld() const;

Q_SIGNALS:
    // After every reading; `markedLines` counts the lines with an error or a warning,
    // `stoppingLines` those with an error.
    void marksChanged(int markedLines, int stoppingLines);
    // After every reading: the version read as, and whether a comment of the text named it.
    void gameReadAs(cfg::GameVersion game, bool fromComment);

protected:
    void highlightBlock(const QString& text) override;

private:
    void readAgain();

    cfg::GameVersion m_game = cfg::GameVersion::V1_3;
    cfg::GameVersion m_gameRead = cfg::GameVersion::V1_3;
    int m_markedLines = 0;
    int m_stoppingLines = 0;
    bool m_reading = false;
};

} // namespace app
