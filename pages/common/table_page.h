#pragma once

#include <functional>
#include <optional>
#include <pages/common/page_definition.h>
#include <pages/common/settings_page.h>
#include <pages/settings_pages.h>
#include <QHash>

class QCheckBox;
class QPushButton;
class QVBoxLayout;

namespace pages {

class SettingForm;

// A settings page built from its definition: the settings, notes, buttons and gate as the
// definition lays them out, and the section written from the table and the controls' current
// state, or from the initial values while its controls are not made yet.
class TablePage : public SettingsPage {
    Q_OBJECT

public:
    TablePage(const PageDefinition& definition, PageBuilding building, QWidget* parent);

    void writeSection(cfg::CfgText& out) const override;
    // Made before the page first shows, so that they show with it.
    void setVisible(bool visible) override;

    bool isBuilt() const { return m_body != nullptr; }
    void ensureBuilt();
    SettingForm* form() const { return m_form; }
    QWidget* control(const QString& name) const override { return m_controls.value(name); }
    const PageDefinition& definition() const { return m_definition; }

    // The controls take `values`; a page not made yet writes them until it is, and then shows
    // them.
    void takeValues(const cfg::MemorySettingValues& values);
    // Hands `use` the settings as the page stands: its controls once they are made, until then
    // the values it took or its initial ones.
    void readValues(const std::function<void(const cfg::SettingValues&)>& use) const;

private:
    void addSettings(QVBoxLayout* body);
    void addNotes(QVBoxLayout* body);
    void addActions(QVBoxLayout* body);
    void addGate(QVBoxLayout* body);
    void connectAction(QPushButton* button, const PageAction& action);
    void chainFocus();
    void findControls();
    void tellChanges();
    void findDescribedControls() const;

    const PageDefinition& m_definition;
    QWidget* m_body = nullptr;
    SettingForm* m_form = nullptr;
    QList<QPushButton*> m_actionButtons;
    QCheckBox* m_gate = nullptr;
    QHash<QString, QWidget*> m_controls;
    std::optional<cfg::MemorySettingValues> m_taken;
};

// The pages of `pages`, each of which is made from a table.
QList<TablePage*> tablePages(const QList<SettingsPage*>& pages);

} // namespace pages
