/*
 * Sets the application's style, palettes and font in one call. The window palette is built from
 * the style's standard one, and the control kinds in the table then get a copy of it with a few
 * colours changed. The general palette has to be in place before those of the kinds.
 */
#include <app/looks/app_appearance.h>
#include <app/looks/app_style.h>
#include <pages/common/colours.h>
#include <QApplication>
#include <QFont>
#include <QPalette>

namespace app {
namespace {

QFont windowFont() {
    // Tahoma where it is installed, else the nearest sans serif at the same pixel size.
    QFont font;
    font.setFamilies({"Tahoma", "Liberation Sans", "Arial", "DejaVu Sans"});
    font.setStyleHint(QFont::SansSerif);
    // A size in pixels, unlike one in points, does not depend on the screen's reported resolution.
    font.setPixelSize(11);
    return font;
}

void setTextColour(QPalette& palette, const QColor& colour) {
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colour);
}

QPalette windowPalette(QPalette palette) {
    setTextColour(palette, pages::colours::kText);
    // Windows are white, and the shades that Fusion draws frames with are taken from that white.
    const QColor white(Qt::white);
    palette.setColor(QPalette::Window, white);
    // White cannot get lighter, so Light and Midlight both stay white.
    palette.setColor(QPalette::Light, white.lighter(115));
    palette.setColor(QPalette::Midlight, white.lighter(107));
    // darker() divides the brightness: 255 becomes 170 for Dark at 150 and 85 for Shadow at 300.
    palette.setColor(QPalette::Dark, white.darker(150));
    palette.setColor(QPalette::Shadow, white.darker(300));
    palette.setColor(QPalette::Base, white);
    palette.setColor(QPalette::Button, pages::colours::kButtonFace);
    palette.setColor(QPalette::ToolTipBase, pages::colours::kToolTip);
    palette.setColor(QPalette::ToolTipText, Qt::black);
    return palette;
}

// A widget class name as QApplication::setPalette() takes it, and the change to make to a copy of
// the window palette. Classes derived from the named one are affected too.
struct KindPalette {
    const char* kind;
    void (*adjust)(QPalette&);
};

// The colours that a control kind takes over the window's.
const KindPalette kKindPalettes[] = {
    {"QRadioButton", [](QPalette& p) { p.setColor(QPalette::Window, pages::colours::kBeige); }},
    {"QPushButton",
     [](QPalette& p) {
         p.setColor(QPalette::ButtonText, Qt::black);
         // Must follow the line above, which sets the colour for all states, the disabled one
         // included.
         p.setColor(QPalette::Disabled, QPalette::ButtonText, pages::colours::kGrey);
     }},
    {"QStatusBar",
     [](QPalette& p) {
         p.setColor(QPalette::Window, pages::colours::kLightGrey);
         setTextColour(p, Qt::black);
     }},
    {"QMenuBar", [](QPalette& p) { setTextColour(p, Qt::black); }},
    {"QMenu", [](QPalette& p) { setTextColour(p, Qt::black); }},
    {"QComboBoxListView",
     [](QPalette& p) {
         p.setColor(QPalette::Text, Qt::black);
         p.setColor(QPalette::Highlight, pages::colours::kBeige);
         p.setColor(QPalette::HighlightedText, Qt::black);
     }},
};

} // namespace

void applyAppearance(QApplication& app) {
    // The application takes ownership of the style. It is set first because the palette below
    // starts from it.
    app.setStyle(new AppStyle);
    const QPalette window = windowPalette(app.style()->standardPalette());
    // Setting a palette without a class name overrides those set for classes, so this cannot move
    // below the loop.
    QApplication::setPalette(window);
    for (const KindPalette& kind : kKindPalettes) {
        QPalette palette = window;
        kind.adjust(palette);
        QApplication::setPalette(palette, kind.kind);
    }
    QApplication::setFont(windowFont());
}

} // namespace app
