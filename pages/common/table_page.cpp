/*
 * Makes a page's controls from its definition, at the latest when the page is first shown, and
 * hands out its values before and after that. Building lays out the parts, looks up the named
 * controls, joins them to the focus chain, puts in values taken earlier and only then connects the
 * change signals, so that filling the controls sends no settingChanged. Until then taken values
 * wait in m_taken; afterwards the controls hold them. Writing the section goes through readValues,
 * which picks the source, so a page can be written without being made.
 */
#include <cfg/overloaded.h>
#include <pages/common/action_panel.h>
#include <pages/common/hint.h>
#include <pages/common/screen_reader_events.h>
#include <pages/common/setting_form.h>
#include <pages/common/table_page.h>
#include <pages/common/widget_look.h>
#include <pages/common/widget_setting_values.h>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pages {
namespace {

bool holdsText(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget);
}

// The boxes change away from the keyboard focus, where a screen reader would not hear of it.
// Returns whether the box can be set at all.
bool setCheckedAndTell(QCheckBox* box, bool checked) {
    if (!box->isEnabled())
        return false;
    // A box that already stands right is not announced, yet it still counts: true means that the
    // box could be set, not that it changed.
    if (box->isChecked() != checked) {
        box->setChecked(checked);
        tellValueChanged(box, checked);
    }
    return true;
}

QString captionOf(const cfg::SettingTable& table, const QString& name) {
    for (const cfg::Setting& setting : table) {
        const auto* text = std::get_if<cfg::TextSetting>(&setting);
        if (text && text->name == name)
            return spokenName({}, text->caption);
    }
    return name;
}

// The last widget before `widget` in its window's focus chain that can take the focus.
QWidget* focusablePredecessor(QWidget* widget) {
    // The focus chain is a ring, so the walk ends when it comes back to the widget itself; null
    // means that nothing else in it takes the focus.
    for (QWidget* before = widget->previousInFocusChain(); before != widget;
         before = before->previousInFocusChain()) {
        if (before->focusPolicy() != Qt::NoFocus)
            return before;
    }
    return nullptr;
}

} // namespace

TablePage::TablePage(const PageDefinition& definition, PageBuilding building, QWidget* parent)
    : SettingsPage(definition.info, parent)
    , m_definition(definition) {
    if (building == PageBuilding::AllAtOnce)
        ensureBuilt();
}

void TablePage::setVisible(bool visible) {
    if (visible)
        ensureBuilt();
    SettingsPage::setVisible(visible);
}

