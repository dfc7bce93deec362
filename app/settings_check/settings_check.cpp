/*
 * Turns edits on the settings pages into one reading after a pause, and keeps the result for what
 * the user does next. A change restarts the timer, whose timeout runs checkNow: it reads the
 * pages, stores the result in m_check, hands it to the marks and emits checked. Keyboard
 * navigation and the context menu work from that stored result. Until a first reading sets
 * m_started, a new game version is stored without a reading.
 */
#include <app/accessibility/announcer.h>
#include <app/settings_check/rotation_budget_line.h>
#include <app/settings_check/settings_check.h>
#include <app/settings_check/settings_marks.h>
#include <cfg/reading/findings/finding_kinds.h>
#include <memory>
#include <pages/common/settings_page.h>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

namespace app {
namespace {

const QString kRotationField = QStringLiteral("edRotation");

QString severityWord(const QList<cfg::Finding>& findings) {
    for (const cfg::Finding& finding : findings) {
        if (finding.severity() == cfg::Finding::Severity::Error)
            return QStringLiteral("error");
    }
    return QStringLiteral("warning");
}

} // namespace

SettingsCheck::SettingsCheck(const QList<pages::SettingsPage*>& pages, QTabWidget* tabs)
    : QObject(tabs)
    , m_pages(pages)
    , m_tabs(tabs)
    , m_marks(new SettingsMarks(pages, tabs)) {
    // start() on a running timer begins the wait again, so changes at 0 and 200 ms lead to a
    // single reading at 500 ms.
    m_pause.setSingleShot(true);
    m_pause.setInterval(kPauseMilliseconds);
    connect(&m_pause, &QTimer::timeout, this, &SettingsCheck::checkNow);
    for (pages::SettingsPage* page : pages) {
        connect(page, &pages::SettingsPage::settingChanged, &m_pause, qOverload<>(&QTimer::start));
        connect(page, &pages::SettingsPage::built, this, [this, page] { pageBuilt(page); });
    }
}

// A page made after the check shows its marks at once; the rotation's page gets its budget.
void SettingsCheck::pageBuilt(pages::SettingsPage* page) {
    if (m_started)
        m_marks->show(m_check);
    if (auto* rotation = qobject_cast<QLineEdit*>(page->control(kRotationField));
        rotation && !m_budget)
        m_budget = new RotationBudgetLine(rotation, m_game);
}

void SettingsCheck::setGame(cfg::GameVersion game) {
    m_game = game;
    if (m_budget)
        m_budget->setGame(game);
    if (m_started)
        checkNow();
}

// Reads even if nothing was read before, unlike setSilenced. The signal goes out first, so a
// directly connected listener still finds the earlier result in lastCheck().
void SettingsCheck::silence(cfg::FindingKind kind) {
    m_silenced.insert(kind);
    Q_EMIT silencedChanged(m_silenced);
    checkNow();
}

void SettingsCheck::setSilenced(const QSet<cfg::FindingKind>& kinds) {
    // An unchanged set ends here, so a listener that hands the same codes back starts no loop of
    // signals.
    if (kinds == m_silenced)
        return;
    m_silenced = kinds;
    Q_EMIT silencedChanged(m_silenced);
    if (m_started)
        checkNow();
}

void SettingsCheck::checkNow() {
    // A pending pause would otherwise read the same pages a second time.
    m_pause.stop();
    m_started = true;
    m_check = checkPages(m_pages, m_game, m_silenced);
    m_marks->show(m_check);
    for (const ControlFindings& control : std::as_const(m_check.controls)) {
        if (QWidget* widget = m_marks->widgetOf(control)) {
            QWidget* field = widget;
            if (auto* list = qobject_cast<QComboBox*>(widget))
                field = list->lineEdit();
            // Installing the same filter again does not double it. It stays on once the findings
            // are gone; eventFilter then finds no codes and lets the control's own menu open.
            field->installEventFilter(this);
        }
    }
    Q_EMIT checked();
}

void SettingsCheck::goToNext() {
    goBy(1);
}

void SettingsCheck::goToPrevious() {
    goBy(-1);
}

// From the control with the keyboard, or from before the first when none of them has it.
void SettingsCheck::goBy(int step) {
    // While a pause is pending, m_check is older than the fields, so it is renewed before a target
    // is chosen.
    if (m_pause.isActive() || !m_started)
        checkNow();
    const qsizetype count = m_check.controls.size();
    if (count == 0) {
        announce(m_tabs, QStringLiteral("No findings: the game reads every setting as it shows."));
        return;
    }
    const int from = indexOfFocus();
    // Adding count keeps the dividend from going negative: of 3 controls, back from 0 gives (0 - 1
    // + 3) % 3 = 2, and on from 2 gives 6 % 3 = 0. With no control focused, a step forward starts
    // at the first and a step back at the last.
    const int to = from < 0 ? (step > 0 ? 0 : int(count) - 1) : int((from + step + count) % count);
    const ControlFindings& control = m_check.controls[to];
    // The tab changes before the widget is looked up: a page may make its controls only when first
    // shown, and a widget on a hidden tab cannot take the focus at once.
    m_tabs->setCurrentWidget(m_pages[control.page]);
    QWidget* widget = m_marks->widgetOf(control);
    if (!widget)
        return;
    widget->setFocus(Qt::OtherFocusReason);
    const QString name =
        widget->accessibleName().isEmpty() ? control.control : widget->accessibleName();
    announce(widget, QStringLiteral("%1, %2: %3")
                         .arg(name, severityWord(control.findings),
                              m_marks->said(control).replace(u'\n', u' ')));
}

int SettingsCheck::indexOfFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    for (int i = 0; i < m_check.controls.size(); ++i) {
        const QWidget* widget = m_marks->widgetOf(m_check.controls[i]);
        if (widget && focus && (widget == focus || widget->isAncestorOf(focus)))
            return i;
    }
    return -1;
}

