/*
 * Puts the result of a check on the widgets and takes it off again. show first clears the earlier
 * marks, then goes through the controls, the header strips and the tabs in turn. Before a widget's
 * texts change, mark saves them in m_marked, and the added signs are kept in two lists, so that
 * clear can restore the former and delete the latter. The sentences come from said, which hides
 * the values of masked fields.
 */
#include <app/editor/marks/mark_signs.h>
#include <app/editor/marks/spoken_findings.h>
#include <app/settings_check/settings_marks.h>
#include <pages/common/hint.h>
#include <pages/common/setting_form.h>
#include <pages/common/settings_page.h>
#include <pages/common/table_page.h>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace app {
namespace {

constexpr int kSignSide = 12;

MarkKind markOf(cfg::Finding::Severity severity) {
    return severity == cfg::Finding::Severity::Error ? MarkKind::Error : MarkKind::Warning;
}

// One error outweighs any number of warnings; a list without an error, even an empty one, counts
// as a warning.
cfg::Finding::Severity strongestOf(const QList<cfg::Finding>& findings) {
    for (const cfg::Finding& finding : findings) {
        if (finding.severity() == cfg::Finding::Severity::Error)
            return finding.severity();
    }
    return cfg::Finding::Severity::Warning;
}

// The finding first, then what the control always says.
QString before(const QString& sentences, const QString& hint) {
    return hint.isEmpty() ? sentences : sentences + u'\n' + hint;
}

// Null for a control without a text field, a list that is not editable included; show then puts
// the sign beside the caption.
QLineEdit* fieldOf(QWidget* control) {
    if (auto* list = qobject_cast<QComboBox*>(control))
        return list->lineEdit();
    return qobject_cast<QLineEdit*>(control);
}

} // namespace

SettingsMarks::SettingsMarks(const QList<pages::SettingsPage*>& pages, QTabWidget* tabs)
    : QObject(tabs)
    , m_pages(pages)
    , m_tabs(tabs) {
    m_tabs->setIconSize(QSize(kSignSide, kSignSide));
}

// Gives one line per finding, the code in brackets after its sentence; mark splits the text at
// these line breaks again.
QString SettingsMarks::said(const QList<cfg::Finding>& findings, bool hideValues) {
    QStringList sentences;
    for (const cfg::Finding& finding : findings) {
        const cfg::Finding shown = hideValues ? SpokenFindings::withValuesHidden(finding) : finding;
        sentences.append(shown.sentence() + QStringLiteral(" [%1]").arg(shown.code()));
    }
    return sentences.join(u'\n');
}

QString SettingsMarks::said(const ControlFindings& control) const {
    return said(control.findings, isMasked(control.control));
}

// The search goes by object name, so a control's name in the findings has to equal its widget's
// object name.
QWidget* SettingsMarks::widgetOf(const ControlFindings& control) const {
    return m_pages.value(control.page)->findChild<QWidget*>(control.control);
}

void SettingsMarks::show(const PageCheck& check) {
    // Without this, mark would save texts that already hold findings as if they were the control's
    // own, and the sentences would pile up with every check.
    clear();
    for (const ControlFindings& control : check.controls) {
        QWidget* widget = widgetOf(control);
        if (!widget)
            continue;
        const cfg::Finding::Severity strongest = strongestOf(control.findings);
        const QString sentences = said(control);
        // The description is taken before mark runs, while the widget's accessible description is
        // still its own.
        mark(widget, sentences, descriptionOf(control, widget));
        if (QLineEdit* field = fieldOf(widget)) {
            QAction* sign = field->addAction(MarkSigns::icon(markOf(strongest), kSignSide),
                                             QLineEdit::TrailingPosition);
            sign->setToolTip(sentences);
            m_fieldSigns.append(sign);
            continue;
        }
        // Only a table page with a form can name a caption; elsewhere the control gets the texts
        // but no sign.
        const auto* page = qobject_cast<const pages::TablePage*>(m_pages[control.page]);
        if (QLabel* caption =
                page && page->form() ? page->form()->labelOf(control.control) : nullptr)
            addSign(caption, strongest, sentences);
    }
    for (auto page = check.pages.cbegin(); page != check.pages.cend(); ++page) {
        QWidget* strip = m_pages.value(page.key())->strip();
        if (!strip)
            continue;
        const QString sentences = said(page.value(), false);
        mark(strip, sentences, {.hint = strip->accessibleDescription()});
        addSign(strip, strongestOf(page.value()), sentences);
    }
    // Tabs without findings are written too: clear leaves the tabs alone, so the empty icon and
    // tooltip are what remove an earlier mark.
    for (int index = 0; index < m_pages.size(); ++index) {
        const std::optional<cfg::Finding::Severity> strongest = check.strongestOn(index);
        const int tab = m_tabs->indexOf(m_pages[index]);
        m_tabs->setTabIcon(tab,
                           strongest ? MarkSigns::icon(markOf(*strongest), kSignSide) : QIcon());
        m_tabs->setTabToolTip(tab, strongest ? QStringLiteral("This page holds settings that the "
                                                              "game reads otherwise.")
                                             : QString());
    }
}

