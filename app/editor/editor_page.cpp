/*
 * Keeps the script's text and its check marks in a document that exists from construction, and
 * builds the widgets that show them on demand. Loading, appending and reading the text work on
 * that document with or without an Editor; searching, stepping through findings and showing a
 * notice call build() first, while closing a notice or bar that was never made just answers false.
 * Text enters through setText() and append(), which drop the undo history, and leaves through
 * text(). eventFilter() sees the Editor's keys before the Editor does; keyPressEvent() gets those
 * that its children left.
 */
#include <app/accessibility/announcer.h>
#include <app/editor/cursor_line_shade.h>
#include <app/editor/editor_page.h>
#include <app/editor/find_bar.h>
#include <app/editor/marks/editor_check.h>
#include <app/editor/marks/finding_navigation.h>
#include <app/editor/marks/ignore_comments.h>
#include <app/editor/marks/line_marks.h>
#include <app/editor/marks/mark_highlighter.h>
#include <app/editor/message_bar.h>
#include <app/editor/names/cvar_completer.h>
#include <app/editor/names/reference_panel.h>
#include <app/editor/names/typo_corrections.h>
#include <app/editor/paste_guarded_editor.h>
#include <app/looks/app_looks.h>
#include <app/status_bar_arbiter.h>
#include <cfg/cfg_text.h>
#include <cfg/reading/text/tolvane_comments.h>
#include <memory>
#include <pages/common/header_strip.h>
#include <pages/common/hint.h>
#include <pages/common/widget_look.h>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextDocumentLayout>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace app {
namespace {

// Where the Editor starts under the strip.
constexpr int kEditorTop = 48;

} // namespace

// Made on the first call and shared from then on, so it can be read before a page exists. The
// constructor takes the object name and the strip from it, and build() the Editor's accessible
// name.
const pages::PageInfo& EditorPage::info() {
    static const pages::PageInfo page{
        .sheetName = "TabSheet8",
        .tabCaption = "Editor",
        .stripTitle = "• Your CFG",
        .stripHint = "Your CFG: This is your cfg, you may edit it and the save.",
        .emblemHint = {},
    };
    return page;
}

EditorPage::EditorPage(StatusBarArbiter* arbiter, QStatusBar* statusBar, QWidget* parent)
    : QWidget(parent)
    , m_arbiter(arbiter)
    , m_statusBar(statusBar)
    , m_document(new QTextDocument(this))
    , m_marks(new MarkHighlighter(m_document)) {
    setObjectName(info().sheetName);
    setLook(this, AppLook::EditorPage);
    // QPlainTextEdit works only with a document that has this kind of layout, so it must be set
    // before build() hands the document over.
    m_document->setDocumentLayout(new QPlainTextDocumentLayout(m_document));
    auto* strip = new pages::HeaderStrip(info(), pages::HeaderStrip::Tone::White, this);
    auto* layout = new QVBoxLayout(this);
    const QRect stripPlace = pages::HeaderStrip::kGeometry;
    layout->setContentsMargins(stripPlace.left(), stripPlace.top(), stripPlace.left(),
                               stripPlace.left());
    // QRect::bottom() is the last row inside the strip, hence the 1 taken off. Were the strip on
    // rows 8 to 37, the spacing would be 48 - 37 - 1 = 10 and the next item would start at row 48.
    layout->setSpacing(kEditorTop - stripPlace.bottom() - 1);
    strip->setFixedHeight(stripPlace.height());
    layout->addWidget(strip);
    // Item 1 of the layout, after the strip; build() takes it out by that index, so nothing may be
    // put before it.
    layout->addStretch(1);
}

PasteGuardedEditor* EditorPage::editor() {
    build();
    return m_editor;
}

// Made before the page shows, so that its widgets show with it.
void EditorPage::setVisible(bool visible) {
    if (visible)
        build();
    QWidget::setVisible(visible);
}

