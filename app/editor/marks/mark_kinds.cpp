/*
 * Holds one row of looks and behaviour for each kind of mark and gives the rows out by kind or
 * sorted by strength. Both lists are built at first use and then stay unchanged, so the references
 * given out last until the program ends.
 */
#include <algorithm>
#include <app/editor/marks/mark_kinds.h>
#include <pages/common/colours.h>

namespace app {
namespace {

// clang-format off
const QList<MarkKindInfo>& table() {
    static const QList<MarkKindInfo> kinds = {
        // kind              strength colour                underline                        ground                sign                  check  tooltip
        {MarkKind::Error,    2,       pages::colours::kErrorMark,   QTextCharFormat::WaveUnderline,  pages::colours::kErrorLine,  MarginSign::Disc,     true,  0},
        {MarkKind::Warning,  1,       pages::colours::kWarningMark, QTextCharFormat::WaveUnderline,  QColor(),             MarginSign::Triangle, true,  0},
        // Quiet beside the check's marks: nothing goes wrong in the game because of it.
        {MarkKind::NotHeld,  0,       pages::colours::kNotHeldMark, QTextCharFormat::NoUnderline,    QColor(),             MarginSign::Bar,      false, 1},
    };
    return kinds;
}
// clang-format on

} // namespace

QTextCharFormat MarkKindInfo::format() const {
    QTextCharFormat format;
    format.setUnderlineStyle(underline);
    format.setUnderlineColor(colour);
    // NotHeld has neither underline nor ground, so its format draws nothing in the text.
    if (ground.isValid())
        format.setBackground(ground);
    return format;
}

const MarkKindInfo& MarkKinds::of(MarkKind kind) {
    // The kind's number is its row, so the rows must keep the enum's order: Warning is 1 and takes
    // the second row.
    const MarkKindInfo& info = table()[int(kind)];
    Q_ASSERT(info.kind == kind);
    return info;
}

const QList<MarkKindInfo>& MarkKinds::byStrength() {
    static const QList<MarkKindInfo> sorted = [] {
        // Sorts a copy, because of() needs the table in the enum's order.
        QList<MarkKindInfo> kinds = table();
        std::sort(kinds.begin(), kinds.end(), [](const MarkKindInfo& a, const MarkKindInfo& b) {
            return a.strength < b.strength;
        });
        return kinds;
    }();
    return sorted;
}

} // namespace app
