#pragma once

#include <QWidget>

class QAccessibleInterface;
class QLabel;
class QTimer;

namespace app {

// A notice that screen readers speak as it shows, and that takes up no room on screen. To
// assistive technology it is a notification holding one label: Orca speaks a notification the
// moment it shows, whatever has the keyboard focus, and puts its label's words on a braille
// display and in its list of notifications.
class SpokenNotice : public QWidget {
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget* window);

    // Shows `text` a moment later, hiding the notice first, so that the same words said twice
    // are spoken twice. Orca 43 drops a notification that reaches it amid a flood of events (more
    // than 50 waiting), as an opened file's pages and a window's return after a dialog send: the
    // words wait until the window is active and its focus told, and then a little longer, for
    // the screen reader to catch up; a window that the window manager does not make active again
    // has them after the longest wait. Words said while others wait replace them.
    void say(const QString& text);

    // How long the words wait once the window is active, and at most while it is not.
    static constexpr int kSettleMilliseconds = 300;
    static constexpr int kLongestWaitMilliseconds = 2000;

    // The notice's interface for assistive technology, for QAccessible::installFactory.
    static QAccessibleInterface* accessibleInterface(const QString& className, QObject* object);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showText(const QString& text);
    void showWaiting();

    QLabel* m_text;
    QString m_waiting;
    QTimer* m_settle;
};

} // namespace app
