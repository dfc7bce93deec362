#pragma once

#include <QWidget>

class QAccessibleInterface;
class QLabel;

namespace app {

// A notice that screen readers speak as it shows, and that takes up no room on screen. To
// assistive technology it is a notification holding one label: Orca speaks a notification the
// moment it shows, whatever has the keyboard focus, and puts its label's words on a braille
// display and in its list of notifications.
class SpokenNotice : public QWidget {
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget* window);

    // Shows `text`, hiding it first, so that the same words said twice are spoken twice.
    void say(const QString& text);
    QString text() const;

    // The notice's interface for assistive technology, for QAccessible::installFactory.
    static QAccessibleInterface* accessibleInterface(const QString& className, QObject* object);

private:
    QLabel* m_text;
};

} // namespace app
