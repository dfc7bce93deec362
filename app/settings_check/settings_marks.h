#pragma once

#include <app/settings_check/page_check.h>
#include <pages/common/description.h>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QLabel;
class QTabWidget;
class QWidget;

namespace app {

// Shows the findings of the settings pages on the controls whose rows they stand on: a sign at
// the trailing end inside a field, or beside a choice group's caption, that moves nothing in the
// layout; the finding's sentence and code before the control's hint, in its tooltip, status tip
// and screen readers' description; a sign on the header strip for a finding about the whole
// script; and a sign beside the caption of each page's tab.
class SettingsMarks : public QObject {
    Q_OBJECT

public:
    SettingsMarks(const QList<pages::SettingsPage*>& pages, QTabWidget* tabs);

    void show(const PageCheck& check);
    // The widget that shows the findings of a control; none while its page is not made.
    QWidget* widgetOf(const ControlFindings& control) const;
    // What a control's findings say: each sentence and its code, a masked field's values never
    // quoted.
    QString said(const ControlFindings& control) const;
    static QString said(const QList<cfg::Finding>& findings, bool hideValues);

private:
    struct Marked {
        QPointer<QWidget> widget;
        QString toolTip;
        QString statusTip;
        QString description;
    };
    void clear();
    void mark(QWidget* widget, const QString& sentences, pages::Description description);
    pages::Description descriptionOf(const ControlFindings& control, QWidget* widget) const;
    void addSign(QWidget* beside, cfg::Finding::Severity severity, const QString& sentences);
    bool isMasked(const QString& control) const;

    const QList<pages::SettingsPage*>& m_pages;
    QTabWidget* m_tabs;
    QList<Marked> m_marked;
    QList<QPointer<QAction>> m_fieldSigns;
    QList<QPointer<QLabel>> m_signs;
};

} // namespace app