void SettingsMarks::mark(QWidget* widget, const QString& sentences,
                         pages::Description description) {
    m_marked.append(
        {widget, widget->toolTip(), widget->statusTip(), widget->accessibleDescription()});
    widget->setToolTip(before(sentences, widget->toolTip()));
    widget->setStatusTip(before(sentences, widget->statusTip()));
    description.findings = sentences.split(u'\n');
    pages::describe(widget, description);
}

// What the control says without findings, in its parts, so that the findings take their place
// among them.
pages::Description SettingsMarks::descriptionOf(const ControlFindings& control,
                                                QWidget* widget) const {
    if (const auto* page = qobject_cast<const pages::TablePage*>(m_pages.value(control.page)))
        return page->definition().descriptionOf(control.control);
    return {.hint = widget->accessibleDescription()};
}

// Beside a caption's text, or at the right end of a strip, over the layout rather than in it.
void SettingsMarks::addSign(QWidget* beside, cfg::Finding::Severity severity,
                            const QString& sentences) {
    // A sibling of the widget it stands beside, so that geometry() below is in the coordinates
    // that move() takes.
    auto* sign = new QLabel(beside->parentWidget());
    sign->setObjectName("findingSign");
    sign->setPixmap(MarkSigns::icon(markOf(severity), kSignSide).pixmap(kSignSide, kSignSide));
    sign->setToolTip(sentences);
    sign->setFixedSize(kSignSide, kSignSide);
    const QRect place = beside->geometry();
    const auto* label = qobject_cast<QLabel*>(beside);
    const bool isStrip = !label;
    int x = place.right() - kSignSide - 6;
    if (label) {
        // A mnemonic's & is not drawn, so it is left out of the measured width. With a text 80
        // wide, a left-aligned caption starting at 10 gets its sign at 10 + 80 + 4 = 94; a
        // right-aligned one ending at 199 gets it at 199 - 80 - 12 - 4 = 103, before the text.
        const int textWidth = label->fontMetrics().horizontalAdvance(label->text().remove(u'&'));
        const bool right = label->alignment() & Qt::AlignRight;
        x = right ? place.right() - textWidth - kSignSide - 4 : place.left() + textWidth + 4;
    }
    sign->move(qMax(0, x), place.center().y() - kSignSide / 2 + (isStrip ? 0 : 1));
    // A child made after its parent was shown stays hidden until it is shown itself; raising it
    // keeps its siblings from covering it.
    sign->show();
    sign->raise();
    m_signs.append(sign);
}

void SettingsMarks::clear() {
    for (const Marked& marked : std::as_const(m_marked)) {
        // The widget may have been destroyed since it was marked; its QPointer is then null and
        // there is nothing to restore.
        if (!marked.widget)
            continue;
        marked.widget->setToolTip(marked.toolTip);
        marked.widget->setStatusTip(marked.statusTip);
        marked.widget->setAccessibleDescription(marked.description);
    }
    m_marked.clear();
    // Deleting an action also takes it off its field. If the field went first, its action went
    // with it, and deleting the null pointer does nothing.
    for (const QPointer<QAction>& sign : std::as_const(m_fieldSigns))
        delete sign.data();
    m_fieldSigns.clear();
    for (const QPointer<QLabel>& sign : std::as_const(m_signs))
        delete sign.data();
    m_signs.clear();
}

// Looks through the table pages by name, and the first text setting that matches decides. A name
// that belongs to no text setting counts as not masked, so its values are quoted.
bool SettingsMarks::isMasked(const QString& control) const {
    for (const pages::SettingsPage* page : m_pages) {
        const auto* table = qobject_cast<const pages::TablePage*>(page);
        if (!table)
            continue;
        for (const cfg::Setting& setting : table->definition().table) {
            const auto* text = std::get_if<cfg::TextSetting>(&setting);
            if (text && text->name == control)
                return text->masked;
        }
    }
    return false;
}

} // namespace app
