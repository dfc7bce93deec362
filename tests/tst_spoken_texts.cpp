#include <app/startup.h>
#include <cfg/overloaded.h>
#include <pages/common/choice_group_panel.h>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <tests/window_fixture.h>

namespace {

// What a screen reader reads for the label that names a control: the caption as it stands, and
// the hint as its description. A choice button stands for its group, which the label names.
QAccessibleInterface* labelOf(QWidget* control) {
    if (auto* group = qobject_cast<pages::ChoiceGroupPanel*>(control->parentWidget()))
        control = group;
    const auto labels =
        QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label);
    return labels.isEmpty() ? nullptr : labels.first().first;
}

// Every caption and hint of every page's table, as the pages show them.
QStringList tableTexts() {
    QStringList texts;
    for (const pages::PageDefinition* page : pages::pageDefinitions()) {
        for (const cfg::Setting& setting : page->table) {
            std::visit(cfg::Overloaded{
                           [&](const cfg::TextSetting& s) { texts << s.caption << s.hint; },
                           [&](const cfg::ChoiceGroup& g) {
                               texts << g.caption << g.hint;
                               for (const cfg::ChoiceButton& button : g.buttons)
                                   texts << button.caption << g.hintOf(button);
                           },
                           [&](const cfg::CheckSetting& c) { texts << c.caption; },
                       },
                       setting);
        }
    }
    return texts;
}

} // namespace

// Screen readers read captions and hints aloud exactly as they are written.
class TestSpokenTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }
    void init() { m_ui.open(); }
    void cleanup() { m_ui.close(); }

    void captionsAndHintsAreSpeltRight_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Text>("part");
        QTest::addColumn<QString>("text");
        QTest::newRow("Reserved Slots, hint")
            << "edReserved" << QAccessible::Description
            << "Number of slots reserved for players connecting with the private password. "
               "(sv_privateClients)";
        QTest::newRow("Force Respawning, hint")
            << "rbForceY" << QAccessible::Description
            << "Force players to respawn after dying. (scr_forcerespawn)";
        QTest::newRow("Friendly Fire, hint")
            << "rbFFOff" << QAccessible::Description
            << "Whether players can damage teammates. (scr_friendlyfire)";
        QTest::newRow("Allow Enemy Spectating, hint")
            << "rbSenemyY" << QAccessible::Description
            << "Allow players to spectate enemies or only their own team. (scr_spectateenemy)";
        QTest::newRow("Round Length, caption")
            << "edSdRL" << QAccessible::Name << "Search and Destroy: Round Length";
        QTest::newRow("Round Length, hint") << "edSdRL" << QAccessible::Description
                                            << "Round length in minutes. (scr_sd_roundlength)";
    }
    void captionsAndHintsAreSpeltRight() {
        QFETCH(QString, control);
        QFETCH(QAccessible::Text, part);
        QFETCH(QString, text);
        QAccessibleInterface* label = labelOf(m_ui.reach<QWidget>(control));
        QVERIFY(label);
        QCOMPARE(label->text(part), text);
    }

    void roundLengthCaptionShowsAsWritten() {
        QAccessibleInterface* label = labelOf(m_ui.reach<QWidget>("edSdRL"));
        QCOMPARE(qobject_cast<QLabel*>(label->object())->text(), "Round Length:");
    }

    // The mended words are gone from every caption and hint; the cvars keep their names.
    void noCaptionOrHintKeepsAMisspelling_data() {
        QTest::addColumn<QString>("misspelling");
        for (const char* word :
             {"reserver ", "dieing", "Wether", "enemyes", "they're own", "Lenght", "lenght"})
            QTest::newRow(word) << word;
    }
    void noCaptionOrHintKeepsAMisspelling() {
        QFETCH(QString, misspelling);
        const QStringList texts = tableTexts();
        QVERIFY(texts.size() > 100);
        for (const QString& text : texts)
            QVERIFY2(!text.contains(misspelling), qPrintable(text));
    }

private:
    WindowFixture m_ui;
};

QTEST_MAIN(TestSpokenTexts)
#include "tst_spoken_texts.moc"
