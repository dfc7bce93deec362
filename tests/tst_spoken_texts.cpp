/*
 * Opens the program's window and compares what Qt's accessibility interface reports for its
 * controls with fixed wording and with the pages' own tables. Single controls are reached by name
 * through the window fixture, while the sweeping tests walk pageDefinitions() and look up each
 * control they find there. Expected text comes from literals or from composeDescription, so the
 * composing rules are tested alone before the fields are held to them. The application is set up
 * once, before the first window, and each data row then gets a window of its own.
 */
#include <app/startup.h>
#include <cfg/overloaded.h>
#include <pages/common/choice_group_panel.h>
#include <pages/common/description.h>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <tests/window_fixture.h>

namespace {

// What a screen reader reads for the label that names a control: the caption as it stands, and
// the hint as its description. A choice button stands for its group, which the label names.
QAccessibleInterface* labelOf(QWidget* control) {
    // The label is related to the panel and not to the single button, so rbForceY is swapped for
    // its parent first. For other controls the cast gives null and the control itself is asked.
    if (auto* group = qobject_cast<pages::ChoiceGroupPanel*>(control->parentWidget()))
        control = group;
    const auto labels =
        QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label);
    // Null means that no label names the control. Callers check for it before they read a text,
    // and where several labels are related the first one counts.
    return labels.isEmpty() ? nullptr : labels.first().first;
}

