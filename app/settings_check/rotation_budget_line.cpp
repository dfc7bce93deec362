/*
 * Shows a small line under the rotation field with the size of the rotation against its limit, and
 * any trouble with its maps. A change of the text or of the game version runs update(), which
 * words the line, colours it by level and places it. Event filters on the field and the widgets
 * around it call place() alone, since moving changes no wording.
 */
#include <app/settings_check/rotation_budget_line.h>
#include <cfg/reading/server/rotation_budget.h>
#include <cfg/reading/text/tolvane_comments.h>
#include <pages/common/colours.h>
#include <pages/common/settings_page.h>
#include <pages/common/widget_look.h>
#include <QEvent>
#include <QLineEdit>

namespace app {

namespace {

// The field's own parent ends just under it, so the line stands on the page that holds it.
QWidget* pageOf(QLineEdit* rotation) {
    // The field must already have a parent here. Without a SettingsPage above it, the climb ends
    // at the topmost widget.
    QWidget* page = rotation->parentWidget();
    while (page->parentWidget() && !qobject_cast<pages::SettingsPage*>(page))
        page = page->parentWidget();
    return page;
}

} // namespace

RotationBudgetLine::RotationBudgetLine(QLineEdit* rotation, cfg::GameVersion game)
    : QLabel(pageOf(rotation))
    , m_rotation(rotation)
    , m_game(game) {
    setObjectName("rotationBudget");
    setTextFormat(Qt::PlainText);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    setFont(small);
    connect(rotation, &QLineEdit::textChanged, this, &RotationBudgetLine::update);
    // The field moves with each widget between it and the page.
    for (QWidget* moving = rotation; moving != parentWidget(); moving = moving->parentWidget())
        moving->installEventFilter(this);
    // The loop above stops short of the page, so the page gets its filter here.
    parentWidget()->installEventFilter(this);
    update();
    // A child added to a parent that is already visible stays hidden until it is shown.
    show();
}

void RotationBudgetLine::setGame(cfg::GameVersion game) {
    m_game = game;
    update();
}

QString RotationBudgetLine::said(const QString& rotation, cfg::GameVersion game, Level* level) {
    const cfg::RotationBudget budget = cfg::RotationBudget::of(rotation, game);
    // `level` may be null when only the wording is wanted. Over is tested first, so Near means at
    // least kNear but still within the limit.
    if (level)
        *level = budget.isOver() ? Level::Over : budget.bytes >= kNear ? Level::Near : Level::Room;
    QStringList parts{QStringLiteral("%L1 of %L2 bytes").arg(budget.bytes).arg(budget.limit)};
    if (budget.isOver())
        parts.back() += QStringLiteral(": the server stops at map_rotate");
    if (budget.blank)
        parts.append(QStringLiteral("no rotation: the server needs +map on its command line to "
                                    "load a map"));
    const QString version = cfg::TolvaneComments::nameOf(game);
    // The two-argument arg() fills both places in one pass, so a "%2" typed in a map's name is not
    // replaced.
    for (const QString& map : budget.unshippedMaps)
        parts.append(QStringLiteral("%1: not a stock map in %2; the server needs its files")
                         .arg(map, version));
    return parts.join(QStringLiteral(" · "));
}

void RotationBudgetLine::update() {
    if (!m_rotation)
        return;
    Level level = Level::Room;
    const QString line = said(m_rotation->text(), m_game, &level);
    setText(line);
    setToolTip(line);
    setAccessibleName(QStringLiteral("Rotation size"));
    const QColor colour = level == Level::Over   ? pages::colours::kBudgetOver
                          : level == Level::Near ? pages::colours::kBudgetNear
                                                 : pages::colours::kBudget;
    pages::setPaletteColour(this, QPalette::WindowText, colour);
    place();
}

// Just under the field, as wide as it: the layout of the page stays as it is.
void RotationBudgetLine::place() {
    // mapTo needs the page to be an ancestor of the field, which pageOf() sees to. bottom() is the
    // field's last row: with top 40 and height 24 it is 63, so the line starts at 66 and two rows
    // stay free.
    const QRect field(m_rotation->mapTo(parentWidget(), QPoint(0, 0)), m_rotation->size());
    setGeometry(field.left(), field.bottom() + 3, field.width(), fontMetrics().height());
}

bool RotationBudgetLine::eventFilter(QObject* watched, QEvent* event) {
    // The label itself is not watched, so its own move in place() does not come back here. The
    // event is then passed on, so the field and page still handle it.
    if (m_rotation && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        place();
    return QLabel::eventFilter(watched, event);
}

} // namespace app
