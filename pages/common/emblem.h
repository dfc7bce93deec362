#pragma once

#include <QWidget>

class QPainter;

namespace pages {

// The badge that marks a page (and the banner): a star on a round olive shield. It is also the
// program's icon, so its drawing serves any painter: a widget, an icon, an image or an SVG file.
class Emblem : public QWidget {
    Q_OBJECT

public:
    Emblem(int size, const QString& hint, QWidget* parent);

    // Draws the emblem filling `box`, in the painter's own coordinates.
    static void draw(QPainter& painter, const QRectF& box);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace pages
