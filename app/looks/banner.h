#pragma once

#include <QWidget>

namespace app {

// The band across the top of the main window: the program's name on a painted picture, and
// the emblem at the right end.
class Banner : public QWidget {
    Q_OBJECT

public:
    explicit Banner(QWidget* parent);

    static constexpr int kHeight = 57;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_emblem = nullptr;
};

} // namespace app
