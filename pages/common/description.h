#pragma once

#include <QStringList>

namespace pages {

// What a screen reader reads of a control after its name, part by part in the order of the
// fields here. Every control's description is composed by composeDescription(), so that a part
// added later takes its place among the others wherever a description is made.
struct Description {
    // What the game would make of the control's value, each finding's sentence and code: first,
    // since it is why the control is marked.
    QStringList findings = {};
    // What the control is for: the hint it shows, or words for screen readers alone where it
    // shows none.
    QString hint;
    // What the page warns of about the control, each as the page shows it.
    QStringList warnings = {};
};

// The parts that hold words, in their order, separated by one space. A description is heard, not
// laid out: the runs of spaces that place a text on screen are read as one.
QString composeDescription(const Description& description);

} // namespace pages