// Does its work once, with m_editor as the sign that it is done. The navigation, the editor row
// and the message bar are null until then, which is why methods that use them call this first or
// test for null.
void EditorPage::build() {
    if (m_editor)
        return;
    m_editor = new PasteGuardedEditor(this);
    m_editor->setObjectName("Editor");
    m_editor->setAccessibleName(info().title());
    // The document stays a child of the page, and text that was set before the Editor existed
    // shows up with it.
    m_editor->setDocument(m_document);
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    // In the place of the stretch that held the room, under the strip.
    delete layout->takeAt(1);
    m_messageBar = new MessageBar(this);
    layout->addWidget(m_messageBar);
    // The keyboard goes back to the text the notice told of, not nowhere.
    connect(m_messageBar, &MessageBar::dismissed, this, [this](bool hadFocus) {
        if (hadFocus)
            m_editor->setFocus(Qt::OtherFocusReason);
    });
    // The reference panel, when asked for, stands beside the Editor.
    m_editorRow = new QHBoxLayout;
    m_editorRow->setSpacing(pages::HeaderStrip::kGeometry.left());
    m_editorRow->addWidget(m_editor, 1);
    layout->addLayout(m_editorRow, 1);
    m_editor->setFrameShape(QFrame::NoFrame);
    // Its scroll bar's lines are shaded from the white it stands on.
    pages::setPaletteColour(m_editor, QPalette::Window, Qt::white);
    // With the bar there at all times, the width that lines wrap at does not change when the text
    // outgrows the view. Wrapping at the widget's width is also why no horizontal bar is needed.
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    pages::setHint(m_editor, "You may modify your cfg here...");
    // Tab types a tab, which a CFG may hold; Ctrl+Tab is left to leave the Editor by.
    m_editor->setTabChangesFocus(false);
    m_editor->installEventFilter(this);
    m_editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_editor, &QPlainTextEdit::customContextMenuRequested, this,
            &EditorPage::showContextMenu);
    m_navigation = attachEditorCheck(m_editor, m_marks, m_arbiter, m_statusBar);
    // The Editor owns it as its parent, so no pointer is kept.
    new CursorLineShade(m_editor);
    // The version is asked for through the marks at each call, not copied here, since it can
    // change while the text is edited.
    m_completer = new CvarCompleter(m_editor, [marks = m_marks] { return marks->gameRead(); });
}

// The raw text parts blocks with U+2029 and the lines started by Shift+Return with U+2028. Both
// become LF, so "a", U+2028, "b", U+2029, "c" comes out as three lines.
QString EditorPage::text() const {
    QString text = m_document->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

// To go with a new text, call this after setText(), which closes whatever notice is showing.
void EditorPage::showMessage(const QString& message) {
    build();
    m_messageBar->show(message);
}

bool EditorPage::closeMessage() {
    return m_messageBar && m_messageBar->dismiss();
}

QString EditorPage::message() const {
    return m_messageBar ? m_messageBar->message() : QString();
}

void EditorPage::setText(const QString& text) {
    closeMessage();
    if (m_editor)
        m_editor->setPlainText(text);
    else
        m_document->setPlainText(text);
    m_document->clearUndoRedoStacks();
}

// An empty `text` leaves the document and its undo history as they were. Otherwise the new lines
// start on a line of their own: after a last line "a" an LF goes in first, while a text that is
// empty or already ends with a line break gets none, so no blank line appears.
void EditorPage::append(const cfg::CfgText& text) {
    if (text.isEmpty())
        return;
    QTextDocument* document = m_document;
    QString insertion = text.joined(u"\n");
    if (!document->lastBlock().text().isEmpty())
        insertion.prepend(u'\n');
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(insertion);
    // The generated script is where editing starts; undo should not take it away again.
    document->clearUndoRedoStacks();
}

// The undo history goes as well, as Qt's clear() drops it in both cases.
void EditorPage::clear() {
    if (m_editor)
        m_editor->clear();
    else
        m_document->clear();
    closeMessage();
}

void EditorPage::focusAtStart() {
    build();
    m_editor->moveCursor(QTextCursor::Start);
    m_editor->setFocus(Qt::OtherFocusReason);
}

void EditorPage::nextFinding() {
    build();
    m_navigation->goToNext();
}

void EditorPage::previousFinding() {
    build();
    m_navigation->goToPrevious();
}

// Searches the document itself, so it works before the Editor is made. Group 2 of the pattern is
// the version's name alone: in "// tolvane: game 1.3" it spans positions 17 to 20, and only that
// is replaced, so the spacing before it and anything after it stay. The name may be missing, as
// long as a space follows "game"; the new one is then inserted there.
bool EditorPage::rewriteGameComment(cfg::GameVersion game) {
    static const QRegularExpression comment(
        QStringLiteral("^(\\s*//\\s*tolvane:\\s+game\\s+)(\\S*)"),
        QRegularExpression::CaseInsensitiveOption);
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        const QString line = block.text();
        const QRegularExpressionMatch match = comment.match(line);
        if (match.hasMatch()) {
            QTextCursor cursor(block);
            cursor.setPosition(block.position() + int(match.capturedStart(2)));
            cursor.setPosition(block.position() + int(match.capturedEnd(2)),
                               QTextCursor::KeepAnchor);
            // Typing over a selection removes and inserts in one edit, which keeps this a single
            // step of undo.
            cursor.insertText(cfg::TolvaneComments::nameOf(game));
            return true;
        }
        // The comment counts only before the first command.
        const QString text = line.trimmed();
        // Blank lines and other // comments are passed over; the first line that is neither ends
        // the search.
        if (!text.isEmpty() && !text.startsWith(u"//"))
            return false;
    }
    return false;
}

