/*
 * Checks the control that pages::createTextSettingField builds: line separators fold into one
 * space, NUL characters vanish, and a user's edit that would pass LineBreakFolder::kMaxLength is
 * refused with a status bar message. The large tables cross the kinds of control with the ways
 * text can arrive. For such a row the test builds a fresh FieldUnderTest, deliver() sends the text
 * in by the chosen route, and the outcome is read back from the line edit and the status bar.
 * Messages are read only after the event loop has had a chance to run.
 */
#include <memory>
#include <pages/common/line_break_folder.h>
#include <pages/common/text_setting_field.h>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>

using cfg::TextSetting;
using pages::LineBreakFolder;

namespace {

// Every way text reaches a field but typing keys, which cannot carry these characters.
enum class Arrival { SetText, Insert, Paste, Drop, InputMethod };
// Field and Password yield a QLineEdit that differs in masking; List yields a combo box, and the
// line edit inside it is what gets tested.
enum class Kind { Field, Password, List };

// Sends the text by one route, synchronously, so the caller can read the field on return. SetText
// replaces the whole content; Insert, Paste and InputMethod act at the cursor, and Drop at the
// point it is given.
void deliver(QLineEdit* field, Arrival arrival, const QString& text) {
    switch (arrival) {
    case Arrival::SetText:
        field->setText(text);
        break;
    case Arrival::Insert:
        field->insert(text);
        break;
    case Arrival::Paste:
        // This overwrites the clipboard of the session the test runs in, and the earlier content
        // is not put back.
        QGuiApplication::clipboard()->setText(text);
        field->paste();
        break;
    case Arrival::Drop: {
        QMimeData data;
        data.setText(text);
        // Two pixels inside the right edge lies beyond any short text, so the drop lands after the
        // last character: "kept" becomes "kept" plus the dropped text.
        const QPoint end(field->width() - 2, field->height() / 2);
        // A drop goes to the widget that took the drag's entry.
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &enter);
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &drop);
        break;
    }
    case Arrival::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(field, &commit);
        break;
    }
    }
}

const std::pair<const char*, Arrival> kArrivals[] = {{"setText", Arrival::SetText},
                                                     {"insert", Arrival::Insert},
                                                     {"paste", Arrival::Paste},
                                                     {"drop", Arrival::Drop},
                                                     {"input method", Arrival::InputMethod}};
// The strings in both tables become part of the row names, so each has to stay distinct within its
// table for a failing row to be identified.
const std::pair<const char*, Kind> kKinds[] = {
    {"field", Kind::Field}, {"password", Kind::Password}, {"list", Kind::List}};

// A field of one kind, alone in a main window whose status bar shows what it reports.
class FieldUnderTest {
public:
    explicit FieldUnderTest(Kind kind) {
        TextSetting setting{.name = "edTest",
                            .caption = "Test Field:",
                            .cvar = "x",
                            .place = {},
                            .hint = {},
                            .masked = kind == Kind::Password};
        // Entries are what make the control a list. This must agree with the cast below, which is
        // unchecked and relies on the same condition.
        if (kind == Kind::List)
            setting.entries = {"1", "2"};
        m_window.setCentralWidget(new QWidget);
        QWidget* control = pages::createTextSettingField(setting, m_window.centralWidget());
        // The central widget has no layout, so the size has to be set by hand; deliver() works out
        // its drop point from it.
        control->resize(200, 22);
        m_field = kind == Kind::List ? static_cast<QComboBox*>(control)->lineEdit()
                                     : static_cast<QLineEdit*>(control);
        m_window.show();
    }

    QLineEdit* field() const { return m_field; }
    QString statusMessage() const { return m_window.statusBar()->currentMessage(); }

private:
    QMainWindow m_window;
    // Not owned: the control is a child of the central widget, which m_window destroys, so the
    // pointer is good for as long as this object lives.
    QLineEdit* m_field = nullptr;
};

QString repeated(QChar c, int count) {
    return QString(count, c);
}

} // namespace

// The test tables keep their values as meta types, so both enums are declared here, at global
// scope and ahead of the first addColumn that uses them.
Q_DECLARE_METATYPE(Arrival)
Q_DECLARE_METATYPE(Kind)