bool SettingsCheck::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    const QList<cfg::FindingKind> kinds = kindsShownOn(widget);
    // False passes the event on; true ends it, as offerToIgnore has by then shown a menu in its
    // place.
    if (kinds.isEmpty())
        return false;
    offerToIgnore(widget, kinds, static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
}

// The codes of the findings that the control shows, each once.
QList<cfg::FindingKind> SettingsCheck::kindsShownOn(const QWidget* control) const {
    QList<cfg::FindingKind> kinds;
    for (const ControlFindings& marked : std::as_const(m_check.controls)) {
        const QWidget* widget = m_marks->widgetOf(marked);
        if (!widget || (widget != control && !widget->isAncestorOf(control)))
            continue;
        for (const cfg::Finding& finding : marked.findings) {
            if (!kinds.contains(finding.kind))
                kinds.append(finding.kind);
        }
    }
    return kinds;
}

// The control's own menu, and for each code of its findings, "Ignore CODE".
void SettingsCheck::offerToIgnore(QWidget* control, const QList<cfg::FindingKind>& kinds,
                                  const QPoint& at) {
    auto* field = qobject_cast<QLineEdit*>(control);
    const std::unique_ptr<QMenu> menu(field ? field->createStandardContextMenu()
                                            : new QMenu(control));
    menu->setObjectName("findingMenu");
    if (!menu->isEmpty())
        menu->addSeparator();
    for (cfg::FindingKind kind : std::as_const(kinds)) {
        const QString code = QString::fromLatin1(cfg::FindingKinds::of(kind).code);
        menu->addAction(QStringLiteral("Ignore %1").arg(code), this,
                        [this, kind] { silence(kind); })
            ->setObjectName(QStringLiteral("ignore:%1").arg(code));
    }
    // exec blocks until the menu closes, and a chosen action runs silence, with its new check,
    // before it returns. kinds is eventFilter's own list, not a part of m_check, so that check
    // does not change it.
    menu->exec(at);
}

} // namespace app