// Under the Editor, at the foot of the page.
FindBar* EditorPage::madeFindBar() {
    // The bar works on the Editor and is added below its row, so both must be there first.
    build();
    if (!m_findBar) {
        m_findBar = new FindBar(m_editor, this);
        layout()->addWidget(m_findBar);
    }
    return m_findBar;
}

void EditorPage::showFind() {
    madeFindBar()->open(FindBar::Mode::Find);
}

void EditorPage::showReplace() {
    madeFindBar()->open(FindBar::Mode::Replace);
}

void EditorPage::showGoToLine() {
    madeFindBar()->open(FindBar::Mode::GoToLine);
}

void EditorPage::findNext() {
    findBy(&FindBar::findNext);
}

void EditorPage::findPrevious() {
    findBy(&FindBar::findPrevious);
}

// Takes the step as a member pointer so that both directions share one rule: with nothing to
// search for the bar opens, otherwise the step runs without opening it.
void EditorPage::findBy(void (FindBar::*step)()) {
    FindBar* bar = madeFindBar();
    if (bar->needle().isEmpty())
        bar->open(FindBar::Mode::Find);
    else
        (bar->*step)();
}

bool EditorPage::closeFindBar() {
    return m_findBar && m_findBar->dismiss();
}

bool EditorPage::findBarHasFocus() const {
    return m_findBar && m_findBar->isVisible() && m_findBar->hasFocusWithin();
}

// The panel's words are spoken only when F1 asks for them, never as they follow the cursor.
void EditorPage::toggleReference() {
    // closeReference() is true only when it closed an open panel, and then the toggle is complete.
    if (closeReference())
        return;
    build();
    ReferencePanel* panel = madeReferencePanel();
    panel->open();
    announce(m_editor, panel->text());
}

bool EditorPage::closeReference() {
    return m_reference && m_reference->dismiss();
}

ReferencePanel* EditorPage::madeReferencePanel() {
    if (!m_reference) {
        m_reference = new ReferencePanel(
            m_editor, [marks = m_marks] { return marks->gameRead(); }, this);
        m_editorRow->addWidget(m_reference, 1);
        // The Editor's stretch goes from 1 to 2 against the panel's 1: of 900 pixels to share, 600
        // go to the Editor and 300 to the panel, size limits aside.
        m_editorRow->setStretch(0, 2);
        connect(m_marks, &MarkHighlighter::gameReadAs, m_reference, &ReferencePanel::refresh);
        // Connected before toggleReference() opens the panel, so that the first opening can be
        // reported too.
        connect(m_reference, &ReferencePanel::openChanged, this, &EditorPage::referenceOpenChanged);
    }
    return m_reference;
}

