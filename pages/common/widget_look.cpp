/*
 * Dresses a widget according to a table of looks. setLook finds the rule for a Look by using the
 * enum value as an index, and applyLook then writes the rule's parts onto the widget: property,
 * background, text colour, font and padding. A part that the rule leaves out is not touched, so it
 * keeps what the widget had. The helpers copy the widget's current palette or font, change it and
 * set it back, which keeps the settings they do not name.
 */
#include <array>
#include <optional>
#include <pages/common/colours.h>
#include <pages/common/widget_look.h>
#include <QLabel>
#include <QMargins>
#include <QPalette>
#include <QWidget>

namespace pages {
namespace {

struct PageLook {
    Look look;
    LookRule rule;
};

// clang-format off
const std::array<PageLook, 11>& pageLooks() {
    using namespace colours;
    static const std::array<PageLook, 11> looks{{
        {Look::Strip,      {"strip",      kLightGrey}},
        {Look::StripWhite, {"stripWhite", QColor(Qt::white)}},
        {Look::StripTitle, {"stripTitle", {},           kGroupTitle, true, 13}},
        {Look::Column,     {"column",     kBeige}},
        {Look::Bar,        {"bar",        kBeige}},
        {Look::Choice,     {"choice",     kBeige}},
        {Look::DoNotAdd,   {"doNotAdd",   kDoNotAdd}},
        {Look::BlockTitle, {"blockTitle", kBeige,       kText,       true, 12, QMargins(6, 2, 6, 2)}},
        {Look::Tip,        {"tip",        kTip,         kTipText}},
        {Look::Warning,    {"warning",    kWarningBack, QColor(Qt::white)}},
        {Look::Notice,     {"notice",     kNotice}},
    }};
    return looks;
}
// clang-format on

const LookRule& ruleOf(Look look) {
    // The rows of pageLooks() must stand in the order of the Look values. A value past the
    // eleventh row makes at() throw, while the assert catches swapped rows in debug builds only.
    const PageLook& page = pageLooks().at(static_cast<size_t>(look));
    Q_ASSERT(page.look == look);
    return page.rule;
}

void paintBackground(QWidget* widget, const QColor& colour) {
    setPaletteColour(widget, QPalette::Window, colour);
    widget->setAutoFillBackground(true);
}

void colourText(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    // Which role colours the text depends on the kind of widget: labels use WindowText, line edits
    // Text and push buttons ButtonText.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colour);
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
    // The indent is measured in the widget's current font, so applyLook sets the font before it
    // pads. An "x" 7 pixels wide gives an indent of 3.
    widget->setContentsMargins(padding);
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setIndent(label->fontMetrics().horizontalAdvance(u'x') / 2);
}

} // namespace

void setPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void setLook(QWidget* widget, Look look) {
    applyLook(widget, ruleOf(look));
}

void applyLook(QWidget* widget, const LookRule& rule) {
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
