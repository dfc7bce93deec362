/*
 * Finds and replaces text in an editor and goes to its lines, with the editor's selection telling
 * where the search stands. The find row's text and case setting go to m_matches through
 * takeNeedle(), which has to run before m_matches is asked for a match. A match comes back as an
 * index, select() turns it into the editor's selection, and showCount() reads the selection back
 * to tell which match it is. Line numbers go through m_numbering instead. Return reaches the bar
 * through an event filter on the fields, Escape and F3 through event().
 */
#include <app/editor/find_bar.h>
#include <app/editor/line_numbering.h>
#include <app/editor/text_matches.h>
#include <cfg/counted.h>
#include <pages/common/colours.h>
#include <pages/common/hint.h>
#include <pages/common/widget_look.h>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace app {
namespace {

// A selection longer than this is no text to look for but a part of the script.
constexpr qsizetype kLongestSeed = 256;
// Enough digits for any line a text box can hold.
constexpr int kLineDigits = 9;

QPushButton* button(const char* name, const QString& caption, const QString& spoken,
                    const QString& hint, QWidget* parent) {
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(name);
    made->setAccessibleName(spoken);
    pages::setHint(made, hint);
    return made;
}

QLineEdit* field(const char* name, const QString& spoken, const QString& hint, QWidget* parent) {
    auto* made = new QLineEdit(parent);
    made->setObjectName(name);
    made->setAccessibleName(spoken);
    pages::setHint(made, hint);
    return made;
}

// Alt and the letter after the "&" give the buddy the keyboard, so a field has to be made before
// its caption.
QLabel* caption(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// The rows are built before the tab order, which needs their controls, and before setMode(), which
// goes through the lists they fill. The numbering belongs to the document, not to the bar.
FindBar::FindBar(QPlainTextEdit* editor, QWidget* parent)
    : QFrame(parent)
    , m_editor(editor)
    , m_matches(new TextMatches(editor->document()))
    , m_numbering(new LineNumbering(editor->document())) {
    setObjectName("FindBar");
    setAccessibleName(QStringLiteral("Find"));
    m_rows = new QGridLayout;
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setColumnStretch(1, 1);
    m_close = new QToolButton(this);
    m_close->setObjectName("btnCloseFind");
    m_close->setText(QStringLiteral("\u00D7"));
    m_close->setAccessibleName(QStringLiteral("Close"));
    pages::setHint(m_close, QStringLiteral("Close this bar (Esc)."));
    m_close->setAutoRaise(true);
    connect(m_close, &QToolButton::clicked, this, &FindBar::dismiss);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_rows, 1);
    layout->addWidget(m_close, 0, Qt::AlignTop);
    makeFindRow();
    makeReplaceRow();
    makeGoToRow();
    // After the Editor, in the order they stand.
    const QList<QWidget*> order{editor,        m_find,    m_matchCase,  m_previous, m_next,
                                m_replacement, m_replace, m_replaceAll, m_line,     m_close};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // The count follows the text and the selection as they change under it.
    connect(editor, &QPlainTextEdit::selectionChanged, this, [this] {
        if (isVisible())
            showCount();
    });
    connect(editor->document(), &QTextDocument::contentsChanged, this, [this] {
        if (isHidden())
            return;
        // The last line may have changed with the text; reading the range afresh also clears a "No
        // line" message.
        if (m_mode == Mode::GoToLine)
            refreshLineRange();
        else
            showCount();
    });
    setMode(Mode::Find);
}

void FindBar::makeFindRow() {
    m_find = field("edFind", QStringLiteral("Find"),
                   QStringLiteral("The text to find. Return finds the next, Shift+Return the one "
                                  "before."),
                   this);
    auto* label = caption(QStringLiteral("F&ind:"), m_find, this);
    m_matchCase = new QCheckBox(QStringLiteral("Match &case"), this);
    m_matchCase->setObjectName("chkMatchCase");
    m_matchCase->setAccessibleName(QStringLiteral("Match case"));
    pages::setHint(m_matchCase, QStringLiteral("Find only text with the same capital letters."));
    m_count = new QLabel(this);
    m_count->setObjectName("lblMatches");
    m_count->setAccessibleName(QStringLiteral("Matches"));
    // Kept before sayNotFound() can recolour the label, for say() to put back.
    m_countPalette = m_count->palette();
    // One argument fills both places of %L1, which makes room for two numbers of five digits: the
    // buttons beside the label stay put while the count changes.
    m_count->setMinimumWidth(
        m_count->fontMetrics().horizontalAdvance(QStringLiteral("%L1 of %L1").arg(99999)));
    m_previous =
        button("btnFindPrevious", QStringLiteral("&Previous"), QStringLiteral("Find previous"),
               QStringLiteral("Find the text before this one (Shift+F3)."), this);
    m_next = button("btnFindNext", QStringLiteral("&Next"), QStringLiteral("Find next"),
                    QStringLiteral("Find the text after this one (F3)."), this);
    m_rows->addWidget(label, 0, 0);
    m_rows->addWidget(m_find, 0, 1);
    m_rows->addWidget(m_matchCase, 0, 2);
    m_rows->addWidget(m_count, 0, 3);
    m_rows->addWidget(m_previous, 0, 4);
    m_rows->addWidget(m_next, 0, 5);
    m_findRow = {label, m_find, m_matchCase, m_count, m_previous, m_next};
    m_find->installEventFilter(this);
    // textChanged also comes from setText(), so text seeded from the selection is looked for just
    // as typed text is.
    connect(m_find, &QLineEdit::textChanged, this, &FindBar::findAsTyped);
    connect(m_matchCase, &QCheckBox::toggled, this, &FindBar::findAsTyped);
    connect(m_next, &QPushButton::clicked, this, &FindBar::findNext);
    connect(m_previous, &QPushButton::clicked, this, &FindBar::findPrevious);
}

void FindBar::makeReplaceRow() {
    m_replacement = field("edReplace", QStringLiteral("Replace with"),
                          QStringLiteral("The text that takes the found text's place. Return "
                                         "replaces it and finds the next."),
                          this);
    auto* label = caption(QStringLiteral("Replace wi&th:"), m_replacement, this);
    m_replace = button("btnReplace", QStringLiteral("&Replace"), QStringLiteral("Replace"),
                       QStringLiteral("Replace the found text and find the next."), this);
    m_replaceAll =
        button("btnReplaceAll", QStringLiteral("Replace A&ll"), QStringLiteral("Replace all"),
               QStringLiteral("Replace the text everywhere at once; one Undo takes "
                              "it all back."),
               this);
    m_rows->addWidget(label, 1, 0);
    m_rows->addWidget(m_replacement, 1, 1);
    m_rows->addWidget(m_replace, 1, 2);
    m_rows->addWidget(m_replaceAll, 1, 3, 1, 3, Qt::AlignLeft);
    m_replaceRow = {label, m_replacement, m_replace, m_replaceAll};
    m_replacement->installEventFilter(this);
    connect(m_replace, &QPushButton::clicked, this, &FindBar::replace);
    connect(m_replaceAll, &QPushButton::clicked, this, &FindBar::replaceAll);
}

void FindBar::makeGoToRow() {
    auto* row = new QWidget(this);
    m_line = field("edGoToLine", QStringLiteral("Go to line"),
                   QStringLiteral("The number of a line, as the check counts them. Return goes "
                                  "there."),
                   row);
    // At most nine digits can be typed, and 999999999 is below the largest int, so toInt() in
    // goToLine() does not overflow.
    m_line->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(kLineDigits)), m_line));
    m_line->setMaximumWidth(m_line->fontMetrics().horizontalAdvance(u'9') * (kLineDigits + 2));
    m_lineRange = new QLabel(row);
    m_lineRange->setObjectName("lblLineRange");
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(m_line);
    rowLayout->addWidget(m_lineRange, 1);
    auto* label = caption(QStringLiteral("&Go to line:"), m_line, this);
    m_rows->addWidget(label, 2, 0);
    // Field and range have a layout of their own across five columns, so the column widths of the
    // rows above do not part them.
    m_rows->addWidget(row, 2, 1, 1, 5);
    m_goToRow = {label, row};
    m_line->installEventFilter(this);
}

