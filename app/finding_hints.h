#pragma once

#include <optional>
#include <QObject>
#include <QPoint>

class QHelpEvent;
class QPlainTextEdit;
class QStatusBar;
class QTextBlock;

namespace app {

// Says what the game will do with a marked line of the Editor: in the status bar while the
// mouse or the text cursor is on it, ahead of the Editor's own hint, and as its tooltip.
class FindingHints : public QObject {
    Q_OBJECT

public:
    FindingHints(QPlainTextEdit* editor, QStatusBar* statusBar);

    // Shows the sentence that is due now, or takes back one that no longer is.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString sentenceDue() const;
    QTextBlock blockAt(QPoint position) const;
    bool showToolTip(const QHelpEvent* event);
    void messageChanged(const QString& message);

    QPlainTextEdit* m_editor;
    QStatusBar* m_statusBar;
    std::optional<QPoint> m_mouse; // on the Editor's viewport
    QString m_shown;               // the sentence this put in the status bar
};

} // namespace app
