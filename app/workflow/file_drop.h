#pragma once

#include <QObject>
#include <QStringList>

class QMimeData;
class QWidget;

namespace app {

// Takes files dropped anywhere on a window, over whichever control: the fields and the Editor
// would otherwise take a file's name as text. Every other drag, text dropped into the Editor
// among them, goes on as before.
class FileDrop : public QObject {
    Q_OBJECT

public:
    explicit FileDrop(QWidget* window);

    // The local files that `data` carries; none unless it carries local files only.
    static QStringList localFiles(const QMimeData* data);

Q_SIGNALS:
    // Emitted once the drop is over, never inside it, so that a question may be asked then.
    void dropped(const QStringList& paths);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isOnWindow(QObject* watched) const;

    QWidget* m_window;
};

} // namespace app