// Replacing needs the text to find as well, so Mode::Replace shows the first two rows together.
void FindBar::setMode(Mode mode) {
    m_mode = mode;
    for (QWidget* widget : std::as_const(m_findRow))
        widget->setVisible(mode != Mode::GoToLine);
    for (QWidget* widget : std::as_const(m_replaceRow))
        widget->setVisible(mode == Mode::Replace);
    for (QWidget* widget : std::as_const(m_goToRow))
        widget->setVisible(mode == Mode::GoToLine);
    setAccessibleName(mode == Mode::GoToLine  ? QStringLiteral("Go to line")
                      : mode == Mode::Replace ? QStringLiteral("Replace")
                                              : QStringLiteral("Find"));
}

void FindBar::open(Mode mode) {
    setMode(mode);
    show();
    if (mode == Mode::GoToLine) {
        refreshLineRange();
        m_line->setText(QString::number(m_numbering->lineAt(m_editor->textCursor().position())));
        m_line->selectAll();
        m_line->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    seedFromSelection();
    // Needed even after seeding: when m_find already holds the selected text, setText() signals no
    // change, and the count was not kept up while the bar was hidden.
    showCount();
    // With a text to find already there, the replacement is what is left to type.
    QLineEdit* into = mode == Mode::Replace && !m_find->text().isEmpty() ? m_replacement : m_find;
    into->selectAll();
    into->setFocus(Qt::ShortcutFocusReason);
}

bool FindBar::dismiss() {
    if (isHidden())
        return false;
    // Asked before hide(), which takes the keyboard from the bar's widgets and would turn the
    // answer to false.
    const bool hadFocus = hasFocusWithin();
    hide();
    if (hadFocus)
        m_editor->setFocus(Qt::OtherFocusReason);
    return true;
}

bool FindBar::hasFocusWithin() const {
    const QWidget* focused = QApplication::focusWidget();
    return focused && isAncestorOf(focused);
}

QString FindBar::needle() const {
    return m_find->text();
}

// What is selected becomes the text to find, as long as it is a piece of one line.
void FindBar::seedFromSelection() {
    const QString selected = m_editor->textCursor().selectedText();
    // selectedText() marks line ends with these two separators instead of "\n". A refused
    // selection leaves the earlier text to find in place; 256 characters still pass, 257 do not.
    if (selected.isEmpty() || selected.size() > kLongestSeed ||
        selected.contains(QChar::ParagraphSeparator) || selected.contains(QChar::LineSeparator))
        return;
    m_find->setText(selected);
}

// Called first by the searching, counting and replacing methods, so that m_matches works on what
// the fields hold now. With nothing to find, the four buttons are disabled.
void FindBar::takeNeedle() {
    m_matches->setNeedle(m_find->text(),
                         m_matchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive);
    const bool something = !m_find->text().isEmpty();
    for (QWidget* control : {static_cast<QWidget*>(m_next), static_cast<QWidget*>(m_previous),
                             static_cast<QWidget*>(m_replace), static_cast<QWidget*>(m_replaceAll)})
        control->setEnabled(something);
}

// While the text is typed, the found text grows where it stands, or the next place is found.
void FindBar::findAsTyped() {
    takeNeedle();
    if (m_find->text().isEmpty()) {
        showCount();
        return;
    }
    // Looks from the selection's start, not its end: with "li" selected at 10 to 12, typing "n"
    // looks from 10 again and can select "lin" at 10 to 13.
    select(m_matches->firstFrom(m_editor->textCursor().selectionStart()));
}

// Mode::Replace stays, as it shows the find row too. Unlike open(), this neither seeds the text to
// find nor asks for the keyboard.
void FindBar::showFindRow() {
    if (m_mode == Mode::GoToLine)
        setMode(Mode::Find);
    show();
}

void FindBar::findNext() {
    showFindRow();
    takeNeedle();
    const QTextCursor cursor = m_editor->textCursor();
    // Only a selected match is stepped over. With matches at 5 to 8 and 20 to 23, selecting the
    // first looks from 8 and reaches the second, while a bare cursor at 5 looks from 5 and takes
    // the first.
    select(m_matches->firstFrom(selectedMatch() ? cursor.selectionEnd() : cursor.selectionStart()));
}

void FindBar::findPrevious() {
    showFindRow();
    takeNeedle();
    // The selection's start serves both cases here: a selected match begins there, so looking
    // before it leaves that match behind.
    select(m_matches->lastBefore(m_editor->textCursor().selectionStart()));
}

// Both ends of the selection have to be those of a match; a wider or narrower one does not count.
// The answer rests on the text m_matches was last given, so callers run takeNeedle() first.
std::optional<int> FindBar::selectedMatch() const {
    const QTextCursor cursor = m_editor->textCursor();
    return m_matches->indexOf(cursor.selectionStart(), cursor.selectionEnd());
}

void FindBar::select(std::optional<int> match) {
    if (match) {
        const TextMatches::Match found = m_matches->at(*match);
        QTextCursor cursor(m_editor->document());
        cursor.setPosition(found.start);
        // The anchor stays at the match's start, so the match becomes the selection and the cursor
        // stands behind it.
        cursor.setPosition(found.end, QTextCursor::KeepAnchor);
        m_editor->setTextCursor(cursor);
        m_editor->centerCursor();
    }
    // setTextCursor() may have led to showCount() already through selectionChanged, but no such
    // signal comes without a match, or when the same one is selected again.
    showCount();
}

// Said in the colour of the check's warnings, so that it is seen at once.
void FindBar::sayNotFound() {
    m_count->setText(QStringLiteral("Not found"));
    pages::setPaletteColour(m_count, QPalette::WindowText, pages::colours::kWarningMark);
}

// The palette goes back as well, since sayNotFound() may have left the label in the warning
// colour.
void FindBar::say(const QString& text) {
    m_count->setText(text);
    m_count->setPalette(m_countPalette);
}

void FindBar::showCount() {
    takeNeedle();
    if (m_find->text().isEmpty()) {
        say(QString());
        return;
    }
    const int count = m_matches->count();
    if (count == 0) {
        sayNotFound();
        return;
    }
    const std::optional<int> selected = selectedMatch();
    // Matches are indexed from 0, so index 2 among 7 reads "3 of 7". When the selection is no
    // match, the number of matches stands alone.
    say(selected ? QStringLiteral("%L1 of %L2").arg(*selected + 1).arg(count)
                 : cfg::counted(count, u"match", u"matches"));
}

void FindBar::replace() {
    takeNeedle();
    // insertText() puts the replacement in the selection's place and leaves the cursor behind it,
    // so the search goes on after the new text: "cat" at 10 to 13 replaced by "cats" leaves the
    // cursor at 14, and findNext() looks from there.
    if (selectedMatch()) {
        QTextCursor cursor = m_editor->textCursor();
        cursor.insertText(m_replacement->text());
        m_editor->setTextCursor(cursor);
    }
    findNext();
}

void FindBar::replaceAll() {
    takeNeedle();
    const int replaced = m_matches->replaceAll(m_replacement->text());
    // Said after the replacing, not before: the changed document makes showCount() write into the
    // same label through contentsChanged.
    if (replaced == 0)
        sayNotFound();
    else
        say(QStringLiteral("%L1 replaced").arg(replaced));
}

void FindBar::refreshLineRange() {
    m_lineRange->setText(QStringLiteral("of %L1").arg(m_numbering->lastLine()));
}

void FindBar::goToLine() {
    if (m_line->text().isEmpty())
        return;
    const int line = m_line->text().toInt();
    const std::optional<int> start = m_numbering->startOf(line);
    // In a text of 120 lines, 0 and 121 both end here. The bar stays open with the number
    // selected, ready to be typed over.
    if (!start) {
        m_lineRange->setText(QStringLiteral("No line %1 here: the lines run from 1 to %L2.")
                                 .arg(m_line->text())
                                 .arg(m_numbering->lastLine()));
        m_line->selectAll();
        return;
    }
    QTextCursor cursor(m_editor->document());
    cursor.setPosition(*start);
    m_editor->setTextCursor(cursor);
    m_editor->centerCursor();
    dismiss();
}

bool FindBar::event(QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    // A key can come twice: first as a ShortcutOverride, where it is only claimed, then as a
    // KeyPress, where it acts. Keys that the focused child ignores come up to the bar as its
    // parent.
    if ((press || event->type() == QEvent::ShortcutOverride) &&
        answerKey(static_cast<QKeyEvent*>(event), press))
        return true;
    return QFrame::event(event);
}

// Return in a field acts on the field's text; a field lets it pass otherwise.
bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    if (watched == m_find)
        shift ? findPrevious() : findNext();
    else if (watched == m_replacement)
        replace();
    else if (watched == m_line)
        goToLine();
    else
        return false;
    // Return ends here: neither the field nor a parent that would act on it gets the key.
    return true;
}

// The window's shortcuts for these keys, if it has any, are held off while the bar has the
// keyboard: the override is taken, and the key comes as a key press.
bool FindBar::answerKey(QKeyEvent* key, bool act) {
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    // Shift picks the direction and the keypad flag tells only where the key lies, so both are
    // left out. Ctrl+F3 still has Ctrl left over and is passed on.
    const Qt::KeyboardModifiers others =
        key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (others != Qt::NoModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Escape:
        if (shift)
            return false;
        if (act)
            dismiss();
        break;
    case Qt::Key_F3:
        if (act)
            shift ? findPrevious() : findNext();
        break;
    default:
        return false;
    }
    // Returning true is not enough for an override: Qt goes by the accepted state to choose
    // between the shortcut and a key press.
    key->accept();
    return true;
}

} // namespace app
