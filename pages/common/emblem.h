#pragma once

#include <QWidget>

namespace pages {

// The badge that marks a page (and the banner): a star on a round olive shield.
class Emblem : public QWidget {
public:
    Emblem(int size, const QString& hint, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace pages
