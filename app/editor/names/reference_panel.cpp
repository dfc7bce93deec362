/*
 * Keeps a side panel in step with the text cursor. Each cursor move or text change in the editor
 * runs refresh(), which finds a cvar name on the cursor's line, looks up its card for the current
 * game version and hands showCard() either the card, a message with a likely spelling, or a note
 * that the line names none. The panel starts hidden, and refresh() does nothing until open() has
 * shown it. dismiss() hides it again, and openChanged tells listeners of both.
 */
#include <app/cards/card_text.h>
#include <app/editor/names/cvar_names.h>
#include <app/editor/names/reference_panel.h>
#include <cfg/reference/cvar_reference.h>
#include <pages/common/colours.h>
#include <pages/common/hint.h>
#include <pages/common/widget_look.h>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace app {
namespace {

// Wide enough for a card's labelled lines to wrap after a few words, not after each one.
constexpr int kSmallestWidth = 240;
// A name longer than any cvar's is shown only in part.
constexpr qsizetype kLongestShownName = 48;

// A name of 60 characters comes out as its first 48 and an ellipsis; one of exactly 48 stays
// whole.
QString shortened(const QString& name) {
    return name.size() <= kLongestShownName ? name : name.left(kLongestShownName) + u'\u2026';
}

} // namespace

ReferencePanel::ReferencePanel(QPlainTextEdit* editor, std::function<cfg::GameVersion()> game,
                               QWidget* parent)
    : QFrame(parent)
    , m_editor(editor)
    , m_game(std::move(game))
    , m_body(new QTextEdit(this))
    , m_close(new QToolButton(this)) {
    setObjectName("ReferencePanel");
    setAccessibleName(QStringLiteral("Cvar Reference"));
    setFrameShape(QFrame::StyledPanel);
    setMinimumWidth(kSmallestWidth);
    auto* title = new QLabel(QStringLiteral("Cvar Reference"), this);
    title->setObjectName("ReferenceTitle");
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    m_close->setObjectName("btnCloseReference");
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_close->setAutoRaise(true);
    m_close->setAccessibleName(QStringLiteral("Close the cvar reference"));
    pages::setHint(m_close, QStringLiteral("Close the cvar reference (F1 or Escape)."));
    connect(m_close, &QToolButton::clicked, this, &ReferencePanel::dismiss);

    m_body->setObjectName("ReferenceText");
    m_body->setAccessibleName(QStringLiteral("Cvar card"));
    m_body->setReadOnly(true);
    // A caret the arrow keys move, so that the words can be read and selected by keyboard.
    m_body->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_body->setFocusPolicy(Qt::StrongFocus);
    m_body->setTabChangesFocus(true);
    m_body->setFrameShape(QFrame::NoFrame);
    pages::setPaletteColour(m_body, QPalette::Base, pages::colours::kToolTip);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(6, 2, 2, 0);
    top->addWidget(title, 1);
    top->addWidget(m_close, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addWidget(m_body, 1);

    // After the Editor in the focus chain: Ctrl+Tab leaves the Editor for the card.
    QWidget::setTabOrder(editor, m_body);
    // Follows the call above, which has already put the card after the Editor, so the chain runs
    // Editor, card, close button.
    QWidget::setTabOrder(m_body, m_close);
    connect(editor, &QPlainTextEdit::cursorPositionChanged, this, &ReferencePanel::refresh);
    connect(editor->document(), &QTextDocument::contentsChanged, this, &ReferencePanel::refresh);
    // Hidden explicitly, because isHidden() is what refresh() and dismiss() take as closed.
    hide();
}

void ReferencePanel::open() {
    // Shown before the refresh, which returns at once while the panel is hidden.
    QFrame::show();
    refresh();
    Q_EMIT openChanged(true);
}

bool ReferencePanel::dismiss() {
    if (isHidden())
        return false;
    // Asked before hide(), since hiding a widget that holds the focus takes the focus from it.
    const bool hadFocus = hasFocusWithin();
    hide();
    if (hadFocus)
        m_editor->setFocus(Qt::OtherFocusReason);
    Q_EMIT openChanged(false);
    return true;
}

// True for the card and the close button, which are children; the panel itself does not count as
// its own ancestor. With no focused widget the answer is false.
bool ReferencePanel::hasFocusWithin() const {
    const QWidget* focused = QApplication::focusWidget();
    return focused && isAncestorOf(focused);
}

void ReferencePanel::refresh() {
    if (isHidden())
        return;
    const QTextCursor cursor = m_editor->textCursor();
    // The command under the cursor comes first; a cursor outside every naming command still gets
    // the line's first name.
    const std::optional<CvarName> named =
        CvarNames::ofLine(cursor.block().text(), cursor.positionInBlock());
    if (!named) {
        const QString none = QStringLiteral(
            "No cvar on this line. The card of a cvar shows here while the text cursor is on a "
            "line that sets one.");
        showCard(QString(), none, CardText::richLines(none));
        return;
    }
    // Asked anew on each refresh, as no signal connected here reports a change of game version;
    // after one, refresh() has to be called.
    const cfg::GameVersion game = m_game();
    if (const std::optional<cfg::CvarCard> card = cfg::CvarReference::card(named->name, game)) {
        showCard(card->name(), CardText::plain(*card), CardText::rich(*card));
        return;
    }
    QString unknown = QStringLiteral("Tolvane has no card for %1.").arg(shortened(named->name));
    // The suggestion is sought with the full name, although the message shows it shortened; an
    // empty answer leaves the question out.
    if (const QString meant = cfg::CvarReference::probablyMeant(named->name, game);
        !meant.isEmpty())
        unknown += QStringLiteral(" Did you mean %1?").arg(meant);
    showCard(named->name, unknown, CardText::richLines(unknown));
}

// Only what changed is set again: the caret and a selection in the card stay while the cursor
// moves along the same cvar's line.
void ReferencePanel::showCard(const QString& name, const QString& text, const QString& rich) {
    // The plain text alone decides, so `rich` must be made from the same content as `text`.
    if (text == m_text)
        return;
    m_name = name;
    m_text = text;
    m_body->setHtml(rich);
}

} // namespace app
