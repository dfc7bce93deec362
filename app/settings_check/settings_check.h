#pragma once

#include <app/settings_check/page_check.h>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QTabWidget;

namespace app {

class RotationBudgetLine;
class SettingsMarks;

// Checks the settings pages as the user edits them: once the user pauses, the script that
// "Create!" would write now is read by the same reading as the Editor's, as a whole, and each
// control shows the findings of its row. Nothing is read until a setting first changes, and
// nothing a finding says stops "Create!" or changes a value.
class SettingsCheck : public QObject {
    Q_OBJECT

public:
    // The pause after the last change before the pages are read.
    static constexpr int kPauseMilliseconds = 300;

    SettingsCheck(const QList<pages::SettingsPage*>& pages, QTabWidget* tabs);

    // The version to read as; the marks follow at once where any are shown.
    void setGame(cfg::GameVersion game);
    // Silences a code on every page, for as long as the program runs; "Create!" writes a comment
    // that silences it in the text.
    void silence(cfg::FindingKind kind);
    // The codes silenced on the pages become `kinds`: those a script taken into them silences
    // in the whole of it.
    void setSilenced(const QSet<cfg::FindingKind>& kinds);
    const QSet<cfg::FindingKind>& silenced() const { return m_silenced; }

    // F8 and Shift+F8 on the settings pages: the keyboard goes to the next or the previous
    // control with a finding, across pages, and a screen reader says its findings.
    void goToNext();
    void goToPrevious();

    // Reads at once, rather than after the pause.
    void checkNow();
    const PageCheck& lastCheck() const { return m_check; }

Q_SIGNALS:
    void silencedChanged(const QSet<cfg::FindingKind>& silenced);
    void checked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void goBy(int step);
    int indexOfFocus() const;
    void pageBuilt(pages::SettingsPage* page);
    QList<cfg::FindingKind> kindsShownOn(const QWidget* control) const;
    void offerToIgnore(QWidget* control, const QList<cfg::FindingKind>& kinds, const QPoint& at);

    const QList<pages::SettingsPage*>& m_pages;
    QTabWidget* m_tabs;
    SettingsMarks* m_marks;
    QPointer<RotationBudgetLine> m_budget;
    QTimer m_pause;
    cfg::GameVersion m_game = cfg::GameVersion::V1_3;
    QSet<cfg::FindingKind> m_silenced;
    PageCheck m_check;
    bool m_started = false;
};

} // namespace app
