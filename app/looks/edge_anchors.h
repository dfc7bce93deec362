#pragma once

#include <QList>
#include <QObject>
#include <QRect>

class QWidget;

namespace app {

// Keeps the children of an area where they stood at its smallest size as the area grows: each
// either keeps its distance from the left and top edges, or follows the right or the bottom
// edge, or stretches with them.
class EdgeAnchors : public QObject {
    Q_OBJECT

public:
    enum Anchor {
        StretchWidth = 0x1,
        StretchHeight = 0x2,
        FollowRight = 0x4,
        FollowBottom = 0x8,
    };
    Q_DECLARE_FLAGS(Anchors, Anchor)

    // `smallest` is the area's size at which the children's geometries are given.
    EdgeAnchors(QWidget* area, QSize smallest);

    // Places the child at `geometry` at the smallest size, and from there on as `anchors` say.
    void add(QWidget* child, QRect geometry, Anchors anchors = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Anchored {
        QWidget* child;
        QRect geometry;
        Anchors anchors;
    };
    void place(const Anchored& anchored) const;

    QWidget* m_area;
    QSize m_smallest;
    QList<Anchored> m_children;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(EdgeAnchors::Anchors)

} // namespace app