class TestTextSettingField : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Three kinds by five arrivals give 15 combinations, each with six single separators and seven
    // mixed texts, so 195 rows in all.
    void separatorsBecomeOneSpaceAndNulIsDropped_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Arrival>("arrival");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const std::pair<const char*, char16_t> separators[] = {{"CR", u'\r'},    {"LF", u'\n'},
                                                               {"LS", 0x2028},   {"PS", 0x2029},
                                                               {"FDD0", 0xFDD0}, {"FDD1", 0xFDD1}};
        for (const auto& [kindName, kind] : kKinds) {
            for (const auto& [how, arrival] : kArrivals) {
                for (const auto& [name, separator] : separators) {
                    QTest::addRow("%s %s %s", kindName, how, name)
                        << kind << arrival
                        << QStringLiteral("Secret%1PartTwo").arg(QChar(separator))
                        << "Secret PartTwo";
                }
                QTest::addRow("%s %s CR LF", kindName, how) << kind << arrival << "one\r\ntwo"
                                                            << "one two";
                // Seven separators in a row, of six different sorts counting CR and LF apart,
                // still leave a single space.
                QTest::addRow("%s %s run of every separator", kindName, how)
                    << kind << arrival << QString::fromUtf16(u"one\n\r\u2028\u2029\uFDD0\uFDD1two")
                    << "one two";
                // Neither the game nor the Editor breaks a line at NEL.
                QTest::addRow("%s %s NEL kept", kindName, how)
                    << kind << arrival << QString::fromUtf16(u"one\u0085two")
                    << QString::fromUtf16(u"one\u0085two");
                // Breaks at the ends are folded like the rest, not trimmed: the leading CR LF and
                // the trailing LF each leave one space.
                QTest::addRow("%s %s breaks at both ends", kindName, how)
                    << kind << arrival << "\r\nmid\n"
                    << " mid ";
                // The NUL goes in through arg() because a NUL inside a plain literal would end the
                // string there.
                QTest::addRow("%s %s NUL dropped", kindName, how)
                    << kind << arrival << QStringLiteral("a%1b%1").arg(QChar(0)) << "ab";
                // A dropped NUL does not split a run: CR, NUL, LF gives one space, not two.
                QTest::addRow("%s %s NUL inside a run", kindName, how)
                    << kind << arrival << QStringLiteral("a\r%1\nb").arg(QChar(0)) << "a b";
                QTest::addRow("%s %s tab, VT, FF, spaces and quotes kept", kindName, how)
                    << kind << arrival << "  a\t\v\f\"b\"  "
                    << "  a\t\v\f\"b\"  ";
            }
        }
    }
    void separatorsBecomeOneSpaceAndNulIsDropped() {
        QFETCH(Kind, kind);
        QFETCH(Arrival, arrival);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        FieldUnderTest ui(kind);
        deliver(ui.field(), arrival, text);
        QCOMPARE(ui.field()->text(), expected);
    }

    // The cursor has to count the characters that were kept, not those that came in. In the first
    // row six characters are inserted at position 1 but fold to " X ", three long, so the cursor
    // ends at 1 + 3 = 4.
    void cursorStaysAfterWhatWasInserted_data() {
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("cursor");
        QTest::newRow("runs of breaks") << "\r\n\r\nX\n"
                                        << "a X b" << 4;
        QTest::newRow("NUL") << QStringLiteral("X%1Y").arg(QChar(0)) << "aXYb" << 3;
        QTest::newRow("break then NUL") << QStringLiteral("X\n%1").arg(QChar(0)) << "aX b" << 3;
    }
    void cursorStaysAfterWhatWasInserted() {
        QFETCH(QString, inserted);
        QFETCH(QString, expected);
        QFETCH(int, cursor);
        FieldUnderTest ui(Kind::Field);
        ui.field()->setText("ab");
        ui.field()->setCursorPosition(1);
        ui.field()->insert(inserted);
        QCOMPARE(ui.field()->text(), expected);
        QCOMPARE(ui.field()->cursorPosition(), cursor);
    }

    // Each edit is taken whole or not at all; Qt's own limit of 32,767 would cut it silently.
    void longEditsAreTakenWholeOrRefused_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Arrival>("arrival");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("taken"); // none when refused
        // What still fits after the "kept" that the test puts in first. With the limit of 32,767
        // that the refusal message names, this is 32,763.
        const int room = LineBreakFolder::kMaxLength - int(QString("kept").size());
        for (const auto& [kindName, kind] : kKinds) {
            for (const auto& [how, arrival] : kArrivals) {
                // setText is left out because it would replace "kept", and text set by the program
                // is not subject to refusal.
                if (arrival == Arrival::SetText)
                    continue;
                QTest::addRow("%s %s up to the limit", kindName, how)
                    << kind << arrival << repeated(u'x', room) << repeated(u'x', room);
                QTest::addRow("%s %s one past the limit", kindName, how)
                    << kind << arrival << repeated(u'x', room + 1) << QString();
                QTest::addRow("%s %s past Qt's own limit", kindName, how)
                    << kind << arrival << repeated(u'x', 40000) << QString();
                // The limit applies to the folded text: room - 1 letters plus 1,000 break
                // characters is far too long as it arrives, but the breaks become one space and
                // the total is exactly room.
                QTest::addRow("%s %s within the limit once folded", kindName, how)
                    << kind << arrival << repeated(u'x', room - 1) + QString("\r\n").repeated(500)
                    << repeated(u'x', room - 1) + u' ';
            }
        }
    }
    void longEditsAreTakenWholeOrRefused() {
        QFETCH(Kind, kind);
        QFETCH(Arrival, arrival);
        QFETCH(QString, text);
        QFETCH(QString, taken);
        FieldUnderTest ui(kind);
        ui.field()->setText("kept");
        ui.field()->end(false);
        deliver(ui.field(), arrival, text);
        // An empty value marks a refusal, so this table cannot express an accepted edit that
        // leaves nothing behind.
        if (!taken.isEmpty()) {
            QVERIFY(ui.field()->text() == "kept" + taken);
            // A message may be posted through the event loop; without this the check for an empty
            // status bar could pass before a wrong message appeared.
            QCoreApplication::processEvents();
            QCOMPARE(ui.statusMessage(), QString());
            return;
        }
        QCOMPARE(ui.field()->text(), "kept");
        // Retried until the message shows up. The caption "Test Field:" is quoted without its
        // colon.
        QTRY_COMPARE(ui.statusMessage(), "Not taken: \"Test Field\" holds at most 32,767 "
                                         "characters, and the text would have made it longer.");
    }

    void typingPastTheLimitIsRefused() {
        FieldUnderTest ui(Kind::Field);
        // Exactly at the limit, so a single key press is one character too many.
        const QString full = repeated(u'x', LineBreakFolder::kMaxLength);
        ui.field()->setText(full);
        ui.field()->setFocus();
        QTest::keyClick(ui.field(), Qt::Key_Y);
        QCOMPARE(ui.field()->text(), full);
        QTRY_VERIFY(ui.statusMessage().startsWith("Not taken: "));
    }

    // What the program itself sets is kept whole and is no refusal.
    void longTextSetByTheProgramIsKeptWhole() {
        FieldUnderTest ui(Kind::Field);
        // Past the limit by 15, so either a refusal or a cut would show in the comparison.
        const QString longer = repeated(u'x', LineBreakFolder::kMaxLength + 15);
        ui.field()->setText(longer);
        QCOMPARE(ui.field()->text(), longer);
        QCoreApplication::processEvents();
        QCOMPARE(ui.statusMessage(), QString());
    }

    void controlCarriesNameHintAndStartValue() {
        const TextSetting setting{.name = "edTest",
                                  .caption = "Test:",
                                  .cvar = "x",
                                  .place = {},
                                  .hint = "Some hint. (x)",
                                  .initial = "start",
                                  .masked = true};
        QWidget parent;
        // With no entries in the setting the control is a QLineEdit, which the cast depends on.
        // The parent on the stack owns and deletes it.
        auto* field = static_cast<QLineEdit*>(pages::createTextSettingField(setting, &parent));
        QCOMPARE(field->objectName(), "edTest");
        QCOMPARE(field->toolTip(), setting.hint);
        QCOMPARE(field->statusTip(), setting.hint);
        // text() returns the real content even in password mode; only the display is masked.
        QCOMPARE(field->text(), "start");
        QCOMPARE(field->echoMode(), QLineEdit::Password);
    }
};

// Supplies main() with an application object, which widgets need before they can be created. The
// moc output is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestTextSettingField)
#include "tst_text_setting_field.moc"