void TablePage::ensureBuilt() {
    if (isBuilt())
        return;
    addFrame();
    // From here on isBuilt() is true, though m_controls is still empty. Nothing may read or take
    // values before findControls has run.
    m_body = new QWidget(this);
    m_body->setGeometry(kBody);
    auto* layout = new QVBoxLayout(m_body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (Part part : m_definition.parts) {
        switch (part) {
        case Part::Settings:
            addSettings(layout);
            break;
        case Part::Notes:
            addNotes(layout);
            break;
        case Part::Actions:
            addActions(layout);
            break;
        case Part::Gate:
            addGate(layout);
            break;
        }
    }
    layout->addStretch(1);
    findControls();
    findDescribedControls();
    chainFocus();
    // Has to come after findControls, which fills m_controls, and before tellChanges, so that
    // putting the values in emits no settingChanged. From then on the controls are the source, and
    // the copy is dropped.
    if (m_taken) {
        setControls(m_definition, *m_taken, m_controls);
        m_taken.reset();
    }
    tellChanges();
    Q_EMIT built();
}

// Once the page is made and holds its values: what it holds from here on, each change says.
void TablePage::tellChanges() {
    for (QWidget* control : std::as_const(m_controls)) {
        if (auto* field = qobject_cast<QLineEdit*>(control))
            connect(field, &QLineEdit::textChanged, this, &TablePage::settingChanged);
        else if (auto* list = qobject_cast<QComboBox*>(control))
            connect(list, &QComboBox::currentTextChanged, this, &TablePage::settingChanged);
        else if (auto* button = qobject_cast<QAbstractButton*>(control);
                 button && button->isCheckable())
            connect(button, &QAbstractButton::toggled, this, &TablePage::settingChanged);
    }
}

void TablePage::takeValues(const cfg::MemorySettingValues& values) {
    // On a made page the controls' own signals report what really changed. Before that there are
    // no controls to do so, and the signal is sent from here, even if the new values equal those
    // held.
    if (isBuilt()) {
        setControls(m_definition, values, m_controls);
    } else {
        m_taken.emplace(values);
        Q_EMIT settingChanged();
    }
}

void TablePage::addSettings(QVBoxLayout* body) {
    m_form = new SettingForm(m_definition, body->parentWidget());
    if (m_definition.settingsWidth > 0)
        m_form->setFixedWidth(m_definition.settingsWidth);
    if (m_definition.settingsHeight > 0)
        m_form->setFixedHeight(m_definition.settingsHeight);
    for (const CaptionLook& caption : m_definition.captionLooks)
        setLook(m_form->labelOf(caption.setting), caption.look);
    body->addWidget(m_form, 0, m_definition.settingsWidth > 0 ? Qt::AlignLeft : Qt::Alignment());
}

void TablePage::addNotes(QVBoxLayout* body) {
    if (m_definition.notes.isEmpty())
        return;
    // The lines of a note are read as one text.
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    body->addLayout(lines);
    for (const Note& note : m_definition.notes) {
        auto* label = new QLabel(note.text, body->parentWidget());
        setHint(label, note.hint);
        if (note.look) {
            setLook(label, *note.look);
            label->setContentsMargins(5, 3, 5, 3);
        }
        lines->addWidget(label, 0, Qt::AlignLeft);
    }
}

void TablePage::addActions(QVBoxLayout* body) {
    for (const ActionBox& box : m_definition.actions) {
        auto* panel = new ActionPanel(box, body->parentWidget());
        body->addWidget(panel);
        // The panel's buttons and the box's actions are matched by index, so both lists need the
        // same order.
        for (int i = 0; i < box.buttons.size(); ++i)
            connectAction(panel->buttons().at(i), box.buttons.at(i));
        m_actionButtons.append(panel->buttons());
    }
}

void TablePage::addGate(QVBoxLayout* body) {
    if (!m_definition.gate)
        return;
    m_gate = new QCheckBox(m_definition.gate->caption, body->parentWidget());
    m_gate->setObjectName(m_definition.gate->name);
    m_gate->setChecked(m_definition.gate->initial);
    body->addWidget(m_gate, 0, Qt::AlignLeft);
}

void TablePage::connectAction(QPushButton* button, const PageAction& action) {
    std::visit(cfg::Overloaded{
                   [&](const AppendWords& append) {
                       // The lambda copies append, since it runs after this call has ended, and
                       // looks the field up at the click, when m_controls is filled. The cast
                       // relies on findControls, which ends the program if the field is no
                       // QLineEdit.
                       connect(button, &QPushButton::clicked, this, [this, append] {
                           auto* field = static_cast<QLineEdit*>(m_controls.value(append.field));
                           // Through the field's own editing, so that Undo takes the words
                           // back; moving the cursor closes the Undo step before them.
                           field->setCursorPosition(0);
                           field->setCursorPosition(field->text().size());
                           // Inserts just the new tail, so appliedTo has to return the old text
                           // with something after it: if it turns "abc" into "abc de", mid(3)
                           // gives " de".
                           field->insert(append.appliedTo(field->text()).mid(field->text().size()));
                           tellValueChanged(field, field->text());
                           tellWindow(field, QStringLiteral("Added \"%1\" to %2.")
                                                 .arg(append.words.trimmed(),
                                                      captionOf(m_definition.table, append.field)));
                       });
                   },
                   [&](const SetAllChecks& set) {
                       connect(button, &QPushButton::clicked, this, [this, button, set] {
                           // Counts the boxes that can be set, changed or not: with 12 check
                           // settings, 2 of them disabled and 5 of the others already ticked,
                           // ticking reports 10.
                           int boxes = 0;
                           for (const cfg::Setting& setting : m_definition.table) {
                               if (const auto* check = std::get_if<cfg::CheckSetting>(&setting))
                                   boxes += setCheckedAndTell(
                                       static_cast<QCheckBox*>(m_controls.value(check->name)),
                                       set.checked);
                           }
                           tellWindow(button, QStringLiteral("%1 all %L2 boxes of %3.")
                                                  .arg(set.checked ? QStringLiteral("Ticked")
                                                                   : QStringLiteral("Cleared"))
                                                  .arg(boxes)
                                                  .arg(m_definition.info.title()));
                       });
                   },
               },
               action.effect);
}

// A widget made after the window joins its focus chain at the end, after the footer; the page's
// controls are moved to where the page stands, so that Tab runs from the tab row through the
// page to the footer whenever the page was made.
void TablePage::chainFocus() {
    // The order is form, action buttons, gate, whatever order the definition gives its parts.
    QList<QWidget*> chain = m_form ? m_form->focusChain() : QList<QWidget*>();
    if (QWidget* before = focusablePredecessor(this))
        chain.prepend(before);
    for (QPushButton* button : std::as_const(m_actionButtons))
        chain.append(button);
    if (m_gate)
        chain.append(m_gate);
    // Each call puts the second widget right after the first, so the pairs have to run from front
    // to back: a chain of three links 0 to 1, then 1 to 2. A chain of fewer than two widgets
    // changes nothing.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
}

// A name in the definition without its control would otherwise show up only as a row gone
// missing, or a wrong one, when the script is written.
void TablePage::findControls() {
    // Searches the page at any depth. qFatal ends the program, so later code can count on a
    // control for each of these names.
    for (const QString& name : m_definition.controlNames()) {
        QWidget* control = findChild<QWidget*>(name);
        if (!control)
            qFatal("Page %s has no control named %s", qPrintable(objectName()), qPrintable(name));
        m_controls.insert(name, control);
    }
    // A text setting that controlNames leaves out fails here too, since value() then gives null
    // and holdsText is false for null.
    for (const cfg::Setting& setting : m_definition.table) {
        if (const auto* text = std::get_if<cfg::TextSetting>(&setting);
            text && !holdsText(m_controls.value(text->name)))
            qFatal("Control %s of page %s holds no text", qPrintable(text->name),
                   qPrintable(objectName()));
    }
    for (const ActionBox& box : m_definition.actions) {
        for (const PageAction& action : box.buttons) {
            const auto* append = std::get_if<AppendWords>(&action.effect);
            // The click handler in connectAction casts on the strength of this check; a combo box
            // would pass holdsText but not this.
            if (append && !qobject_cast<QLineEdit*>(m_controls.value(append->field)))
                qFatal("Button %s appends to %s, which is no one-line field",
                       qPrintable(action.name), qPrintable(append->field));
        }
    }
}

// Words meant for a control that is not there would never be heard.
void TablePage::findDescribedControls() const {
    QStringList named;
    for (const SpokenHint& spoken : m_definition.spokenHints)
        named.append(spoken.setting);
    for (const Note& note : m_definition.notes)
        named.append(note.warnsOf);
    for (const QString& name : std::as_const(named)) {
        // Searches the page itself and not m_controls, so a name may belong to a widget that
        // controlNames does not list.
        if (!findChild<QWidget*>(name))
            qFatal("Page %s describes %s, which it does not have", qPrintable(objectName()),
                   qPrintable(name));
    }
}

void TablePage::writeSection(cfg::CfgText& out) const {
    readValues([&](const cfg::SettingValues& values) { m_definition.writeSection(values, out); });
}

// The values may be a temporary that ends with the call, so `use` must not keep a reference to
// them. While the page is not made, taken values go before the initial ones.
void TablePage::readValues(const std::function<void(const cfg::SettingValues&)>& use) const {
    if (isBuilt())
        use(WidgetSettingValues(m_controls));
    else if (m_taken)
        use(*m_taken);
    else
        use(m_definition.initialValues());
}

// The result has the order and length of `pages`, because a page of another kind ends the program
// instead of being skipped.
QList<TablePage*> tablePages(const QList<SettingsPage*>& pages) {
    QList<TablePage*> tables;
    for (SettingsPage* page : pages) {
        auto* table = qobject_cast<TablePage*>(page);
        if (!table)
            qFatal("Page %s is not made from a table", qPrintable(page->objectName()));
        tables.append(table);
    }
    return tables;
}

} // namespace pages
