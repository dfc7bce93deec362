#pragma once

#include <pages/common/page_definition.h>
#include <pages/common/settings_page.h>
#include <QHash>

class QCheckBox;
class QPushButton;
class QVBoxLayout;

namespace pages {

class SettingForm;

// A settings page built from its definition: the settings, notes, buttons and gate as the
// definition lays them out, and the section written from the table and the controls' current
// state.
class TablePage : public SettingsPage {
    Q_OBJECT

public:
    TablePage(const PageDefinition& definition, QWidget* parent);

    void writeSection(cfg::CfgText& out) const override;

    SettingForm* form() const { return m_form; }

private:
    void addSettings(QVBoxLayout* body);
    void addNotes(QVBoxLayout* body);
    void addActions(QVBoxLayout* body);
    void addGate(QVBoxLayout* body);
    void connectAction(QPushButton* button, const PageAction& action);
    void chainFocus();
    void findControls();

    const PageDefinition& m_definition;
    SettingForm* m_form = nullptr;
    QList<QPushButton*> m_actionButtons;
    QCheckBox* m_gate = nullptr;
    QHash<QString, QWidget*> m_controls;
};

} // namespace pages
