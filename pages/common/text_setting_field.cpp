#include <limits>
#include <pages/common/hint.h>
#include <pages/common/line_break_folder.h>
#include <pages/common/list_steps_from_text.h>
#include <pages/common/text_setting_field.h>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStatusTipEvent>
#include <QStringListModel>

namespace pages {
namespace {

// The main window shows it in its status bar, where the hints are.
void announceRefusal(QLineEdit* field, const QString& caption) {
    const QString label = caption.endsWith(u':') ? caption.chopped(1) : caption;
    QStatusTipEvent tip(QStringLiteral("Not taken: \"%1\" holds at most %L2 characters, and the "
                                       "text would have made it longer.")
                            .arg(label)
                            .arg(LineBreakFolder::kMaxLength));
    QCoreApplication::sendEvent(field, &tip);
}

void keepOnOneLineAndWhole(QLineEdit* field, const QString& caption) {
    field->setValidator(new LineBreakFolder(field));
    // Qt's own limit would cut a longer paste without a word.
    field->setMaxLength(std::numeric_limits<int>::max());
    QObject::connect(field, &QLineEdit::inputRejected, field, [field, caption] {
        // Told before the field undoes the edit. Text that the program sets is kept whole
        // even when longer, so only an edit that is gone again was refused.
        QMetaObject::invokeMethod(
            field,
            [field, caption] {
                if (field->text().size() <= LineBreakFolder::kMaxLength)
                    announceRefusal(field, caption);
            },
            Qt::QueuedConnection);
    });
}

QWidget* createList(const cfg::TextSetting& setting, QWidget* parent) {
    auto* list = new QComboBox(parent);
    // The list is as wide as its column; measuring every entry for a width it never takes
    // would cost more than building the page. Its entries have no icons, and with no room
    // kept for one the list is as high as a field.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setIconSize(QSize(0, 0));
    // Plain strings, without an item object for each of the hundreds of entries; given before
    // the list turns editable, so that its completer is made on them once.
    list->setModel(new QStringListModel(setting.entries, list));
    list->setEditable(true);
    // A typed value is the setting's value, not a new entry of the list.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setMaxVisibleItems(16);
    list->completer()->setCompletionMode(QCompleter::InlineCompletion);
    list->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    keepOnOneLineAndWhole(list->lineEdit(), setting.caption);
    list->setCurrentIndex(-1);
    list->setEditText(setting.initial);
    ListStepsFromText::install(list);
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
    keepOnOneLineAndWhole(field, setting.caption);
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
