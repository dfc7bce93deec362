#include <common/text_setting_field.h>
#include <memory>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using cfg::TextSetting;

namespace {

// A drop reaches the field through QLineEdit::insert(), as a typed or inserted text does.
enum class Arrival { SetText, Insert, Paste };

void deliver(QLineEdit* field, Arrival arrival, const QString& text) {
    switch (arrival) {
    case Arrival::SetText:
        field->setText(text);
        break;
    case Arrival::Insert:
        field->insert(text);
        break;
    case Arrival::Paste:
        QGuiApplication::clipboard()->setText(text);
        field->paste();
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Arrival)

class TestTextSettingField : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lineBreaksBecomeOneSpace_data() {
        QTest::addColumn<bool>("list");
        QTest::addColumn<Arrival>("arrival");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const std::pair<const char*, Arrival> arrivals[] = {
            {"setText", Arrival::SetText}, {"insert", Arrival::Insert}, {"paste", Arrival::Paste}};
        for (bool list : {false, true}) {
            for (const auto& [how, arrival] : arrivals) {
                const char* kind = list ? "list" : "field";
                QTest::addRow("%s %s CR LF", kind, how) << list << arrival << "one\r\ntwo"
                                                        << "one two";
                QTest::addRow("%s %s run of breaks", kind, how)
                    << list << arrival << "one\n\r\n\ntwo\rthree"
                    << "one two three";
                QTest::addRow("%s %s breaks at both ends", kind, how)
                    << list << arrival << "\r\nmid\n"
                    << " mid ";
                QTest::addRow("%s %s spaces and quotes kept", kind, how)
                    << list << arrival << R"(  a "b"  )"
                    << R"(  a "b"  )";
            }
        }
    }
    void lineBreaksBecomeOneSpace() {
        QFETCH(bool, list);
        QFETCH(Arrival, arrival);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        TextSetting setting{
            .name = "edTest", .caption = "Test:", .cvar = "x", .place = {}, .hint = {}};
        if (list)
            setting.entries = {"1", "2"};
        QWidget parent;
        QWidget* control = pages::createTextSettingField(setting, &parent);
        parent.show();
        QLineEdit* field =
            list ? static_cast<QComboBox*>(control)->lineEdit() : static_cast<QLineEdit*>(control);
        deliver(field, arrival, text);
        QCOMPARE(field->text(), expected);
    }

    void cursorStaysAfterWhatWasInserted() {
        TextSetting setting{
            .name = "edTest", .caption = "Test:", .cvar = "x", .place = {}, .hint = {}};
        QWidget parent;
        auto* field = static_cast<QLineEdit*>(pages::createTextSettingField(setting, &parent));
        field->setText("ab");
        field->setCursorPosition(1);
        field->insert("\r\n\r\nX\n");
        QCOMPARE(field->text(), "a X b");
        QCOMPARE(field->cursorPosition(), 4);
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
        auto* field = static_cast<QLineEdit*>(pages::createTextSettingField(setting, &parent));
        QCOMPARE(field->objectName(), "edTest");
        QCOMPARE(field->toolTip(), setting.hint);
        QCOMPARE(field->statusTip(), setting.hint);
        QCOMPARE(field->text(), "start");
        QCOMPARE(field->echoMode(), QLineEdit::Password);
    }
};

QTEST_MAIN(TestTextSettingField)
#include "tst_text_setting_field.moc"
