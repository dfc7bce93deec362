/*
 * Stores a line's marks as the user data of its text block and answers questions about them. The
 * check's findings and the other kinds share one list, so the setters replace their own kind and
 * keep the rest. The list is ordered by start.
 */
#include <algorithm>
#include <app/editor/marks/line_marks.h>
#include <QStringList>
#include <QTextBlock>

namespace app {

LineMarks* LineMarks::of(const QTextBlock& block) {
    // The cast is unchecked: the blocks' user data must be of no other type.
    return static_cast<LineMarks*>(block.userData());
}

QList<LineMark> LineMarks::marksOf(const QTextBlock& block) {
    const LineMarks* data = of(block);
    return data ? data->marks : QList<LineMark>{};
}

bool LineMarks::setFindings(QTextBlock& block, const QList<LineMark>& findings) {
    LineMarks* data = of(block);
    QList<LineMark> old;
    QList<LineMark> others;
    if (data) {
        for (const LineMark& mark : std::as_const(data->marks))
            (MarkKinds::of(mark.kind).isCheckFinding ? old : others).append(mark);
    }
    // False tells the caller that the line needs no redrawing.
    if (old == findings)
        return false;
    if (others.isEmpty() && findings.isEmpty()) {
        // The block owns its data and deletes it here, so `data` must not be used afterwards.
        block.setUserData(nullptr);
        return true;
    }
    if (!data) {
        data = new LineMarks;
        block.setUserData(data);
    }
    data->marks = others + findings;
    std::stable_sort(data->marks.begin(), data->marks.end(),
                     [](const LineMark& a, const LineMark& b) { return a.start < b.start; });
    return true;
}

void LineMarks::setNotHeld(QTextBlock& block, const QString& reason) {
    LineMarks* data = of(block);
    if (!data) {
        data = new LineMarks;
        block.setUserData(data);
    }
    // Setting a new reason replaces the old one, so a line has at most one such mark.
    data->marks.removeIf([](const LineMark& mark) { return mark.kind == MarkKind::NotHeld; });
    // length() counts the block's end too: "abc" has 4, and the mark covers 0 to 3. Starting at 0,
    // it can go first without breaking the order.
    data->marks.prepend({MarkKind::NotHeld, 0, int(block.length()) - 1, reason, {}, {}});
}

bool LineMarks::isNotHeld(const QTextBlock& block) {
    const QList<LineMark> marks = marksOf(block);
    return std::any_of(marks.begin(), marks.end(),
                       [](const LineMark& mark) { return mark.kind == MarkKind::NotHeld; });
}

bool LineMarks::hasFinding(const QTextBlock& block) {
    const QList<LineMark> marks = marksOf(block);
    return std::any_of(marks.cbegin(), marks.cend(), [](const LineMark& mark) {
        return MarkKinds::of(mark.kind).isCheckFinding;
    });
}

std::optional<MarkKind> LineMarks::strongest(const QTextBlock& block) {
    std::optional<MarkKind> strongest;
    for (const LineMark& mark : marksOf(block)) {
        // Between marks of equal strength the first on the line stays.
        if (!strongest || MarkKinds::of(mark.kind).strength > MarkKinds::of(*strongest).strength)
            strongest = mark.kind;
    }
    return strongest;
}

QStringList LineMarks::sentencesOf(const QTextBlock& block) {
    QList<LineMark> marks = marksOf(block);
    // Sorts a copy; the stable sort keeps marks with the same place in their order on the line.
    std::stable_sort(marks.begin(), marks.end(), [](const LineMark& a, const LineMark& b) {
        return MarkKinds::of(a.kind).tooltipPlace < MarkKinds::of(b.kind).tooltipPlace;
    });
    QStringList sentences;
    for (const LineMark& mark : std::as_const(marks))
        sentences.append(mark.sentence);
    return sentences;
}

} // namespace app