bool EditorPage::correctTypo() {
    const QTextCursor cursor = m_editor->textCursor();
    const std::optional<TypoCorrection> correction =
        TypoCorrections::at(cursor.block(), cursor.positionInBlock());
    // A correction that apply() turns down ends in the same message as having none.
    if (correction && TypoCorrections::apply(m_editor, cursor.block(), *correction))
        return true;
    const QString none = QStringLiteral("No misspelt cvar name on this line to change.");
    m_arbiter->showCommandMessage(none);
    announce(m_editor, none);
    return false;
}

void EditorPage::keyPressEvent(QKeyEvent* event) {
    // The || stops at the first that closes something, so with both open one Escape closes the
    // panel and the next the notice. Either being closed also means that build() has run, so
    // m_editor is set. With neither open, the key goes on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        (closeReference() || closeMessage())) {
        m_editor->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget::keyPressEvent(event);
}

// The Editor's own menu; the corrections of misspelt cvar names on the line; and for each code
// of the check's marks on the line, the comments that silence it.
void EditorPage::showContextMenu(QPoint at) {
    // The caller owns the standard menu. exec() returns only once the menu is closed, so the menu
    // and its actions outlive the choice.
    const std::unique_ptr<QMenu> menu(m_editor->createStandardContextMenu(at));
    // The line under the pointer, which need not be the text cursor's. `at` is in the viewport's
    // coordinates, as the mapping to the screen below also assumes.
    const QTextBlock line = m_editor->cursorForPosition(at).block();
    addTypoCorrections(menu.get(), line);
    addIgnoreComments(menu.get(), line);
    menu->exec(m_editor->viewport()->mapToGlobal(at));
}

// Ctrl+. does the same for the line of the text cursor.
void EditorPage::addTypoCorrections(QMenu* menu, const QTextBlock& line) {
    const QList<TypoCorrection> corrections = TypoCorrections::of(line);
    if (!corrections.isEmpty())
        menu->addSeparator();
    for (qsizetype i = 0; i < corrections.size(); ++i) {
        const TypoCorrection& correction = corrections[i];
        // Captured by value: the list is gone by the time the item is chosen.
        QAction* item = menu->addAction(correction.caption(), this, [this, line, correction] {
            TypoCorrections::apply(m_editor, line, correction);
        });
        item->setObjectName(QStringLiteral("correctTypo:%1").arg(correction.meant));
        if (i == 0)
            item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Period));
    }
}

void EditorPage::addIgnoreComments(QMenu* menu, const QTextBlock& line) {
    QStringList codes;
    for (const LineMark& mark : LineMarks::marksOf(line)) {
        // Marks without a finding have no code to silence. A code found more than once is offered
        // once: findings A, B, A give two pairs of items, in the order A, B.
        if (mark.finding && !codes.contains(mark.finding->code()))
            codes.append(mark.finding->code());
    }
    if (!codes.isEmpty())
        menu->addSeparator();
    for (const QString& code : std::as_const(codes)) {
        menu->addAction(QStringLiteral("Ignore %1 on this line").arg(code), this,
                        [this, line, code] { IgnoreComments::ignoreOnLine(m_editor, line, code); })
            ->setObjectName(QStringLiteral("ignoreOnLine:%1").arg(code));
        menu->addAction(QStringLiteral("Ignore %1 in this file").arg(code), this,
                        [this, code] { IgnoreComments::ignoreInFile(m_editor, code); })
            ->setObjectName(QStringLiteral("ignoreInFile:%1").arg(code));
    }
}

bool EditorPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editor && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Qt reports Shift+Tab as Key_Backtab, so both keys are looked for, and either that key or
        // Shift means backwards.
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && (key->modifiers() & Qt::ControlModifier)) {
            const bool backwards =
                key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            // The page moves the focus, because the Editor itself refuses to while Tab types tabs.
            focusNextPrevChild(!backwards);
            return true;
        }
        // Exactly Ctrl, with no other modifier. The key is used up whether or not a name was
        // changed, as correctTypo() reports a failure itself.
        if (key->key() == Qt::Key_Period && key->modifiers() == Qt::ControlModifier) {
            correctTypo();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace app
