/*
 * Opens the main window and checks its settings pages against the definitions they are built from:
 * starting values, captions and hints, accessible names, focus order, layout and the text the
 * pages produce. Every test function, and every data row of one, gets a window of its own through
 * init() and cleanup(). By default a page has no controls until its tab is first shown, so tests
 * select the tab, or use the fixture's reach functions, before they look a control up. Tests on
 * the output click btnFinish and then read the editor. The checkControl overloads at the end
 * compare one setting with its widget.
 */
#include <app/startup.h>
#include <cfg/overloaded.h>
#include <pages/common/setting_form.h>
#include <pages/common/table_page.h>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <tests/window_fixture.h>

namespace {

// All that the weapons section leaves at the end of the text when its gate is unchecked: the
// header and a line holding a single space.
const QString kWeaponsHeaderOnly = QStringLiteral("//Allowed Weapons\n \n");

} // namespace

// Every settings page as the window builds it from the page's definition.
class TestSettingsPages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before init() opens the first window.
    void initTestCase() { app::initApplication(*qApp); }
    void init() { m_ui.open(); }
    void cleanup() { m_ui.close(); }

    void everyControlStartsAsItsTableSays_data() {
        QTest::addColumn<pages::PageBuilding>("building");
        QTest::newRow("all at once") << pages::PageBuilding::AllAtOnce;
        QTest::newRow("when first shown") << pages::PageBuilding::WhenFirstShown;
    }
    // Runs the same comparison for both ways of building, so a page made late must not differ from
    // one made at the start.
    void everyControlStartsAsItsTableSays() {
        QFETCH(pages::PageBuilding, building);
        // init() has already opened a window in the default way; it has to go before one is opened
        // as the data row asks.
        m_ui.close();
        if (building == pages::PageBuilding::AllAtOnce)
            m_ui.openWithEveryPageBuiltAtOnce();
        else
            m_ui.open();
        for (const pages::PageDefinition* page : pages::pageDefinitions()) {
            auto* sheet = m_ui.find<pages::TablePage>(page->info.sheetName);
            // With WhenFirstShown this is what makes the page's controls; without it the lookups
            // below would find nothing.
            m_ui.tabs()->setCurrentWidget(sheet);
            // The visit picks the checkControl overload for the kind of setting held. A new kind
            // in cfg::Setting needs an overload of its own.
            for (const cfg::Setting& setting : page->table)
                std::visit([&](const auto& s) { checkControl(sheet, s); }, setting);
            // Decorations are check boxes for show: they stay unchecked, cannot be operated and
            // are passed over by the Tab key.
            for (const pages::Decoration& decoration : page->decorations) {
                auto* box = m_ui.find<QCheckBox>(decoration.name);
                QCOMPARE(box->text(), decoration.caption);
                QVERIFY(!box->isChecked() && !box->isEnabled());
                QCOMPARE(box->focusPolicy(), Qt::NoFocus);
            }
            for (const pages::ActionBox& box : page->actions) {
                for (const pages::PageAction& action : box.buttons)
                    QCOMPARE(m_ui.find<QPushButton>(action.name)->text(), action.caption);
            }
            // Not every page has a gate, the check box that decides whether the page's rows are
            // written.
            if (page->gate) {
                QCOMPARE(m_ui.find<QCheckBox>(page->gate->name)->text(), page->gate->caption);
                QCOMPARE(m_ui.find<QCheckBox>(page->gate->name)->isChecked(), page->gate->initial);
            }
            // The strip title has no name to look up, so any label with the right text will do,
            // provided that the widget around it carries the strip's hint as its status tip.
            const QList<QLabel*> labels = sheet->findChildren<QLabel*>();
            const bool titled = std::any_of(labels.begin(), labels.end(), [&](QLabel* label) {
                return label->text() == page->info.stripTitle &&
                       label->parentWidget()->statusTip() == page->info.stripHint;
            });
            QVERIFY2(titled, qPrintable(page->info.sheetName));
        }
    }

    // As the program opens: a page's controls are made when it is first shown, and until then
    // it writes the rows of its initial values.
    void pagesMadeWhenFirstShownWriteTheirStartUpRowsBefore() {
        QList<pages::TablePage*> made;
        for (auto* page : m_ui.window()->findChildren<pages::TablePage*>()) {
            if (page->isBuilt())
                made.append(page);
        }
        // Only the page in front is built; edRotation stands on another page and so cannot exist
        // yet.
        QCOMPARE(made.size(), 1);
        QCOMPARE(made.first()->objectName(), "TabSheet1");
        QVERIFY(!m_ui.window()->findChild<QWidget*>("edRotation"));

        m_ui.find<QLineEdit>("edCodhost")->setText("Night Ops");
        m_ui.click("btnFinish");
        // Just one row differs from the start-up script. The pages not built so far must therefore
        // have written exactly their initial values.
        QCOMPARE(m_ui.editor()->toPlainText(),
                 startUpScript(cfg::SectionHeaders::On)
                     .replace("set sv_hostname \"CoD2Host\"", "set sv_hostname \"Night Ops\""));
        m_ui.click("btnRec");

        // Tab indexes count from 0 while the sheet names count from 1, so index 6 is TabSheet7.
        m_ui.tabs()->setCurrentIndex(6);
        auto* weapons = m_ui.find<pages::TablePage>("TabSheet7");
        QVERIFY(weapons->isBuilt());
        QVERIFY(m_ui.find<QWidget>("cbA1")->isVisible());
        // Unticks all the weapon boxes, to show that once the page is built its controls, not the
        // initial values, decide the rows.
        m_ui.click("RzButton20");
        m_ui.find<QCheckBox>("chkSlashes")->setChecked(false);
        m_ui.click("btnFinish");
        // With the section headers switched off, the last weapon's row is also the last line of
        // the text.
        QVERIFY(m_ui.editor()->toPlainText().endsWith("set scr_allow_smokegrenades \"0\"\n"));
        // Other pages write rows ending in "0" too, so the count is taken relative to the start-up
        // script. The 23 more are the weapon boxes, 6 + 4 + 5 + 5 + 3 by column, none of which
        // starts as "0".
        QCOMPARE(m_ui.editor()->toPlainText().count("\"0\"\n"),
                 startUpScript(cfg::SectionHeaders::Off).count("\"0\"\n") + 23);
    }

    void pagesMadeAllAtOnceHaveEveryControlAsSoonAsTheWindowExists() {
        // Since no page of this window is ever shown, every control found must have been made by
        // the constructor.
        const app::MainWindow window(pages::PageBuilding::AllAtOnce); // never shown
        for (const pages::PageDefinition* page : pages::pageDefinitions()) {
            for (const QString& name : page->controlNames())
                QVERIFY2(window.findChild<QWidget*>(name), qPrintable(name));
        }
    }

    void screenReadersHearOneNamePerControl() {
        for (const pages::PageDefinition* page : pages::pageDefinitions()) {
            // Filled anew for each page: a name may come back on another page, but not twice on
            // the same one. The value is the control's object name, for the failure message.
            QHash<QString, QString> owners;
            for (QWidget* widget : m_ui.reachPage(page->info.sheetName)->findChildren<QWidget*>()) {
                const bool control = qobject_cast<QAbstractButton*>(widget) ||
                                     qobject_cast<QLineEdit*>(widget) ||
                                     qobject_cast<QComboBox*>(widget);
                // Skips the inner parts of a compound control, such as the line edit inside an
                // editable combo box, since the control around them is the one that has to carry
                // the name.
                if (!control || qobject_cast<QLineEdit*>(widget->parentWidget()) ||
                    qobject_cast<QComboBox*>(widget->parentWidget()))
                    continue;
                QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget);
                QVERIFY(spoken);
                const QString name = spoken->text(QAccessible::Name);
                QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName()));
                QVERIFY2(!owners.contains(name), qPrintable(name + ": " + owners.value(name) +
                                                            " and " + widget->objectName()));
                owners.insert(name, widget->objectName());
                // The hint that shows, with what the page adds for screen readers alone.
                QCOMPARE(spoken->text(QAccessible::Description),
                         pages::composeDescription(
                             page->descriptionOf(widget->objectName(), widget->toolTip())));
            }
        }
        // The editor is on none of the settings pages, so the loop above does not reach it.
        QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(m_ui.editor());
        QCOMPARE(editor->text(QAccessible::Name), "Your CFG");
    }

    // A caption that repeats on a page is spoken with the title of its block, group or column in
    // front. "M1 Garand" occurs in two weapon columns and becomes "American: M1 Garand" and
    // "British: M1 Garand"; "Server Name" needs no such prefix and stays as it is.
    void spokenNamesSayWhereACaptionRepeats_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("block") << "edDmSL"
                               << "Deathmatch: Map Score Limit";
        QTest::newRow("block, second column") << "edSdRLi"
                                              << "Search and Destroy: Round Limit";
        QTest::newRow("group") << "rbVoteY"
                               << "Allow Voting: Yes";
        QTest::newRow("weapon column") << "cbA2"
                                       << "American: M1 Garand";
        QTest::newRow("disabled box") << "RzCheckBox1"
                                      << "British: M1 Garand";
        QTest::newRow("button box") << "RzButton6"
                                    << "Maps: mp_breakout";
        QTest::newRow("plain field") << "edCodhost"
                                     << "Server Name";
        QTest::newRow("gate") << "edAddW"
                              << "Add these lines to the cfg";
    }
    void spokenNamesSayWhereACaptionRepeats() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        // No tab is selected in this test, hence reach() rather than find(): the control's page
        // may not be built yet.
        QWidget* widget = m_ui.reach<QWidget>(control);
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
    }

    // Block titles are plain labels found by their text; their look is chosen through a dynamic
    // property.
    void blockTitlesCarryTheirHints() {
        const QList<QLabel*> labels = m_ui.reachPage("TabSheet7")->findChildren<QLabel*>();
        const auto title = std::find_if(labels.begin(), labels.end(), [](QLabel* label) {
            return label->text() == "» British Weapons";
        });
        QVERIFY(title != labels.end());
        QCOMPARE((*title)->toolTip(), "Weapons in British team.");
        QCOMPARE((*title)->property("look").toString(), "blockTitle");
    }

    // Each row gives the tab, the buttons to click beforehand and the expected stops of the Tab
    // key. A group of radio buttons is one stop, at its checked button, so the row with
    // "rbCheatsY" clicked expects that very button in the order.
    void focusRunsInThePagesOrder_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("clicked");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Server Info, left column then right")
            << 0 << QStringList{}
            << QStringList{"edCodhost",   "edAdmin",  "edMail",  "edIRC",  "edSite", "edLocation",
                           "edTeamspeak", "edAdmin2", "edMail2", "edIRC2", "edSite2"};
        QTest::newRow("Server Options, selected buttons")
            << 1 << QStringList{"rbCheatsY", "RzRadioButton5"}
            << QStringList{"rbPureY",        "edRcon",      "edPw",      "edPvtpw",  "edReserved",
                           "edPlayers",      "rbClientdlY", "rbCheatsY", "rbFloodY", "edLog",
                           "RzRadioButton5", "edBanip",     "edBandur",  "edFps",    "rbAnonymN",
                           "rbVoiceY",       "edVoice",     "edChatdur"};
        QTest::newRow("Network Options")
            << 2 << QStringList{}
            << QStringList{"edIP",      "edPort",   "edRate",      "edMaxPing",
                           "edMinPing", "edMaster", "edReconnect", "RzRadioButton13"};
        QTest::newRow("Game Options, left column then right")
            << 3 << QStringList{"rbHq", "rbFFShare"}
            << QStringList{"rbHq",      "rbVoteY",    "rbIconsY",    "rbForceY",  "rbChatN",
                           "rbFFShare", "rbKillcamY", "rbSpectateN", "rbSenemyN", "edMaxDiffTeams"};
        QTest::newRow("Gametypes, in the rows' order")
            << 4 << QStringList{}
            << QStringList{"edDmSL",    "edDmTL",  "edTdmSL", "edTdmTL", "edHqSL",
                           "edHqTL",    "edCtfSL", "edCtfTL", "edSdSL",  "edSdTL",
                           "edSdGrace", "edSdRL",  "edSdRLi", "edSdBt"};
        // Builds the stops as edRotation followed by RzButton1 to RzButton18.
        QStringList rotation = {"edRotation"};
        for (int i = 1; i <= 18; ++i)
            rotation << QStringLiteral("RzButton%1").arg(i);
        QTest::newRow("Map Rotation, the field then the buttons") << 5 << QStringList{} << rotation;
        // The disabled boxes RzCheckBox1 and RzCheckBox10 are missing from this order on purpose,
        // as they take no focus.
        QTest::newRow("Weapons, the boxes, the buttons, the gate")
            << 6 << QStringList{}
            << QStringList{"cbA1", "cbA2", "cbA3",       "cbA4",       "cbA5",  "cbA6", "cbB1",
                           "cbB2", "cbB3", "cbB4",       "cbG1",       "cbG2",  "cbG3", "cbG4",
                           "cbG5", "cbR1", "cbR2",       "cbR3",       "cbR4",  "cbR5", "cbO1",
                           "cbO2", "cbO3", "RzButton19", "RzButton20", "edAddW"};
    }
    void focusRunsInThePagesOrder() {
        QFETCH(int, tab);
        QFETCH(QStringList, clicked);
        QFETCH(QStringList, order);
        m_ui.tabs()->setCurrentIndex(tab);
        for (const QString& name : clicked)
            QTest::mouseClick(m_ui.find<QAbstractButton>(name), Qt::LeftButton);
        // Only the starting point is set by hand; every later stop has to be reached by pressing
        // Tab once.
        m_ui.find<QWidget>(order.first())->setFocus();
        for (const QString& name : order.mid(1)) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            // In a compound control the focus may sit on a direct child, so the parent's name is
            // accepted as well.
            const bool inside =
                focused->objectName() == name || focused->parentWidget()->objectName() == name;
            QVERIFY2(inside, qPrintable(name + " expected, got " + focused->objectName()));
        }
    }

    // Down moves both the check mark and the focus to the next button of the group. Tab then
    // leaves the group altogether and lands on rbVoteY, not on a third gametype button.
    void arrowKeysMoveWithinAGroup() {
        m_ui.tabs()->setCurrentIndex(3);
        auto* dm = m_ui.find<QRadioButton>("rbDm");
        dm->setFocus();
        QTest::keyClick(dm, Qt::Key_Down);
        QVERIFY(m_ui.find<QRadioButton>("rbTdm")->isChecked());
        QVERIFY(m_ui.find<QRadioButton>("rbTdm")->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), "rbVoteY");
    }

    // A list is a field with a drop-down button, and stands exactly as high.
    void listsStandAsHighAsFields_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("field");
        QTest::newRow("Location") << 0 << "edLocation"
                                  << "edCodhost";
        QTest::newRow("Voice Quality") << 1 << "edVoice"
                                       << "edLog";
    }
    void listsStandAsHighAsFields() {
        QFETCH(int, tab);
        QFETCH(QString, list);
        QFETCH(QString, field);
        m_ui.tabs()->setCurrentIndex(tab);
        QCOMPARE(m_ui.find<QComboBox>(list)->height(), m_ui.find<QLineEdit>(field)->height());
    }

    void gametypeFieldsLineUp() {
        m_ui.tabs()->setCurrentIndex(4);
        const QStringList names = {"edDmSL",    "edDmTL",  "edTdmSL", "edTdmTL", "edHqSL",
                                   "edHqTL",    "edCtfSL", "edCtfTL", "edSdSL",  "edSdTL",
                                   "edSdGrace", "edSdRL",  "edSdRLi", "edSdBt"};
        QWidget* page = m_ui.find<QWidget>("TabSheet5");
        // Gives a field's rectangle in page coordinates. Its own position is relative to its
        // parent, so fields in different containers could not be compared by it.
        const auto at = [&](const QString& name) {
            QWidget* field = m_ui.find<QWidget>(name);
            return QRect(field->mapTo(page, QPoint(0, 0)), field->size());
        };
        for (const QString& name : names)
            QCOMPARE(at(name).width(), at(names.first()).width());
        // The fields of each pair stand one above the other, 24 pixels from top to top. Only the
        // first pair spells out its type; the compiler takes the type of the whole list from it.
        for (const auto& [upper, lower] : {std::pair{"edDmSL", "edDmTL"},
                                           {"edSdTL", "edSdGrace"},
                                           {"edSdRL", "edSdRLi"},
                                           {"edSdRLi", "edSdBt"}})
            QCOMPARE(at(lower).top() - at(upper).top(), 24);
        // Blocks stacked in one column share a left edge: Hq and Sd line up under Dm, and Ctf
        // under Tdm.
        for (const char* name : {"edHqSL", "edSdSL"})
            QCOMPARE(at(name).left(), at("edDmSL").left());
        QCOMPARE(at("edCtfSL").left(), at("edTdmSL").left());
        // The Sd block has a second column: edSdRL starts beyond the right edge of edSdSL but on
        // the same line.
        QVERIFY(at("edSdRL").left() > at("edSdSL").right());
        QCOMPARE(at("edSdRL").top(), at("edSdSL").top());
    }

    void weaponBoxesStandInCommonRows() {
        m_ui.tabs()->setCurrentIndex(6);
        QWidget* page = m_ui.find<QWidget>("TabSheet7");
        const auto top = [&](const char* name) {
            return m_ui.find<QWidget>(name)->mapTo(page, QPoint(0, 0)).y();
        };
        // The first boxes of all five columns stand on one line, the line of cbA1.
        for (const char* name : {"cbB1", "cbG1", "cbR1", "cbO1"})
            QCOMPARE(top(name), top("cbA1"));
        // The two disabled boxes take up the second and third rows. That is why cbB2 stands level
        // with cbA4 rather than cbA2, and cbB4 level with cbA6.
        QCOMPARE(top("RzCheckBox1"), top("cbA2"));
        QCOMPARE(top("RzCheckBox10"), top("cbA3"));
        QCOMPARE(top("cbB2"), top("cbA4"));
        QCOMPARE(top("cbB4"), top("cbA6"));
        QVERIFY(top("RzButton19") > top("cbA6"));
        QVERIFY(top("edAddW") > top("RzButton19"));
    }

    // A button adds its text at the end of the field, set off by a space where the typed text has
    // none: "map mp_custom" becomes "map mp_custom gametype dm ". The added text ends in a space
    // itself, so the next one follows without a second.
    void rotationButtonsAppendToWhatIsTyped() {
        m_ui.tabs()->setCurrentIndex(5);
        auto* rotation = m_ui.find<QLineEdit>("edRotation");
        m_ui.type("edRotation", "map mp_custom");
        m_ui.click("RzButton1");
        m_ui.click("RzButton6");
        QCOMPARE(rotation->text(), "map mp_custom gametype dm map mp_breakout ");
        // Each button press is one undo step: only the map goes, while the gametype and the typed
        // text stay.
        rotation->undo();
        QCOMPARE(rotation->text(), "map mp_custom gametype dm ");

        m_ui.find<QCheckBox>("chkSlashes")->setChecked(false);
        m_ui.click("btnFinish");
        // The space at the end of the field is written to the text as well, just before the
        // closing quote.
        QVERIFY(m_ui.editor()->toPlainText().contains(
            "\nset sv_mapRotation \"map mp_custom gametype dm \"\n"));
        m_ui.click("btnRec");
        // Going to the text and back leaves the field as it was, and the next button appends to it
        // as before.
        QCOMPARE(rotation->text(), "map mp_custom gametype dm ");
        m_ui.click("RzButton18");
        QCOMPARE(rotation->text(), "map mp_custom gametype dm map mp_toujane ");
    }

    void selectAllAndNoneTouchOnlyTheWeaponBoxes() {
        m_ui.tabs()->setCurrentIndex(6);
        auto* gate = m_ui.find<QCheckBox>("edAddW");
        // The gate starts checked, so one click unchecks it. It is unchecked before the two
        // buttons are tried, so that "select all" would be caught if it ticked the gate too.
        gate->click();
        QVERIFY(!gate->isChecked());
        m_ui.click("RzButton20");
        for (const QString& name : weaponBoxes())
            QVERIFY2(!m_ui.find<QCheckBox>(name)->isChecked(), qPrintable(name));
        m_ui.click("RzButton19");
        for (const QString& name : weaponBoxes())
            QVERIFY2(m_ui.find<QCheckBox>(name)->isChecked(), qPrintable(name));
        QVERIFY(!gate->isChecked());
        // Clicks on the disabled boxes must change nothing, even right after everything else was
        // ticked.
        for (const char* name : {"RzCheckBox1", "RzCheckBox10"}) {
            QTest::mouseClick(m_ui.find<QCheckBox>(name), Qt::LeftButton);
            QVERIFY(!m_ui.find<QCheckBox>(name)->isChecked());
        }
        // All the weapon boxes are ticked here, yet none writes a row, because the gate is
        // unchecked; only the header remains.
        m_ui.click("btnFinish");
        QVERIFY2(m_ui.editor()->toPlainText().endsWith(kWeaponsHeaderOnly),
                 qPrintable(m_ui.editor()->toPlainText()));
    }

    // A ticked weapon is written as "1" and an unticked one as "0", so both kinds of row appear
    // once the gate is checked.
    void uncheckedWeaponIsWrittenAsZero() {
        m_ui.tabs()->setCurrentIndex(6);
        m_ui.click("RzButton20");
        m_ui.click("cbA2");
        m_ui.click("btnFinish");
        const QString text = m_ui.editor()->toPlainText();
        QVERIFY(text.contains("\nset scr_allow_m1garand \"1\"\nset scr_allow_thompson \"0\"\n"));
        // The disabled British box has the same caption, M1 Garand, but must not add a second row
        // for the weapon.
        QCOMPARE(text.count("scr_allow_m1garand"), 1);
        // 23 boxes were unticked and cbA2 was ticked again, which leaves 22 rows with "0". The
        // pattern stops before the line end, so the next row's leading line break is still there
        // to match.
        QCOMPARE(text.count(QRegularExpression(R"(\nset scr_allow_\w+ "0")")), 22);
    }

