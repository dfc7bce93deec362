/*
 * Moves and resizes an area's children as it grows. add() records a child's geometry and places it
 * at once; the event filter places the recorded children again on each resize.
 */
#include <app/looks/edge_anchors.h>
#include <QEvent>
#include <QWidget>

namespace app {

EdgeAnchors::EdgeAnchors(QWidget* area, QSize smallest)
    : QObject(area)
    , m_area(area)
    , m_smallest(smallest) {
    area->setMinimumSize(smallest);
    area->installEventFilter(this);
}

void EdgeAnchors::add(QWidget* child, QRect geometry, Anchors anchors) {
    m_children.append({child, geometry, anchors});
    place(m_children.back());
}

bool EdgeAnchors::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_area && event->type() == QEvent::Resize) {
        for (const Anchored& anchored : std::as_const(m_children))
            place(anchored);
    }
    return QObject::eventFilter(watched, event);
}

void EdgeAnchors::place(const Anchored& anchored) const {
    // Growth is counted from the smallest size and applied to a copy of the recorded geometry, so
    // repeated resizes don't add up. If 800 grows to 900, a child 200 wide at x 10 becomes 300
    // wide, or moves to x 110.
    const int grownX = qMax(0, m_area->width() - m_smallest.width());
    const int grownY = qMax(0, m_area->height() - m_smallest.height());
    QRect geometry = anchored.geometry;
    // Stretching wins if both flags are set.
    if (anchored.anchors & StretchWidth)
        geometry.setWidth(geometry.width() + grownX);
    else if (anchored.anchors & FollowRight)
        geometry.translate(grownX, 0);
    if (anchored.anchors & StretchHeight)
        geometry.setHeight(geometry.height() + grownY);
    else if (anchored.anchors & FollowBottom)
        geometry.translate(0, grownY);
    anchored.child->setGeometry(geometry);
}

} // namespace app
