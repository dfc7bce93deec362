/*
 * Looks for a comment that can take the code and appends to it, or else inserts a new comment as a
 * line of its own. Both ways edit through a QTextCursor, so they can be undone, and leave the
 * editor's cursor where the edit ended.
 */
#include <app/editor/marks/ignore_comments.h>
#include <cfg/reading/text/tolvane_comments.h>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>

namespace app {
namespace {

// "// tolvane: ignore CODES" or "// tolvane: ignore-file CODES", its codes captured.
bool addsTo(const QTextBlock& block, bool wholeFile) {
    // Space is required after the word, so an ignore-file comment does not match here. At least
    // one code must follow, as addCode() begins with a comma.
    static const QRegularExpression line(QStringLiteral("^\\s*//\\s*tolvane:\\s+ignore\\s+\\S"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression file(
        QStringLiteral("^\\s*//\\s*tolvane:\\s+ignore-file\\s+\\S"),
        QRegularExpression::CaseInsensitiveOption);
    return block.isValid() && (wholeFile ? file : line).match(block.text()).hasMatch();
}

// The code joins the list at the comment's end.
void addCode(QPlainTextEdit* editor, const QTextBlock& comment, const QString& code) {
    QTextCursor cursor(comment);
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(u',' + code);
    editor->setTextCursor(cursor);
}

void insertLineBefore(QPlainTextEdit* editor, const QTextBlock& line, const QString& text) {
    QTextCursor cursor(line);
    // The text and its line break are two edits; the edit block makes them one step of undo.
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.insertBlock();
    cursor.endEditBlock();
    editor->setTextCursor(cursor);
}

} // namespace

void IgnoreComments::ignoreOnLine(QPlainTextEdit* editor, const QTextBlock& line,
                                  const QString& code) {
    // The first line has no previous one: that block is invalid, addsTo() says no, and a new line
    // goes in.
    if (addsTo(line.previous(), false))
        addCode(editor, line.previous(), code);
    else
        insertLineBefore(editor, line, cfg::TolvaneComments::ignoreComment(code, false));
}

void IgnoreComments::ignoreInFile(QPlainTextEdit* editor, const QString& code) {
    // A comment for the file is accepted wherever it stands, though a new one goes to the top.
    for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next()) {
        if (addsTo(block, true)) {
            addCode(editor, block, code);
            return;
        }
    }
    insertLineBefore(editor, editor->document()->begin(),
                     cfg::TolvaneComments::ignoreComment(code, true));
}

} // namespace app
