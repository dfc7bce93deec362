#pragma once

#include <QLabel>

namespace app {

// How many lines of the Editor hold an error or a warning; nothing when none.
class FindingCount : public QLabel {
    Q_OBJECT

public:
    explicit FindingCount(QWidget* parent = nullptr);

    // `stopping` of the `lines` stop the server.
    void setCount(int lines, int stopping);
};

} // namespace app
