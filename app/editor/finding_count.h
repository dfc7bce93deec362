#pragma once

#include <QLabel>

namespace app {

// How many lines of the Editor hold an error or a warning; nothing when none.
class FindingCount : public QLabel {
    Q_OBJECT

public:
    explicit FindingCount(QWidget* parent = nullptr);

    void setCount(int lines);
};

} // namespace app
