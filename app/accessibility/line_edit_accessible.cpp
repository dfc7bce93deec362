/*
 * Answers assistive technology's questions about a QLineEdit by asking the field anew each time,
 * with no copy of its text kept here. Questions about characters pass through hidesCharacters
 * first, so a field with any echo mode but Normal gives masks or nothing. Offsets count
 * characters, with the end offset exclusive, and the special offsets -1 (end) and -2 (cursor) are
 * resolved before the text is searched. The word and sentence searches themselves are left to
 * QAccessibleTextInterface, except at the text's end. Edits rebuild the whole text and set it on
 * the field.
 */
#include <app/accessibility/line_edit_accessible.h>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTextLayout>
#include <QValidator>

namespace app {

LineEditAccessible::LineEditAccessible(QLineEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText) {
    // Objects connected to these two signals can be reported as controlled by this field.
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* LineEditAccessible::field() const {
    // The cast holds because the constructor accepts nothing but a QLineEdit.
    return static_cast<QLineEdit*>(widget());
}

bool LineEditAccessible::hidesCharacters() const {
    // PasswordEchoOnEdit counts as hiding too, even while the field shows what is being typed.
    return field()->echoMode() != QLineEdit::Normal;
}

QString LineEditAccessible::text(QAccessible::Text kind) const {
    QString told;
    // A Password field holding "abcd" gives "****"; a NoEcho field gives no mask here, so not even
    // its length is told by this branch.
    if (kind == QAccessible::Value) {
        if (!hidesCharacters())
            told = field()->text();
        else if (field()->echoMode() != QLineEdit::NoEcho)
            told = QString(field()->text().size(), u'*');
    }
    if (told.isEmpty())
        told = QAccessibleWidget::text(kind);
    // The placeholder comes last, so a description set on the widget itself wins over it.
    if (told.isEmpty() && kind == QAccessible::Description)
        told = field()->placeholderText();
    return told;
}

// A value that the field's validator would refuse is not set.
void LineEditAccessible::setText(QAccessible::Text kind, const QString& text) {
    if (kind != QAccessible::Value) {
        QAccessibleWidget::setText(kind, text);
        return;
    }
    QString value = text;
    int position = 0;
    // Anything short of Acceptable is refused: with a QIntValidator for 10 to 99, "5" is only
    // Intermediate and the field stays as it was. The validator may rewrite its argument, which is
    // why a copy is checked and that copy is then set.
    if (const QValidator* validator = field()->validator();
        validator && validator->validate(value, position) != QValidator::Acceptable)
        return;
    field()->setText(value);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // Editable even when read-only, as Qt has it: the kind of object, not whether it takes keys.
    state.editable = true;
    if (field()->isReadOnly())
        state.readOnly = true;
    // The event masking in masked_field_events.cpp recognises a field to mask by this flag;
    // without it, typed characters would be passed on as they are.
    if (hidesCharacters())
        state.passwordEdit = true;
    state.selectableText = true;
    return state;
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The casts matter: each base sits at its own address within the object, and a void pointer no
    // longer knows which one it came from.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, so index 0 is the only one that exists. With "34"
    // selected in "12345" the offsets are 2 and 4.
    if (selectionIndex != 0)
        return;
    *startOffset = field()->selectionStart();
    *endOffset = *startOffset + int(field()->selectedText().size());
}

int LineEditAccessible::selectionCount() const {
    return field()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset) {
    // With room for only one selection, adding one replaces what was selected.
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        field()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // QLineEdit wants a start and a length: offsets 2 and 5 become start 2, length 3.
    if (selectionIndex == 0)
        field()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const {
    return field()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
    field()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset || hidesCharacters())
        return QString();
    return field()->text().mid(startOffset, endOffset - startOffset);
}

// An offset of -2 stands for the cursor's.
QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    if (hidesCharacters()) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    // The base class finds the boundaries by calling back into text() and characterCount().
    return QAccessibleTextInterface::textBeforeOffset(offset == -2 ? cursorPosition() : offset,
                                                      boundaryType, startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    if (hidesCharacters()) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    return QAccessibleTextInterface::textAfterOffset(offset == -2 ? cursorPosition() : offset,
                                                     boundaryType, startOffset, endOffset);
}

// Qt 6.4 looks for the end of the word or sentence at the text's end for ever, and the program
// hangs: Orca asks for it when Ctrl+Right reaches a field's end. There is none there.
QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    if (hidesCharacters()) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    // The cursor's offset has to be resolved before the end is tested: in "abc" with the cursor
    // last, -2 becomes 3, which equals the count and must be caught below.
    if (offset == -2)
        offset = cursorPosition();
    const int count = characterCount();
    const bool atTheEnd = count > 0 && (offset == -1 || offset == count);
    // For "abc", offsets 3 and -1 give an empty string with both offsets at 3. Character and line
    // boundaries still go to the base class.
    if (atTheEnd && (boundaryType == QAccessible::WordBoundary ||
                     boundaryType == QAccessible::SentenceBoundary)) {
        *startOffset = *endOffset = count;
        return QString();
    }
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

int LineEditAccessible::characterCount() const {
    return int(field()->text().size());
}

// Where the character stands on screen, laid out as the field lays out what it shows.
QRect LineEditAccessible::characterRect(int offset) const {
    // Asking through text() gives an empty rectangle both for an offset past the end and for a
    // field that hides its characters.
    const QString character = text(offset, offset + 1);
    if (character.isEmpty())
        return QRect();
    QTextLayout layout(field()->displayText(), field()->font());
    QTextOption option;
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QFontMetrics metrics(field()->font());
    const QRect rect(int(line.cursorToX(offset)), field()->textMargins().top(),
                     metrics.horizontalAdvance(character), metrics.height());
    // Up to here the rectangle is relative to the field's top left corner; assistive technology
    // expects screen coordinates.
    return rect.translated(field()->mapToGlobal(QPoint(0, 0)));
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The field scrolls to keep its cursor in view, so the end is brought in first and the start
    // last; if both do not fit, the start wins. The cursor is left at startIndex.
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
}

// The field's whole text is one run without attributes. An offset of -2 stands for the
// cursor's, -1 and the count for the end.
QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    const int count = characterCount();
    if (offset == -2)
        offset = cursorPosition();
    // For "100", every offset from -1 to 3 gives the run 0 to 3; -3 or 4 gives -1 for both.
    if (offset < -1 || offset > count) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    *startOffset = 0;
    *endOffset = count;
    return QString();
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) {
    // Works on the field's own text, since text(startOffset, endOffset) is empty for a masked
    // field. Removing 1 to 3 from "12345" leaves "145". QLineEdit::setText also moves the cursor
    // to the end and clears the undo history.
    field()->setText(field()->text().remove(startOffset, endOffset - startOffset));
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    field()->setText(field()->text().insert(offset, text));
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
}

} // namespace app
