#pragma once

#include <QFrame>

namespace pages {

struct PageInfo;

// The strip across the top of every page, with the page's title and the hint that
// describes the page.
class HeaderStrip : public QFrame {
    Q_OBJECT

public:
    enum class Tone { ButtonFace, White };
    HeaderStrip(const PageInfo& info, Tone tone, QWidget* parent);

    static constexpr QRect kGeometry{8, 8, 769, 33};
};

} // namespace pages
