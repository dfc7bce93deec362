/*
 * Maps a look to its row of colours and text settings and applies it to the widget.
 */
#include <app/looks/app_looks.h>
#include <array>
#include <pages/common/colours.h>
#include <pages/common/widget_look.h>

namespace app {

// The enumerator's value is the row number, so the rows must keep AppLook's order: WindowText is
// 3, the last row.
void setLook(QWidget* widget, AppLook look) {
    using namespace pages::colours;
    // clang-format off
    static const std::array<pages::LookRule, 4> rules{{
        {"editorPage",  kLightGrey},
        {"banner",      {},         QColor(Qt::white), true},
        {"bannerTitle", {},         QColor(Qt::white), true, 19},
        {"windowText",  {},         QColor(Qt::black)},
    }};
    // clang-format on
    pages::applyLook(widget, rules.at(size_t(look)));
}

} // namespace app
