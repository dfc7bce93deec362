#include <app/editor/paste_guarded_editor.h>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QStatusTipEvent>
#include <QTextBlock>

namespace app {
namespace {

// What ends a line in the text box, and so in the file: the text document starts a new block
// at CR, LF, the paragraph separator and its frame marks, and the line separator (Shift+Return)
// is written as a line break.
bool endsLine(QChar c) {
    switch (c.unicode()) {
    case u'\r':
    case u'\n':
    case 0x2028:
    case 0x2029:
    case 0xFDD0:
    case 0xFDD1:
        return true;
    default:
        return false;
    }
}

// The length of the part of `text` after its last line end, or before its first.
qsizetype tailLength(QStringView text) {
    qsizetype start = text.size();
    while (start > 0 && !endsLine(text[start - 1]))
        --start;
    return text.size() - start;
}
qsizetype headLength(QStringView text) {
    qsizetype end = 0;
    while (end < text.size() && !endsLine(text[end]))
        ++end;
    return end;
}

} // namespace

void PasteGuardedEditor::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QString text = source->text();
    const qsizetype longest = longestLineWith(text);
    if (longest > kMaxLineLength) {
        QStatusTipEvent tip(QStringLiteral("Not pasted: it would make a line %L1 characters long, "
                                           "and the Editor takes lines of up to %L2 characters.")
                                .arg(longest)
                                .arg(kMaxLineLength));
        QCoreApplication::sendEvent(this, &tip);
        return;
    }
    // A line separator ends a line on screen and in the file, but not the block that is laid
    // out in one piece; as a line break it is written the same.
    text.replace(QChar::LineSeparator, u'\n');
    // Inserted straight: the toolkit would first build the whole text once more as a fragment.
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

qsizetype PasteGuardedEditor::longestLineWith(QStringView text) const {
    const QTextCursor cursor = textCursor();
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    const QString firstText = first.text();
    const QString lastText = last.text();
    const qsizetype before =
        tailLength(QStringView(firstText).left(cursor.selectionStart() - first.position()));
    const qsizetype after =
        headLength(QStringView(lastText).mid(cursor.selectionEnd() - last.position()));

    qsizetype longest = 0;
    qsizetype line = before;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!endsLine(text[i])) {
            ++line;
            continue;
        }
        longest = std::max(longest, line);
        line = 0;
    }
    return std::max(longest, line + after);
}

// Only what changed the text counts: a key the Editor takes for something else is not typing.
void PasteGuardedEditor::keyPressEvent(QKeyEvent* event) {
    const int revision = document()->revision();
    QPlainTextEdit::keyPressEvent(event);
    const QString text = event->text();
    if (document()->revision() != revision && !text.isEmpty() && text.front().isPrint())
        Q_EMIT typed(text);
}

} // namespace app
