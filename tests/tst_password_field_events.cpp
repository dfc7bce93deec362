#include <algorithm>
#include <app/accessibility/masked_field_events.h>
#include <app/startup.h>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <tests/screen_reader_listening.h>
#include <tests/window_fixture.h>

namespace {

// Characters that stand in no caption, hint or name of the Server Options page, so that any
// one of them found in what a screen reader is told came from the field.
const QString kSecret = QStringLiteral("#7%9@$");

// What an event tells a screen reader, and what it could ask the field for as it comes in.
struct Told {
    QObject* object;
    QAccessible::Event type;
    QStringList carried;
    QStringList read;
};

QList<Told> g_told;

QStringList carriedBy(QAccessibleEvent* event) {
    switch (event->type()) {
    case QAccessible::TextInserted:
        return {static_cast<QAccessibleTextInsertEvent*>(event)->textInserted()};
    case QAccessible::TextRemoved:
        return {static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved()};
    case QAccessible::TextUpdated: {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        return {update->textRemoved(), update->textInserted()};
    }
    case QAccessible::ValueChanged:
        return {static_cast<QAccessibleValueChangeEvent*>(event)->value().toString()};
    default:
        return {};
    }
}

QStringList readFrom(QAccessibleInterface* accessible) {
    if (!accessible)
        return {};
    QStringList read;
    for (QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Value, QAccessible::Description, QAccessible::Help})
        read << accessible->text(kind);
    if (QAccessibleTextInterface* text = accessible->textInterface())
        read << text->text(0, text->characterCount());
    return read;
}

// Stands where a screen reader's bridge stands: after whatever the program puts before it.
void catchEvent(QAccessibleEvent* event) {
    g_told.append(
        {event->object(), event->type(), carriedBy(event), readFrom(event->accessibleInterface())});
}

enum class Edit {
    Type,
    Paste,
    PasteOverAll,
    Backspace,
    Delete,
    TypeOverAll,
    DeleteAll,
    Undo,
    SetByProgram
};

// How the field stands before the edit, what the edit leaves, and which characters it moved.
struct EditCase {
    const char* name;
    Edit edit;
    QString held;
    QString left;
    QString moved;
};

const QList<EditCase> kEdits = {
    {"typing", Edit::Type, "", kSecret, kSecret},
    {"pasting", Edit::Paste, "", kSecret, kSecret},
    {"pasting over all", Edit::PasteOverAll, "@$#", kSecret, "@$#" + kSecret},
    {"deleting back", Edit::Backspace, kSecret, kSecret.left(3), kSecret.mid(3)},
    {"deleting forward", Edit::Delete, kSecret, kSecret.mid(3), kSecret.left(3)},
    {"selecting all and typing over", Edit::TypeOverAll, kSecret, "9@", kSecret + "9@"},
    {"selecting all and deleting", Edit::DeleteAll, kSecret, "", kSecret},
    {"undoing the typing", Edit::Undo, kSecret, "", kSecret},
    {"set as an opened config sets it", Edit::SetByProgram, "", kSecret, kSecret},
};