private:
    // Reads the names from the table of the seventh page. std::get throws if an entry is not a
    // CheckSetting, so that table must hold nothing else; the gate and the decorations are kept
    // outside it and do not appear here.
    QStringList weaponBoxes() const {
        QStringList names;
        for (const cfg::Setting& setting : pages::pageDefinitions().at(6)->table)
            names.append(std::get<cfg::CheckSetting>(setting).name);
        return names;
    }

    // The hint has to be on the label both as tool tip and as status tip, and the buddy must be
    // the control the caption belongs to. A check that fails returns from this helper alone: the
    // test counts as failed, but its caller carries on.
    void checkCaption(pages::TablePage* sheet, const QString& name, const QString& caption,
                      const QString& hint, QWidget* buddy) {
        QLabel* label = sheet->form()->labelOf(name);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->toolTip(), hint);
        QCOMPARE(label->statusTip(), hint);
        QCOMPARE(label->buddy(), buddy);
    }

    void checkControl(pages::TablePage* sheet, const cfg::TextSetting& setting) {
        QWidget* control = m_ui.find<QWidget>(setting.name);
        checkCaption(sheet, setting.name, setting.caption, setting.hint, control);
        QCOMPARE(control->toolTip(), setting.hint);
        // A text setting is shown either as a line edit or as a combo box. The widget's type
        // decides which check applies, and only a line edit can mask its text.
        if (auto* field = qobject_cast<QLineEdit*>(control)) {
            QCOMPARE(field->text(), setting.initial);
            QCOMPARE(field->echoMode(), setting.masked ? QLineEdit::Password : QLineEdit::Normal);
        } else {
            QCOMPARE(m_ui.find<QComboBox>(setting.name)->currentText(), setting.initial);
        }
    }

    void checkControl(pages::TablePage* sheet, const cfg::ChoiceGroup& group) {
        // The caption belongs to the group as a whole, so its buddy is the group's widget and not
        // one of the buttons.
        checkCaption(sheet, group.name, group.caption, group.hint, m_ui.find<QWidget>(group.name));
        for (const cfg::ChoiceButton& choice : group.buttons) {
            auto* button = m_ui.find<QRadioButton>(choice.name);
            QCOMPARE(button->text(), choice.caption);
            // Exactly the button named as the initial one may be checked; the others are checked
            // for being off.
            QCOMPARE(button->isChecked(), choice.name == group.initial);
            QCOMPARE(button->toolTip(), group.hintOf(choice));
            // Compares two truths: a button has the "doNotAdd" look if, and only if, its choice
            // carries no value.
            QCOMPARE(button->property("look").toString() == "doNotAdd", !choice.value);
        }
    }

    // A check box shows its caption itself, so there is no label to check. The sheet stays unnamed
    // and is taken only so that the visit can call every overload alike.
    void checkControl(pages::TablePage*, const cfg::CheckSetting& setting) {
        auto* box = m_ui.find<QCheckBox>(setting.name);
        QCOMPARE(box->text(), setting.caption);
        QCOMPARE(box->isChecked(), setting.initial);
        // Being enabled is what sets a real setting apart from a decoration, which is a check box
        // too.
        QVERIFY(box->isEnabled());
    }

    WindowFixture m_ui;
};

// Creates the QApplication that the widgets and the qApp in initTestCase() need.
QTEST_MAIN(TestSettingsPages)
#include "tst_settings_pages.moc"
