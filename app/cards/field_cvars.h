#pragma once

#include <QString>

class QWidget;

namespace app {

// The cvar that a control of a settings page writes, as the pages' tables say: a field's, a
// group's (its panel and each of its buttons), a check box's, and a button's that adds words to
// a field. A control's part (the field of a drop-down list) and a caption label stand for the
// control. The tables are walked when first asked, never at start-up.
class FieldCvars {
public:
    // Empty for a control that writes no cvar of its own.
    static QString cvarOf(const QWidget* control);
};

} // namespace app
