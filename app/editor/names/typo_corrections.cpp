#include <algorithm>
#include <app/editor/marks/line_marks.h>
#include <app/editor/names/cvar_names.h>
#include <app/editor/names/typo_corrections.h>
#include <functional>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace app {

QString TypoCorrection::caption() const {
    return QStringLiteral("Change %1 to %2").arg(typed, meant);
}

namespace {

bool isCovered(const TypoCorrection& correction, int column) {
    return std::any_of(
        correction.spans.cbegin(), correction.spans.cend(),
        [column](const auto& span) { return column >= span.first && column < span.second; });
}

// The check tells a misspelling where the game reads it; the same name set elsewhere on the line
// is changed with it.
void addOtherPlaces(TypoCorrection& correction, const QString& line) {
    for (const CvarName& name : CvarNames::inLine(line)) {
        if (name.name.compare(correction.typed, Qt::CaseInsensitive) == 0 &&
            !isCovered(correction, name.start))
            correction.spans.append({name.start, name.end});
    }
}

} // namespace

// The same misspelling twice on a line is one correction, made at both places.
QList<TypoCorrection> TypoCorrections::of(const QTextBlock& line) {
    QList<TypoCorrection> corrections;
    for (const LineMark& mark : LineMarks::marksOf(line)) {
        if (!mark.finding || mark.finding->kind != cfg::FindingKind::CvarTypo)
            continue;
        const QString typed = mark.finding->argument(QLatin1StringView("name"));
        const QString meant = mark.finding->argument(QLatin1StringView("meant"));
        if (typed.isEmpty() || meant.isEmpty())
            continue;
        auto same =
            std::find_if(corrections.begin(), corrections.end(), [&](const TypoCorrection& made) {
                return made.typed == typed && made.meant == meant;
            });
        if (same == corrections.end())
            same = corrections.insert(corrections.end(), {typed, meant, {}});
        same->spans.append({mark.start, mark.end});
        for (const cfg::LineSpan& repeat : mark.repeats)
            same->spans.append({repeat.start, repeat.end});
    }
    for (TypoCorrection& correction : corrections)
        addOtherPlaces(correction, line.text());
    return corrections;
}

std::optional<TypoCorrection> TypoCorrections::at(const QTextBlock& line, int column) {
    const QList<TypoCorrection> corrections = of(line);
    for (const TypoCorrection& correction : corrections) {
        for (const auto& [start, end] : correction.spans) {
            if (column >= start && column <= end)
                return correction;
        }
    }
    if (corrections.isEmpty())
        return std::nullopt;
    return corrections.front();
}

// The finding's place holds the name as written, in quotes when it was quoted: the name alone is
// replaced, and the quotes stay.
bool TypoCorrections::apply(QPlainTextEdit* editor, const QTextBlock& line,
                            const TypoCorrection& correction) {
    const QString text = line.text();
    QList<int> starts;
    for (const auto& [start, end] : correction.spans) {
        if (start < 0 || end > text.size() || start > end)
            return false;
        const qsizetype at = QStringView(text)
                                 .sliced(start, end - start)
                                 .indexOf(correction.typed, 0, Qt::CaseInsensitive);
        if (at < 0)
            return false;
        starts.append(start + int(at));
    }
    QTextCursor cursor(line);
    cursor.beginEditBlock();
    // From the line's end back, so that each place still stands where the check found it.
    std::sort(starts.begin(), starts.end(), std::greater<>());
    for (const int start : std::as_const(starts)) {
        cursor.setPosition(line.position() + start);
        cursor.setPosition(line.position() + start + int(correction.typed.size()),
                           QTextCursor::KeepAnchor);
        cursor.insertText(correction.meant);
    }
    cursor.endEditBlock();
    editor->setTextCursor(cursor);
    return true;
}

} // namespace app