// Every caption and hint of every page's table, as the pages show them.
QStringList tableTexts() {
    QStringList texts;
    for (const pages::PageDefinition* page : pages::pageDefinitions()) {
        for (const cfg::Setting& setting : page->table) {
            // std::visit needs a branch for each kind of setting, so a kind added to the variant
            // stops this from compiling until its texts are collected here too.
            std::visit(cfg::Overloaded{
                           [&](const cfg::TextSetting& s) { texts << s.caption << s.hint; },
                           [&](const cfg::ChoiceGroup& g) {
                               texts << g.caption << g.hint;
                               // A group adds its own pair and then one pair for each button.
                               // Texts that come twice do no harm, since the list is only searched
                               // and its size held against a lower bound.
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

// Spelt with single spaces, as composeDescription gives it, so that it can be compared with what a
// control reports.
const QString kPasswordWarning = QStringLiteral("PASSWORD FIELDS ARE NOT PROTECTED!!");

QString descriptionOf(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

} // namespace

// Lets a test table hold a Description as a column, which QFETCH then takes out again. The macro
// has to stand outside the namespaces, after the type is known.
Q_DECLARE_METATYPE(pages::Description)

// Screen readers read captions and hints aloud exactly as they are written.
class TestSpokenTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before any init(), so the application is set up by the time the first window
    // opens. QTEST_MAIN has created the object behind qApp by then.
    void initTestCase() { app::initApplication(*qApp); }
    // Qt Test calls this before each data row too, not just before each function, so no row sees
    // what an earlier one did to the window.
    void init() { m_ui.open(); }
    void cleanup() { m_ui.close(); }

    // Each row names a control, the accessible text to ask its label for, and the exact wording.
    // Rows for a choice name just one of its buttons, since labelOf goes from there to the group.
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
        // The spoken name carries the gametype, which the visible label leaves out;
        // roundLengthCaptionShowsAsWritten checks the visible text of the same label.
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
        // Stops the test here when no label is found, since the next line dereferences the
        // pointer.
        QVERIFY(label);
        QCOMPARE(label->text(part), text);
    }

    void roundLengthCaptionShowsAsWritten() {
        QAccessibleInterface* label = labelOf(m_ui.reach<QWidget>("edSdRL"));
        // Reads the QLabel's own text instead of its accessible name: the screen shows "Round
        // Length:" while a screen reader gets "Search and Destroy: Round Length".
        QCOMPARE(qobject_cast<QLabel*>(label->object())->text(), "Round Length:");
    }

    // The mended words are gone from every caption and hint; the cvars keep their names.
    void noCaptionOrHintKeepsAMisspelling_data() {
        QTest::addColumn<QString>("misspelling");
        // The search is for a case-sensitive part of a text, hence both "Lenght" and "lenght".
        // "they're own" is sought as a pair, so that a proper "they're" still passes.
        for (const char* word :
             {"reserver ", "dieing", "Wether", "enemyes", "they're own", "Lenght", "lenght"})
            QTest::newRow(word) << word;
    }
    void noCaptionOrHintKeepsAMisspelling() {
        QFETCH(QString, misspelling);
        const QStringList texts = tableTexts();
        // With an empty list the loop below would pass without checking anything, so a plausible
        // number of texts is asked for first.
        QVERIFY(texts.size() > 100);
        for (const QString& text : texts)
            QVERIFY2(!text.contains(misspelling), qPrintable(text));
    }

    void descriptionIsComposedOfHintThenWarnings_data() {
        QTest::addColumn<pages::Description>("parts");
        QTest::addColumn<QString>("description");
        QTest::newRow("hint alone")
            << pages::Description{.hint = "Port to listen on."} << "Port to listen on.";
        QTest::newRow("hint, then a warning")
            << pages::Description{.hint = "Remote console password. (rcon_password)",
                                  .warnings = {"Not protected!"}}
            << "Remote console password. (rcon_password) Not protected!";
        QTest::newRow("warnings in their order")
            << pages::Description{.hint = "Hint.", .warnings = {"First.", "Second."}}
            << "Hint. First. Second.";
        QTest::newRow("a warning without a hint")
            << pages::Description{.hint = {}, .warnings = {"Careful."}} << "Careful.";
        // The hint's last space and the warning's two leading ones meet as three and come out as
        // one; the double spaces within the warning shrink as well, and those at its end go.
        QTest::newRow("runs of spaces are heard as one")
            << pages::Description{.hint = "Grace period. (scr_sd_graceperiod) ",
                                  .warnings = {"  PASSWORD  FIELDS  ARE NOT  PROTECTED!!  "}}
            << "Grace period. (scr_sd_graceperiod) " + kPasswordWarning;
        // A part that is empty or just a space is dropped before joining, so "Careful." gets no
        // space before or after it.
        QTest::newRow("empty parts leave no gap")
            << pages::Description{.hint = {}, .warnings = {" ", "Careful.", ""}} << "Careful.";
        QTest::newRow("nothing") << pages::Description{} << "";
    }
    void descriptionIsComposedOfHintThenWarnings() {
        QFETCH(pages::Description, parts);
        QFETCH(QString, description);
        QCOMPARE(pages::composeDescription(parts), description);
    }

    // The red note stands apart from the fields; a screen reader reading a field hears it too.
    void passwordFieldsCarryTheWarning_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("hint");
        QTest::newRow("Rcon Password")
            << "edRcon"
            << "Remote console password (Admin Password). (rcon_password)";
        QTest::newRow("Server Password")
            << "edPw"
            << "To make the server private, set a password here. (password)";
        QTest::newRow("PVT Clients password")
            << "edPvtpw"
            << "Reserve slots for people who use this password to connect. (sv_privatePassword)";
    }
    void passwordFieldsCarryTheWarning() {
        QFETCH(QString, field);
        QFETCH(QString, hint);
        auto* control = m_ui.reach<QLineEdit>(field);
        // Just the accessible description gains the warning, one space after the hint.
        QCOMPARE(descriptionOf(control), hint + " " + kPasswordWarning);
        // What shows stays as it was.
        QCOMPARE(control->toolTip(), hint);
        QCOMPARE(control->statusTip(), hint);
    }

    void onlyThePasswordFieldsCarryTheWarning() {
        int warned = 0;
        for (const pages::PageDefinition* page : pages::pageDefinitions()) {
            for (const QString& name : page->controlNames()) {
                const bool carries =
                    descriptionOf(m_ui.reach<QWidget>(name)).contains(kPasswordWarning);
                // Compares both ways: it fails when one of the three fields lacks the warning, and
                // also when another control has it.
                QCOMPARE(carries, QStringList({"edRcon", "edPw", "edPvtpw"}).contains(name));
                warned += carries;
            }
        }
        // The loop sees only names that the pages list. The count proves that all three password
        // fields were among them.
        QCOMPARE(warned, 3);
    }

    // Screen readers hear what the three fields are for; sighted users see no hint, as before.
    void fieldsWithoutHintsAreDescribed_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("description");
        QTest::newRow("Website")
            << "edSite"
            << "The clan's or server's web address, shown in server browsers. (_Website)";
        QTest::newRow("Min Ping") << "edMinPing"
                                  << "Players whose ping is lower are refused. (sv_minPing)";
        QTest::newRow("Master Server")
            << "edMaster"
            << "The stock game ignores this: its master server is fixed. (sv_master1)";
    }
    void fieldsWithoutHintsAreDescribed() {
        QFETCH(QString, field);
        QFETCH(QString, description);
        QWidget* control = m_ui.reach<QWidget>(field);
        QCOMPARE(descriptionOf(control), description);
        // The description must not leak into what sighted users see, so the field's tooltip and
        // status tip are empty, and so is its label's tooltip below.
        QCOMPARE(control->toolTip(), QString());
        QCOMPARE(control->statusTip(), QString());
        QAccessibleInterface* label = labelOf(control);
        QVERIFY(label);
        QCOMPARE(qobject_cast<QLabel*>(label->object())->toolTip(), QString());
    }

    // Every field of every page is described as its page composes it, whatever part it has.
    void everyFieldsDescriptionIsComposedByItsPage() {
        int described = 0;
        for (const pages::PageDefinition* page : pages::pageDefinitions()) {
            for (const cfg::Setting& setting : page->table) {
                const auto* text = std::get_if<cfg::TextSetting>(&setting);
                if (!text)
                    continue;
                // The page is given the setting's name and table hint and returns the parts, which
                // are composed the same way as in the rows above. The widget must report exactly
                // that.
                const QString expected =
                    pages::composeDescription(page->descriptionOf(text->name, text->hint));
                // A text field for which its page has neither hint, spoken words nor warning fails
                // here, even if the widget agrees with the empty text.
                QVERIFY2(!expected.isEmpty(), qPrintable(text->name));
                QCOMPARE(descriptionOf(m_ui.reach<QWidget>(text->name)), expected);
                ++described;
            }
        }
        // Keeps the test from passing on tables in which few or no text settings were found.
        QVERIFY(described > 40);
    }

    // A setting shows its hint or has words for screen readers alone, never both.
    void spokenHintsStandOnlyWhereNoHintShows() {
        int spoken = 0;
        for (const pages::PageDefinition* page : pages::pageDefinitions()) {
            for (const pages::SpokenHint& hint : page->spokenHints) {
                ++spoken;
                // The setting is looked for in the table of the page that has the spoken hint,
                // since the two belong together by name.
                for (const cfg::Setting& setting : page->table) {
                    const auto* text = std::get_if<cfg::TextSetting>(&setting);
                    if (text && text->name == hint.setting)
                        QVERIFY2(text->hint.isEmpty(), qPrintable(hint.setting));
                }
            }
        }
        // Matches the three rows of fieldsWithoutHintsAreDescribed; a new spoken hint needs this
        // number raised and a row there.
        QCOMPARE(spoken, 3);
    }

private:
    WindowFixture m_ui;
};

QTEST_MAIN(TestSpokenTexts)
#include "tst_spoken_texts.moc"
