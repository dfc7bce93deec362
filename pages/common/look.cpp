/*
 * Keeps one table that gives the looks their names and style sheet declarations. lookName() finds
 * a row by the look's number, and lookStyleSheet() turns the whole table into rules that select
 * widgets by their `look` property. The two meet in the name: a rule applies to a widget whose
 * property holds the text that lookName() gives.
 */
#include <array>
#include <pages/common/look.h>

namespace pages {
namespace {

// Both strings go into the sheet unescaped, so a name must hold no quote and the declarations no
// closing brace.
struct LookRule {
    Look look;
    const char* name;
    const char* declarations;
};

// clang-format off
constexpr std::array kRules{
    LookRule{Look::Strip,       "strip",       "background: #F0F0F0;"},
    LookRule{Look::StripWhite,  "stripWhite",  "background: #FFFFFF;"},
    LookRule{Look::StripTitle,  "stripTitle",  "color: #FF0000; font-weight: bold; font-size: 13px; background: transparent;"},
    LookRule{Look::EditorPage,  "editorPage",  "background: #F0F0F0;"},
    LookRule{Look::Column,      "column",      "background: #ECE9D8;"},
    LookRule{Look::Bar,         "bar",         "background: #ECE9D8;"},
    LookRule{Look::Choice,      "choice",      "background: #ECE9D8;"},
    LookRule{Look::DoNotAdd,    "doNotAdd",    "background: #DED9BC;"},
    LookRule{Look::BlockTitle,  "blockTitle",  "color: #808080; font-weight: bold; font-size: 12px; background: #ECE9D8; padding: 2px 6px;"},
    LookRule{Look::Tip,         "tip",         "color: #C0C0C0; background: #FFF2F2;"},
    LookRule{Look::Warning,     "warning",     "color: #FFFFFF; background: #FF8282;"},
    LookRule{Look::Notice,      "notice",      "background: #FFECEC;"},
    LookRule{Look::Banner,      "banner",      "color: #FFFFFF; font-weight: bold; background: transparent;"},
    LookRule{Look::BannerTitle, "bannerTitle", "color: #FFFFFF; font-weight: bold; font-size: 19px; background: transparent;"},
    LookRule{Look::WindowText,  "windowText",  "color: #000000; background: transparent;"},
};
// clang-format on

const LookRule& ruleOf(Look look) {
    // The enum's value is the row's index; at() throws for a look past the table's end.
    return kRules.at(static_cast<size_t>(look));
}

} // namespace

// Swapping two rows stops the build here, since ruleOf() would otherwise hand out another look's
// rule.
static_assert(
    [] {
        for (size_t i = 0; i < kRules.size(); ++i) {
            if (static_cast<size_t>(kRules[i].look) != i)
                return false;
        }
        return true;
    }(),
    "every look has its rule, in the order of the enum");

QString lookName(Look look) {
    return QString::fromLatin1(ruleOf(look).name);
}

QString lookStyleSheet() {
    QString sheet;
    for (const LookRule& rule : kRules) {
        // The first row gives `*[look="strip"] { background: #F0F0F0; }`, which fits any kind of
        // widget.
        sheet += QStringLiteral("*[look=\"%1\"] { %2 }\n")
                     .arg(QLatin1String(rule.name), QLatin1String(rule.declarations));
    }
    return sheet;
}

} // namespace pages
