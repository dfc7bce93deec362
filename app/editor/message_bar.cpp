/*
 * Shows one message at a time in a framed bar that starts hidden. Showing replaces the text, and
 * closing hides the bar and emits a signal but leaves the old text in the label, so being hidden
 * is what marks the bar as empty.
 */
#include <app/editor/message_bar.h>
#include <pages/common/colours.h>
#include <pages/common/widget_look.h>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace app {

MessageBar::MessageBar(QWidget* parent)
    : QFrame(parent)
    , m_text(new QLabel(this))
    , m_close(new QToolButton(this)) {
    setObjectName("MessageBar");
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    pages::setPaletteColour(this, QPalette::Window, pages::colours::kToolTip);
    m_text->setObjectName("MessageBarText");
    m_text->setWordWrap(true);
    // Otherwise the label would guess the format, and a message that looks like markup would be
    // rendered as such.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Set after the interaction flags, because QLabel changes its focus policy when those are set.
    m_text->setFocusPolicy(Qt::StrongFocus);
    m_close->setObjectName("btnCloseMessage");
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_close->setAutoRaise(true);
    m_close->setToolTip(QStringLiteral("Close this message (Escape)"));
    m_close->setAccessibleName(QStringLiteral("Close message"));
    m_close->setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 3, 3);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_close, 0, Qt::AlignTop);
    connect(m_close, &QToolButton::clicked, this, &MessageBar::dismiss);
    hide();
}

void MessageBar::show(const QString& message) {
    m_text->setText(message);
    m_text->setAccessibleName(message);
    // Named through the base, since the overload with a message hides the plain show().
    QFrame::show();
}

bool MessageBar::dismiss() {
    // A bar already closed gives false and sends no signal.
    if (isHidden())
        return false;
    const bool hadFocus = isAncestorOf(QWidget::focusWidget());
    hide();
    Q_EMIT dismissed(hadFocus);
    return true;
}

QString MessageBar::message() const {
    return isHidden() ? QString() : m_text->text();
}

} // namespace app
