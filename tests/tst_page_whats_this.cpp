#include <app/cards/page_whats_this.h>
#include <app/startup.h>
#include <QLabel>
#include <QRadioButton>
#include <QTextDocumentFragment>
#include <QWhatsThis>
#include <tests/spoken_words.h>
#include <tests/window_fixture.h>

namespace {

// The toolkit's What's This window, while it shows.
QWidget* whatsThisWindow() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QWhatsThat") && top->isVisible())
            return top;
    }
    return nullptr;
}

QString plainOf(const QString& rich) {
    return QTextDocumentFragment::fromHtml(rich).toPlainText();
}

} // namespace

// What's This on the settings pages: the card of the cvar a field writes, asked for by Shift+F1
// on the field or by a click in What's This mode, in the window as the program builds it.
class TestPageWhatsThis : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }
    void init() { m_ui.openActive(); }
    void cleanup() {
        QWhatsThis::leaveWhatsThisMode();
        QWhatsThis::hideText();
        m_ui.close();
    }

    // Shift+F1 on a page's control shows the card of the cvar it writes at once, and speaks it.
    void shiftF1ShowsTheFocusedFieldsCard_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("partner"); // a field given text first, when not empty
        QTest::addColumn<QString>("cvar");
        QTest::newRow("a field") << "edRate"
                                 << ""
                                 << "sv_maxRate";
        QTest::newRow("a drop-down list") << "edLocation"
                                          << ""
                                          << "_Location";
        QTest::newRow("a group's button") << "rbFFOn"
                                          << ""
                                          << "scr_friendlyfire";
        QTest::newRow("a check box") << "cbA1"
                                     << ""
                                     << "scr_allow_m1carbine";
        QTest::newRow("a numbered pair, alone") << "edAdmin"
                                                << ""
                                                << "_Admin";
        QTest::newRow("a numbered pair, with its second") << "edAdmin"
                                                          << "edAdmin2"
                                                          << "_Admin1";
    }
    void shiftF1ShowsTheFocusedFieldsCard() {
        QFETCH(QString, control);
        QFETCH(QString, partner);
        QFETCH(QString, cvar);
        if (!partner.isEmpty())
            m_ui.reach<QLineEdit>(partner)->setText("Sarge");
        QWidget* field = m_ui.reach<QWidget>(control);
        field->setFocus();
        QVERIFY(field->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(!QWhatsThis::inWhatsThisMode());
        QTRY_VERIFY(whatsThisWindow());
        const QString card = plainOf(whatsThis()->lastShown());
        QVERIFY2(card.startsWith(cvar + " (game 1.3)\n"), qPrintable(card));
        QVERIFY(card.contains("Read by: "));
        QTRY_VERIFY2(spokenWords(m_ui.window()).startsWith(cvar + " (game 1.3)\n"),
                     qPrintable(spokenWords(m_ui.window())));
        // Nothing is kept on the control, and its own hint stays.
        QCOMPARE(field->whatsThis(), QString());
    }

    // Shift+F1 elsewhere starts the mode; a click on a field then shows its card, and ends it.
    void modeThenAClickShowsTheCard_data() {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("cvar");
        QTest::newRow("a field") << "edMaxPing"
                                 << "sv_maxPing";
        QTest::newRow("a group's button") << "rbFFReflect"
                                          << "scr_friendlyfire";
        QTest::newRow("a rotation button writes the rotation") << "RzButton1"
                                                               << "sv_mapRotation";
    }
    void modeThenAClickShowsTheCard() {
        QFETCH(QString, clicked);
        QFETCH(QString, cvar);
        QWidget* control = m_ui.reach<QWidget>(clicked);
        m_ui.find<QWidget>("btnFinish")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(QWhatsThis::inWhatsThisMode());
        QVERIFY(!whatsThisWindow());
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
        QVERIFY(!QWhatsThis::inWhatsThisMode());
        QTRY_VERIFY(whatsThisWindow());
        QVERIFY(plainOf(whatsThis()->lastShown()).startsWith(cvar + " (game 1.3)\n"));
        QTRY_VERIFY(spokenWords(m_ui.window()).startsWith(cvar + " (game 1.3)\n"));
        // The click only asked: nothing changed.
        if (auto* button = qobject_cast<QRadioButton*>(control))
            QVERIFY(!button->isChecked());
    }

    // A field's caption stands for the field; a control that writes no cvar shows nothing, and
    // the mode ends with the click.
    void captionsAnswerAndOtherControlsDoNot() {
        QWidget* field = m_ui.reach<QWidget>("edMaxPing");
        QLabel* caption = nullptr;
        for (QLabel* label : field->parentWidget()->findChildren<QLabel*>()) {
            if (label->buddy() == field)
                caption = label;
        }
        QVERIFY(caption);
        QWhatsThis::enterWhatsThisMode();
        QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
        QTRY_VERIFY(whatsThisWindow());
        QVERIFY(plainOf(whatsThis()->lastShown()).startsWith("sv_maxPing (game 1.3)\n"));
        QWhatsThis::hideText();
        QTRY_VERIFY(!whatsThisWindow());

        const QString before = whatsThis()->lastShown();
        QWhatsThis::enterWhatsThisMode();
        QWidget* create = m_ui.find<QWidget>("btnFinish");
        QTest::mouseClick(create, Qt::LeftButton, {}, create->rect().center());
        QVERIFY(!QWhatsThis::inWhatsThisMode());
        QVERIFY(!whatsThisWindow());
        QCOMPARE(whatsThis()->lastShown(), before);
        // The click did not create the script.
        QVERIFY(create->isVisible());
    }

    // The card is the one of the game version chosen in the Edit menu.
    void cardFollowsTheGameVersion() {
        m_ui.action("menuGame10")->trigger();
        QWidget* field = m_ui.reach<QWidget>("edMaster");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F1, Qt::ShiftModifier);
        const QString card = plainOf(whatsThis()->lastShown());
        QVERIFY2(card.startsWith("sv_master1 (game 1.0)\n"), qPrintable(card));
        QVERIFY(card.contains("Read by: nothing in the stock game 1.0"));
    }

private:
    app::PageWhatsThis* whatsThis() const {
        return m_ui.window()->findChild<app::PageWhatsThis*>();
    }

    WindowFixture m_ui;
};

QTEST_MAIN(TestPageWhatsThis)
#include "tst_page_whats_this.moc"
