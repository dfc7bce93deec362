#include <array>
#include <optional>
#include <pages/common/widget_look.h>
#include <QLabel>
#include <QMargins>
#include <QPalette>
#include <QWidget>

namespace pages {
namespace {

// Set straight on the widget rather than through a style sheet: a style sheet would be
// matched against every widget of every page while the window is built.
struct LookRule {
    Look look;
    const char* name;
    std::optional<QRgb> background;
    std::optional<QRgb> text;
    bool bold = false;
    int pixelSize = 0;
    QMargins padding;
};

// clang-format off
constexpr std::array kRules{
    LookRule{Look::Strip,       "strip",       0xF0F0F0, {}},
    LookRule{Look::StripWhite,  "stripWhite",  0xFFFFFF, {}},
    LookRule{Look::StripTitle,  "stripTitle",  {},       0xFF0000, true, 13},
    LookRule{Look::EditorPage,  "editorPage",  0xF0F0F0, {}},
    LookRule{Look::Column,      "column",      0xECE9D8, {}},
    LookRule{Look::Bar,         "bar",         0xECE9D8, {}},
    LookRule{Look::Choice,      "choice",      0xECE9D8, {}},
    LookRule{Look::DoNotAdd,    "doNotAdd",    0xDED9BC, {}},
    LookRule{Look::BlockTitle,  "blockTitle",  0xECE9D8, 0x808080, true, 12, QMargins(6, 2, 6, 2)},
    LookRule{Look::Tip,         "tip",         0xFFF2F2, 0xC0C0C0},
    LookRule{Look::Warning,     "warning",     0xFF8282, 0xFFFFFF},
    LookRule{Look::Notice,      "notice",      0xFFECEC, {}},
    LookRule{Look::Banner,      "banner",      {},       0xFFFFFF, true},
    LookRule{Look::BannerTitle, "bannerTitle", {},       0xFFFFFF, true, 19},
    LookRule{Look::WindowText,  "windowText",  {},       0x000000},
};
// clang-format on

const LookRule& ruleOf(Look look) {
    return kRules.at(static_cast<size_t>(look));
}

void paintBackground(QWidget* widget, QRgb colour) {
    setPaletteColour(widget, QPalette::Window, QColor(colour));
    widget->setAutoFillBackground(true);
}

void colourText(QWidget* widget, QRgb colour) {
    QPalette palette = widget->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, QColor(colour));
    widget->setPalette(palette);
}

void setFontOf(QWidget* widget, bool bold, int pixelSize) {
    QFont font = widget->font();
    font.setBold(bold);
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    widget->setFont(font);
}

// A label in a box indents its text by half an "x" more, as a label with a frame does.
void pad(QWidget* widget, const QMargins& padding) {
    widget->setContentsMargins(padding);
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setIndent(label->fontMetrics().horizontalAdvance(u'x') / 2);
}

} // namespace

static_assert(
    [] {
        for (size_t i = 0; i < kRules.size(); ++i) {
            if (static_cast<size_t>(kRules[i].look) != i)
                return false;
        }
        return true;
    }(),
    "every look has its rule, in the order of the enum");

void setPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void setLook(QWidget* widget, Look look) {
    const LookRule& rule = ruleOf(look);
    widget->setProperty("look", QString::fromLatin1(rule.name));
    if (rule.background)
        paintBackground(widget, *rule.background);
    if (rule.text)
        colourText(widget, *rule.text);
    if (rule.bold || rule.pixelSize > 0)
        setFontOf(widget, rule.bold, rule.pixelSize);
    if (!rule.padding.isNull())
        pad(widget, rule.padding);
}

} // namespace pages
