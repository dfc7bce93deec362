#pragma once

#include <app/editor/marks/mark_kinds.h>
#include <QRectF>

class QIcon;
class QPainter;

namespace app {

// The signs of the marks, drawn as their kinds declare: in the Editor's margin, and wherever else
// a mark is shown.
class MarkSigns {
public:
    static void draw(QPainter& painter, QRectF box, const MarkKindInfo& kind);
    // The sign of a kind as an icon `side` pixels square.
    static QIcon icon(MarkKind kind, int side);
};

} // namespace app
