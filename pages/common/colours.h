#pragma once

#include <QColor>

// Every colour of the program's looks, by role: the pages' looks and the application's style
// both take theirs from here.
namespace pages::colours {

inline const QColor kFieldBorder{0x7F, 0x9D, 0xB9};
inline const QColor kFieldFocus{0xEB, 0xEB, 0xEB};
inline const QColor kPasswordFocus{0xFF, 0xC5, 0xC7};
inline const QColor kGrey{0xA0, 0xA0, 0xA4};
inline const QColor kText{0x80, 0x80, 0x80};
inline const QColor kLightGrey{0xF0, 0xF0, 0xF0};
inline const QColor kBeige{0xEC, 0xE9, 0xD8};
inline const QColor kButtonFace{0xF4, 0xF4, 0xF0};
inline const QColor kButtonPressed{0xE2, 0xE2, 0xDA};
inline const QColor kHot{0xFF, 0xC7, 0x3C};
inline const QColor kFocusFrame{0x6A, 0x8D, 0xF4};
inline const QColor kGroupFrame{0xD5, 0xD0, 0xB8};
inline const QColor kGroupTitle{0xFF, 0x00, 0x00};
inline const QColor kMarkFrame{0x1C, 0x51, 0x80};
inline const QColor kMark{0x21, 0xA1, 0x21};
inline const QColor kToolTip{0xFF, 0xFF, 0xE1};
inline const QColor kDoNotAdd{0xDE, 0xD9, 0xBC};
inline const QColor kTip{0xFF, 0xF2, 0xF2};
inline const QColor kTipText{0xC0, 0xC0, 0xC0};
inline const QColor kWarningBack{0xFF, 0x82, 0x82};
inline const QColor kNotice{0xFF, 0xEC, 0xEC};
// The Editor's marks: an error, where the server stops, stands out more than a warning.
inline const QColor kErrorMark{0xD0, 0x10, 0x10};
inline const QColor kErrorLine{0xFD, 0xE4, 0xE4};
inline const QColor kWarningMark{0xE0, 0x8A, 0x00};
// A line that only the text holds: quiet beside the check's marks, since nothing goes wrong in
// the game because of it.
inline const QColor kNotHeldMark{0x8C, 0x96, 0xA8};
// The rotation's budget: quiet while there is room, amber near the limit, red past it; dark
// enough to read as text on the pages' white.
inline const QColor kBudget{0x5A, 0x5A, 0x5A};
inline const QColor kBudgetNear{0x9A, 0x5A, 0x00};
inline const QColor kBudgetOver{0xC0, 0x10, 0x10};
// The Editor's line numbers, the text cursor's line's darker, and the ground of that line:
// lighter than any mark's, so that a mark on the line still shows.
inline const QColor kLineNumber{0xA0, 0xA0, 0xA4};
inline const QColor kCurrentLineNumber{0x40, 0x40, 0x40};
inline const QColor kCurrentLine{0xF0, 0xF4, 0xFA};

} // namespace pages::colours
