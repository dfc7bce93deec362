#pragma once

#include <QFrame>

class QLabel;
class QToolButton;

namespace app {

// A notice over the Editor about its text, such as what opening a file found: it wraps rather
// than being cut, and stays until it is closed, by its button or Escape, or until the text it
// tells of is replaced. The keyboard reaches its text and its button.
class MessageBar : public QFrame {
    Q_OBJECT

public:
    explicit MessageBar(QWidget* parent);

    void show(const QString& message);
    // True when it was shown and is now closed.
    bool dismiss();
    QString message() const;

Q_SIGNALS:
    // `hadFocus`: the keyboard was in the notice, and needs a place to go.
    void dismissed(bool hadFocus);

private:
    QLabel* m_text;
    QToolButton* m_close;
};

} // namespace app
