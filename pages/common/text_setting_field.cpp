#include "text_setting_field.h"

#include "hint.h"
#include "line_break_folder.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

namespace pages {
namespace {

QWidget* createList(const cfg::TextSetting& setting, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setEditable(true);
    list->addItems(setting.entries);
    // A typed value is the setting's value, not a new entry of the list.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setMaxVisibleItems(16);
    list->completer()->setCompletionMode(QCompleter::InlineCompletion);
    list->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    list->setValidator(new LineBreakFolder(list));
    list->setCurrentIndex(-1);
    list->setEditText(setting.initial);
    // Inline completion keeps the case the user typed ("germ" shows "germany"); leaving the
    // box takes the entry's own spelling, as Return does.
    QObject::connect(list->lineEdit(), &QLineEdit::editingFinished, list, [list] {
        const int entry = list->findText(list->currentText(), Qt::MatchFixedString);
        if (entry >= 0 && list->itemText(entry) != list->currentText())
            list->setEditText(list->itemText(entry));
    });
    return list;
}

QWidget* createField(const cfg::TextSetting& setting, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setValidator(new LineBreakFolder(field));
    if (setting.masked)
        field->setEchoMode(QLineEdit::Password);
    field->setText(setting.initial);
    return field;
}

} // namespace

QWidget* createTextSettingField(const cfg::TextSetting& setting, QWidget* parent) {
    QWidget* control =
        setting.entries.isEmpty() ? createField(setting, parent) : createList(setting, parent);
    control->setObjectName(setting.name);
    if (!setting.hint.isEmpty())
        setHint(control, setting.hint);
    return control;
}

} // namespace pages