// The characters of `among` that `text` holds, each once and in order of code.
QString charactersOf(const QString& text, const QString& among) {
    QString found;
    for (QChar character : among) {
        if (text.contains(character) && !found.contains(character))
            found += character;
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

Q_DECLARE_METATYPE(Edit)

// A screen reader listening to the window as the program builds it, while a password is typed,
// pasted, deleted or replaced in a masked field, and in a plain field to hold the test to what a
// screen reader hears of one.
class TestPasswordFieldEvents : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { listening::listenBeforeTheProgram(catchEvent); }
    void cleanupTestCase() {
        listening::stopListening();
        g_told.clear();
    }
    void init() {
        m_ui.openActive();
        // The page's controls are made when it is first shown.
        m_ui.tabs()->setCurrentIndex(1);
        g_told.clear();
    }
    void cleanup() {
        m_ui.close();
        g_told.clear();
    }

    void noEventOfAMaskedFieldCarriesWhatWasTyped_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("moved");
        for (const char* field : {"edRcon", "edPw", "edPvtpw"}) {
            for (const EditCase& edit : kEdits) {
                QTest::addRow("%s, %s", field, edit.name)
                    << field << edit.edit << edit.held << edit.left << edit.moved;
            }
        }
    }
    void noEventOfAMaskedFieldCarriesWhatWasTyped() {
        QFETCH(QString, field);
        QFETCH(Edit, edit);
        QFETCH(QString, held);
        QFETCH(QString, left);
        QFETCH(QString, moved);
        auto* edited = m_ui.find<QLineEdit>(field);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edited);
        const QStringList before = readFrom(accessible);
        QVERIFY2(charactersOf(before.join(u' '), kSecret).isEmpty(), qPrintable(before.join(u' ')));

        runEdit(edited, edit, held, left);

        const QChar mask = maskOf(edited);
        int masks = 0;
        for (const Told& told : std::as_const(g_told)) {
            for (const QString& text : told.carried + told.read) {
                QVERIFY2(
                    charactersOf(text, kSecret).isEmpty(),
                    qPrintable(
                        QStringLiteral("%1 told \"%2\"").arg(told.object->objectName(), text)));
            }
            if (told.object == edited) {
                for (const QString& text : told.carried) {
                    QCOMPARE(text, QString(text.size(), mask));
                    masks += text.size();
                }
            }
        }
        // A screen reader still hears that the field changed, one mask character for each
        // character moved, and can ask how many the field holds.
        QCOMPARE(masks, moved.size());
        QVERIFY(accessible->state().passwordEdit);
        QCOMPARE(accessible->textInterface()->characterCount(), left.size());
        QCOMPARE(edited->echoMode(), QLineEdit::Password);
    }

    // The same edits in a plain field tell the characters themselves: what the masked fields
    // hold back is there to be held back.
    void aPlainFieldsEventsCarryWhatWasTyped_data() {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("moved");
        for (const EditCase& edit : kEdits) {
            // Undo in a password field only ever clears what was typed; a plain field's undo
            // is its own behaviour.
            if (edit.edit != Edit::Undo)
                QTest::newRow(edit.name) << edit.edit << edit.held << edit.left << edit.moved;
        }
    }
    void aPlainFieldsEventsCarryWhatWasTyped() {
        QFETCH(Edit, edit);
        QFETCH(QString, held);
        QFETCH(QString, left);
        QFETCH(QString, moved);
        auto* edited = m_ui.find<QLineEdit>("edLog");
        QCOMPARE(edited->echoMode(), QLineEdit::Normal);
        runEdit(edited, edit, held, left);
        QString told;
        for (const Told& event : std::as_const(g_told)) {
            if (event.object == edited)
                told += event.carried.join(QString());
        }
        QCOMPARE(charactersOf(told, kSecret), charactersOf(moved, kSecret));
    }

    // A second start leaves one filter in the chain: each key is told once, masked, and the
    // events still reach the handler that stood before it.
    void startingTheFilterAgainKeepsOneInTheChain() {
        app::maskPasswordFieldEvents();
        auto* edited = m_ui.find<QLineEdit>("edPw");
        runEdit(edited, Edit::Type, QString(), kSecret);
        QStringList inserted;
        for (const Told& told : std::as_const(g_told)) {
            if (told.object == edited && told.type == QAccessible::TextInserted)
                inserted += told.carried;
        }
        QCOMPARE(inserted, QStringList(kSecret.size(), QString(maskOf(edited))));
    }

private:
    // Puts `held` in the field unheard, makes the edit as a user or an opened config would,
    // and checks that it left `left`.
    void runEdit(QLineEdit* field, Edit edit, const QString& held, const QString& left) {
        field->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(field->hasFocus());
        field->clear();
        if (edit == Edit::Undo)
            QTest::keyClicks(field, held);
        else
            field->setText(held);
        g_told.clear();
        switch (edit) {
        case Edit::Type:
            QTest::keyClicks(field, kSecret);
            break;
        case Edit::Paste:
        case Edit::PasteOverAll:
            QGuiApplication::clipboard()->setText(kSecret);
            if (edit == Edit::PasteOverAll)
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            break;
        case Edit::Backspace:
        case Edit::Delete:
            QTest::keyClick(field, edit == Edit::Backspace ? Qt::Key_End : Qt::Key_Home);
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(field,
                                edit == Edit::Backspace ? Qt::Key_Backspace : Qt::Key_Delete);
            break;
        case Edit::TypeOverAll:
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, QStringLiteral("9@"));
            break;
        case Edit::DeleteAll:
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Backspace);
            break;
        case Edit::Undo:
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
            break;
        case Edit::SetByProgram:
            field->setText(kSecret);
            break;
        }
        QCOMPARE(field->text(), left);
    }

    static QChar maskOf(const QLineEdit* field) {
        return QChar(char16_t(
            field->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, field)));
    }

    WindowFixture m_ui;
};

QTEST_MAIN(TestPasswordFieldEvents)
#include "tst_password_field_events.moc"
