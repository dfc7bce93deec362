/*
 * Builds the Edit menu and keeps its items in step with the focused control, the Editor's page and
 * the game version. One table supplies the editing items, decides as the menu opens which of them
 * can act, and carries them out on the field or text editor that has the keyboard. The finding
 * items go to the Editor or out as signals, by the same flag that enables the find items. A
 * version picked here is first offered to the open text, whose comment may take it; only otherwise
 * does it become the stored choice and get signalled.
 */
#include <app/editor/editor_page.h>
#include <app/editor/marks/mark_highlighter.h>
#include <app/menus/edit_menu.h>
#include <cfg/reading/text/tolvane_comments.h>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <tuple>

namespace app {
namespace {

// The text box that has the keyboard, a drop-down list's own field included.
QLineEdit* focusedField() {
    QWidget* focus = QApplication::focusWidget();
    // An editable QComboBox is the focus proxy of its own line edit, so Qt reports the list as
    // focused while someone types in it. A list that can't be typed in gives null, and so does
    // having no focus at all, since qobject_cast passes null through.
    if (auto* list = qobject_cast<QComboBox*>(focus))
        return list->isEditable() ? list->lineEdit() : nullptr;
    return qobject_cast<QLineEdit*>(focus);
}

QPlainTextEdit* focusedEditor() {
    return qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
}

// Each editing command, for a field and for the Editor: whether it can act, and the act.
struct EditingCommand {
    const char* name;
    const char* caption;
    QKeySequence::StandardKey key;
    // The table's lambdas convert to these plain function pointers because they capture nothing;
    // one with a capture would not compile. They don't test their argument for null, as the
    // callers have done so first.
    bool (*fieldCan)(const QLineEdit*);
    void (*fieldDoes)(QLineEdit*);
    bool (*editorCan)(const QPlainTextEdit*);
    void (*editorDoes)(QPlainTextEdit*);
};

bool writable(const QLineEdit* field) {
    return !field->isReadOnly();
}

bool hasSelection(const QPlainTextEdit* editor) {
    return editor->textCursor().hasSelection();
}

bool clipboardHasText() {
    return !QApplication::clipboard()->text().isEmpty();
}

// clang-format off
const EditingCommand kEditingCommands[] = {
    {"menuUndo", "&Undo", QKeySequence::Undo,
     [](const QLineEdit* f) { return f->isUndoAvailable(); }, [](QLineEdit* f) { f->undo(); },
     [](const QPlainTextEdit* e) { return e->document()->isUndoAvailable(); },
     [](QPlainTextEdit* e) { e->undo(); }},
    {"menuRedo", "&Redo", QKeySequence::Redo,
     [](const QLineEdit* f) { return f->isRedoAvailable(); }, [](QLineEdit* f) { f->redo(); },
     [](const QPlainTextEdit* e) { return e->document()->isRedoAvailable(); },
     [](QPlainTextEdit* e) { e->redo(); }},
    {"menuCut", "Cu&t", QKeySequence::Cut,
     [](const QLineEdit* f) { return writable(f) && f->hasSelectedText() && f->echoMode() == QLineEdit::Normal; },
     [](QLineEdit* f) { f->cut(); },
     hasSelection, [](QPlainTextEdit* e) { e->cut(); }},
    {"menuCopy", "&Copy", QKeySequence::Copy,
     [](const QLineEdit* f) { return f->hasSelectedText() && f->echoMode() == QLineEdit::Normal; },
     [](QLineEdit* f) { f->copy(); },
     hasSelection, [](QPlainTextEdit* e) { e->copy(); }},
    {"menuPaste", "&Paste", QKeySequence::Paste,
     [](const QLineEdit* f) { return writable(f) && clipboardHasText(); },
     [](QLineEdit* f) { f->paste(); },
     [](const QPlainTextEdit* e) { return e->canPaste(); }, [](QPlainTextEdit* e) { e->paste(); }},
    {"menuSelectAll", "Select &All", QKeySequence::SelectAll,
     [](const QLineEdit* f) { return !f->text().isEmpty(); }, [](QLineEdit* f) { f->selectAll(); },
     [](const QPlainTextEdit* e) { return !e->document()->isEmpty(); },
     [](QPlainTextEdit* e) { e->selectAll(); }},
};
// clang-format on

} // namespace

EditMenu::EditMenu(QMenuBar* bar, QAction* before, EditorPage* editorPage)
    : QObject(bar)
    , m_menu(new QMenu(QStringLiteral("&Edit"), bar))
    , m_editorPage(editorPage) {
    m_menu->setObjectName("Edit1");
    bar->insertMenu(before, m_menu);
    addEditingCommands();
    m_menu->addSeparator();
    addFindCommands();
    m_menu->addSeparator();
    addFindingCommands();
    m_menu->addSeparator();
    addGameVersions();
    // What each command can act on is known only when the menu opens: the keyboard may have
    // moved since.
    connect(m_menu, &QMenu::aboutToShow, this, &EditMenu::enableForFocus);
    // Connected after addGameVersions, because showGameRead goes through m_games, which is null
    // until then.
    connect(editorPage->marks(), &MarkHighlighter::gameReadAs, this, &EditMenu::showGameRead);
    // Has to follow addFindCommands, as it switches just the items collected in m_editorCommands
    // by then.
    setEditorOpen(false);
}

QAction* EditMenu::addItem(const QString& name, const QString& caption,
                           const QKeySequence& shortcut) {
    QAction* item = m_menu->addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    return item;
}

void EditMenu::addEditingCommands() {
    for (const EditingCommand& command : kEditingCommands) {
        QAction* item = addItem(QString::fromLatin1(command.name),
                                QString::fromLatin1(command.caption), QKeySequence(command.key));
        // The lambda keeps a reference to an element of kEditingCommands, which lives as long as
        // the program; a table local to this method would leave it dangling. The focus is looked
        // up at the trigger, so the act lands on the control focused then, and nothing happens
        // when that is neither a field nor an editor.
        connect(item, &QAction::triggered, this, [&command] {
            if (QLineEdit* field = focusedField())
                command.fieldDoes(field);
            else if (QPlainTextEdit* editor = focusedEditor())
                command.editorDoes(editor);
        });
    }
}

void EditMenu::addFindCommands() {
    // clang-format off
    const std::tuple<const char*, const char*, QKeySequence, void (EditorPage::*)()> commands[] = {
        {"menuFind",         "&Find...",          QKeySequence(Qt::CTRL | Qt::Key_F),  &EditorPage::showFind},
        {"menuFindNext",     "Find Ne&xt",        QKeySequence(Qt::Key_F3),            &EditorPage::findNext},
        {"menuFindPrevious", "Find Previou&s",    QKeySequence(Qt::SHIFT | Qt::Key_F3), &EditorPage::findPrevious},
        {"menuReplace",      "R&eplace...",       QKeySequence(Qt::CTRL | Qt::Key_H),  &EditorPage::showReplace},
        {"menuGoToLine",     "&Go to Line...",    QKeySequence(Qt::CTRL | Qt::Key_G),  &EditorPage::showGoToLine},
    };
    // clang-format on
    for (const auto& [name, caption, shortcut, command] : commands) {
        QAction* item = addItem(QString::fromLatin1(name), QString::fromLatin1(caption), shortcut);
        connect(item, &QAction::triggered, m_editorPage, command);
        // Collected so that setEditorOpen can switch them. The finding items stay out of this
        // list, as they serve the settings pages too.
        m_editorCommands.append(item);
    }
}

// The findings of the text while the Editor is open, and of the settings pages before.
void EditMenu::addFindingCommands() {
    QAction* next = addItem("menuNextFinding", "&Next Finding", QKeySequence(Qt::Key_F8));
    // m_editorOpen is read at the trigger, so one connection serves both places and follows later
    // calls of setEditorOpen.
    connect(next, &QAction::triggered, this, [this] {
        if (m_editorOpen)
            m_editorPage->nextFinding();
        else
            Q_EMIT nextFindingOnPages();
    });
    QAction* previous =
        addItem("menuPreviousFinding", "Previ&ous Finding", QKeySequence(Qt::SHIFT | Qt::Key_F8));
    connect(previous, &QAction::triggered, this, [this] {
        if (m_editorOpen)
            m_editorPage->previousFinding();
        else
            Q_EMIT previousFindingOnPages();
    });
}

void EditMenu::addGameVersions() {
    QMenu* versions = m_menu->addMenu(QStringLiteral("Game &Version"));
    versions->setObjectName("GameVersion1");
    m_games = new QActionGroup(this);
    m_games->setExclusive(true);
    for (const auto& [game, name, caption] :
         {std::tuple{cfg::GameVersion::V1_0, "menuGame10", "1.&0"},
          std::tuple{cfg::GameVersion::V1_2, "menuGame12", "1.&2"},
          std::tuple{cfg::GameVersion::V1_3, "menuGame13", "1.&3"}}) {
        QAction* item = versions->addAction(QString::fromLatin1(caption));
        item->setObjectName(QString::fromLatin1(name));
        item->setCheckable(true);
        item->setChecked(game == m_game);
        // showGameRead compares this number with the version in force to find the item to tick.
        item->setData(int(game));
        m_games->addAction(item);
        // triggered comes from a pick in the menu and not from setChecked, so the ticks set by
        // showGameRead don't lead back into choose().
        connect(item, &QAction::triggered, this, [this, game = game] { choose(game); });
    }
}

void EditMenu::setEditorOpen(bool open) {
    m_editorOpen = open;
    for (QAction* command : std::as_const(m_editorCommands))
        command->setEnabled(open);
}

// Finds each item by the object name that addEditingCommands gave it from the same table. A field
// goes before an editor, in the same order as at the trigger. With neither focused, `can` is false
// for each command and all the editing items go grey.
void EditMenu::enableForFocus() {
    const QLineEdit* field = focusedField();
    const QPlainTextEdit* editor = field ? nullptr : focusedEditor();
    for (const EditingCommand& command : kEditingCommands) {
        QAction* item = m_menu->findChild<QAction*>(QString::fromLatin1(command.name));
        const bool can = (field && command.fieldCan(field)) ||
                         (editor && !editor->isReadOnly() && command.editorCan(editor));
        if (item)
            item->setEnabled(can);
    }
}

// A comment of the text that names the version decides it; choosing another rewrites the
// comment, as one step of undo.
void EditMenu::choose(cfg::GameVersion game) {
    // A true result ends it here: the comment carries the version, m_game keeps the earlier choice
    // and gameChosen is not emitted. With m_game at 1.3 and a comment naming 1.0, picking 1.2
    // rewrites the comment and game() still returns 1.3. With no such comment, m_game becomes 1.2
    // and the signal goes out.
    if (m_editorOpen && m_editorPage->rewriteGameComment(game))
        return;
    m_game = game;
    Q_EMIT gameChosen(game);
}

// Goes round choose(), so no comment is rewritten. The signal reaches only what is connected by
// now, so the receivers have to be connected before this call.
void EditMenu::startWith(cfg::GameVersion game) {
    m_game = game;
    showGameRead(game, false);
    Q_EMIT gameChosen(game);
}

// Without a comment the `game` argument is ignored and the tick goes back to m_game. Say m_game is
// 1.3: a call with V1_2 and true ticks 1.2 and leaves m_game alone, and a later call with false
// ticks 1.3 again, whatever version it passes.
void EditMenu::showGameRead(cfg::GameVersion game, bool fromComment) {
    const cfg::GameVersion shown = fromComment ? game : m_game;
    for (QAction* item : m_games->actions())
        item->setChecked(item->data().toInt() == int(shown));
}

} // namespace app
