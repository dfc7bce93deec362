#include <app/editor/names/cvar_completer.h>
#include <app/editor/paste_guarded_editor.h>
#include <array>
#include <cfg/reference/cvar_reference.h>
#include <QAbstractItemModel>
#include <QCompleter>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTextBlock>
#include <QTreeView>

namespace app {
namespace {

constexpr int kLettersThatOpen = 2;
// Room for a long name and a good part of what it does.
constexpr int kListWidth = 600;
constexpr int kNarrowestList = 360;
constexpr int kRowsShown = 10;

bool isNameCharacter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_';
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// "set", "sets" or "seta", in any case, as the game takes commands.
bool isSetKeyword(QStringView word) {
    for (const QStringView keyword : {u"set", u"sets", u"seta"}) {
        if (word.compare(keyword, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool reads(cfg::CvarReader reader) {
    return reader != cfg::CvarReader::Nothing && reader != cfg::CvarReader::NotRecorded;
}

// A name that nothing in this version reads, but a later or an earlier one does, came or went
// with that version: sv_wwwDownload is no name of 1.0. Names that no version reads stay, as mods
// read them.
bool isNameOf(const QString& name, cfg::GameVersion version) {
    const cfg::CvarEntry* entry = cfg::CvarReference::find(name);
    if (!entry || entry->in(version).reader != cfg::CvarReader::Nothing)
        return true;
    constexpr std::array versions{cfg::GameVersion::V1_0, cfg::GameVersion::V1_2,
                                  cfg::GameVersion::V1_3};
    return std::none_of(versions.begin(), versions.end(),
                        [entry](cfg::GameVersion other) { return reads(entry->in(other).reader); });
}

} // namespace

CvarCompleter::CvarCompleter(PasteGuardedEditor* editor, std::function<cfg::GameVersion()> game)
    : QObject(editor)
    , m_editor(editor)
    , m_game(std::move(game)) {
    editor->installEventFilter(this);
    connect(editor, &PasteGuardedEditor::typed, this, &CvarCompleter::afterTyping);
    connect(editor, &PasteGuardedEditor::cursorPositionChanged, this, &CvarCompleter::follow);
}

// The list is a tree of one level, so that each name's meaning stands in a column of its own.
void CvarCompleter::makeList() {
    m_names = new QStandardItemModel(this);
    m_completer = new QCompleter(m_names, this);
    m_completer->setWidget(m_editor);
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setMaxVisibleItems(kRowsShown);
    // Past the last name the completer would choose none, and Return would take nothing.
    m_completer->setWrapAround(false);
    m_list = new QTreeView;
    m_list->setObjectName("CvarCompletion");
    m_list->setAccessibleName(QStringLiteral("Cvar names"));
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setTextElideMode(Qt::ElideRight);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_completer->setPopup(m_list);
    // The name as wide as it needs, its meaning in the rest, cut short where it must be.
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(true);
    // After the completer's own filter, so that this one sees the keys first.
    m_list->installEventFilter(this);
    connect(m_completer, qOverload<const QString&>(&QCompleter::activated), this,
            &CvarCompleter::insert);
}

bool CvarCompleter::isOpen() const {
    return m_list && m_list->isVisible();
}

QStringList CvarCompleter::offered() const {
    QStringList names;
    if (!isOpen())
        return names;
    const QAbstractItemModel* shown = m_completer->completionModel();
    for (int row = 0; row < shown->rowCount(); ++row)
        names.append(shown->index(row, 0).data().toString());
    return names;
}

QString CvarCompleter::current() const {
    return isOpen() ? m_list->currentIndex().siblingAtColumn(0).data().toString() : QString();
}

// The name after the keyword and its blanks, at the start of the cursor's line.
std::optional<CvarCompleter::TypedName> CvarCompleter::typedName() const {
    const QTextCursor cursor = m_editor->textCursor();
    if (cursor.hasSelection())
        return std::nullopt;
    const QString line = cursor.block().text();
    const int column = cursor.positionInBlock();
    int at = 0;
    while (at < line.size() && isBlank(line[at]))
        ++at;
    const int keywordStart = at;
    while (at < line.size() && !isBlank(line[at]))
        ++at;
    if (!isSetKeyword(QStringView(line).sliced(keywordStart, at - keywordStart)) ||
        at == line.size())
        return std::nullopt;
    while (at < line.size() && isBlank(line[at]))
        ++at;
    const int start = at;
    while (at < line.size() && isNameCharacter(line[at]))
        ++at;
    if (column < start || column > at)
        return std::nullopt;
    return TypedName{cursor.blockNumber(), start, at, line.sliced(start, column - start)};
}

void CvarCompleter::afterTyping() {
    const std::optional<TypedName> name = typedName();
    if (!name) {
        close();
        return;
    }
    if (m_closedAt != std::pair(name->line, name->start))
        m_closedAt.reset();
    if (isOpen() || (!m_closedAt && name->typed.size() >= kLettersThatOpen))
        offer(*name, false);
}

bool CvarCompleter::openOnRequest() {
    const std::optional<TypedName> name = typedName();
    if (!name)
        return false;
    m_closedAt.reset();
    offer(*name, true);
    return true;
}

// The cursor moved on, or the text changed under it: the list follows the name, or closes. A
// name left behind may open the list again.
void CvarCompleter::follow() {
    if (!isOpen() && !m_closedAt)
        return;
    const std::optional<TypedName> name = typedName();
    if (m_closedAt && (!name || *m_closedAt != std::pair(name->line, name->start)))
        m_closedAt.reset();
    if (!isOpen())
        return;
    if (name)
        offer(*name, true);
    else
        close();
}

void CvarCompleter::offer(const TypedName& name, bool asked) {
    const cfg::GameVersion game = m_game();
    QList<cfg::CvarCompletion> names = cfg::CvarReference::completions(name.typed, game);
    names.removeIf(
        [game](const cfg::CvarCompletion& offered) { return !isNameOf(offered.name, game); });
    const bool onlyTheWholeName =
        names.size() == 1 && names.front().name.compare(name.typed, Qt::CaseInsensitive) == 0;
    if (names.isEmpty() || (onlyTheWholeName && !asked && !isOpen())) {
        close();
        return;
    }
    if (!m_completer)
        makeList();
    m_names->clear();
    for (const cfg::CvarCompletion& offered : std::as_const(names)) {
        auto* meaning = new QStandardItem(offered.meaning);
        meaning->setToolTip(offered.meaning);
        m_names->appendRow({new QStandardItem(offered.name), meaning});
    }
    m_completer->setCompletionPrefix(name.typed);
    QTextCursor start = m_editor->textCursor();
    start.setPosition(start.block().position() + name.start);
    QRect under = m_editor->cursorRect(start).translated(m_editor->viewport()->pos());
    under.setWidth(
        std::max(kNarrowestList, std::min(kListWidth, m_editor->width() - under.left())));
    m_completer->complete(under);
    m_list->setCurrentIndex(m_completer->completionModel()->index(0, 0));
}

void CvarCompleter::close() {
    if (isOpen())
        m_list->hide();
}

// In place of the whole name around the cursor, as one step of undo.
void CvarCompleter::insert(const QString& chosen) {
    const std::optional<TypedName> name = typedName();
    close();
    if (!name || chosen.isEmpty())
        return;
    QTextCursor cursor = m_editor->textCursor();
    const int line = cursor.block().position();
    cursor.beginEditBlock();
    cursor.setPosition(line + name->start);
    cursor.setPosition(line + name->end, QTextCursor::KeepAnchor);
    cursor.insertText(chosen);
    cursor.endEditBlock();
    m_editor->setTextCursor(cursor);
}

bool CvarCompleter::returnIsTheEditors() const {
    const std::optional<TypedName> name = typedName();
    return name && cfg::CvarReference::find(name->typed) &&
           current().compare(name->typed, Qt::CaseInsensitive) == 0;
}

// Return, Tab and Escape while the list is open; the arrows and paging keys are the
// completer's, and other keys go on to the Editor.
CvarCompleter::KeyAnswer CvarCompleter::answerKey(const QKeyEvent* key) {
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return KeyAnswer::ForTheList;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (current().isEmpty() || returnIsTheEditors()) {
            close();
            return KeyAnswer::ForTheEditor;
        }
        insert(current());
        return KeyAnswer::Taken;
    case Qt::Key_Tab:
        insert(current());
        return KeyAnswer::Taken;
    case Qt::Key_Escape:
        if (const std::optional<TypedName> name = typedName())
            m_closedAt = std::pair(name->line, name->start);
        close();
        return KeyAnswer::Taken;
    default:
        return KeyAnswer::ForTheList;
    }
}

bool CvarCompleter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_list && isOpen()) {
        switch (answerKey(key)) {
        case KeyAnswer::Taken:
            return true;
        case KeyAnswer::ForTheEditor:
            // The list is closed now; the key goes on to the Editor, as if it had been open.
            QCoreApplication::sendEvent(m_editor, key);
            return true;
        case KeyAnswer::ForTheList:
            return false;
        }
    }
    if (watched == m_editor && key->key() == Qt::Key_Space &&
        key->modifiers() == Qt::ControlModifier)
        return openOnRequest();
    return QObject::eventFilter(watched, event);
}

} // namespace app
