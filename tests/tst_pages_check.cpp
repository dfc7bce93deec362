#include <app/editor/marks/mark_highlighter.h>
#include <app/settings_check/rotation_budget_line.h>
#include <app/settings_check/settings_check.h>
#include <app/startup.h>
#include <app/workflow/recreate_question.h>
#include <app/workflow/save_question.h>
#include <pages/common/colours.h>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>
#include <tests/accessibility_catcher.h>
#include <tests/screen_reader_listening.h>
#include <tests/window_fixture.h>

using namespace catcher;

namespace {

// A page's section as it starts, but for one text setting.
class EditedSection : public cfg::CfgSection {
public:
    EditedSection(const pages::PageDefinition& page, const QString& control, const QString& text)
        : m_page(page)
        , m_control(control)
        , m_text(text) {}
    QString sectionTitle() const override { return m_page.info.title(); }
    void writeSection(cfg::CfgText& out) const override {
        cfg::MemorySettingValues values = m_page.initialValues();
        if (m_page.controlNames().contains(m_control))
            values.setText(m_control, m_text);
        m_page.writeSection(values, out);
    }

private:
    const pages::PageDefinition& m_page;
    QString m_control;
    QString m_text;
};

} // namespace

// The settings pages checked as the user types, in the window as the program builds it: each
// control shows the findings of its own row, its tab shows that the page holds some, and
// nothing the check finds changes what "Create!" writes.
class TestPagesCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { listening::listenBeforeTheProgram(catchEvent); }
    void cleanupTestCase() { listening::stopListening(); }
    void init() {
        m_ui.openActive();
        g_told.clear();
    }
    void cleanup() {
        m_ui.close();
        g_told.clear();
    }

    // A value typed into a field of each page, as the user types it, and what its control then
    // shows; the script that "Create!" writes is the same with the check as without it.
    void aControlShowsTheFindingOfItsRow_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code"); // none when empty
        const auto row = [](const char* name, const QString& control, const QString& typed,
                            const QString& code) {
            QTest::newRow(name) << control << typed << code;
        };
        // clang-format off
        row("Server Info: a host name past what the game logs", "edCodhost", QString(1000, u'h'), "set-too-long-to-log");
        row("Server Info: a quote in a value", "edAdmin", "the \"boss\"", "quote-splits-word");
        row("Server Info: control characters", "edLocation", "Ber\tlin\x01", "");
        row("Server Info: a plain value", "edLocation", "Berlin", "");
        row("Server Options: a decimal where a whole number goes", "edPlayers", "2.5", "number-read-as");
        row("Server Options: a semicolon in quotes stays in the value", "edPw", "a;b", "");
        row("Network Options: Server IP, taken from the command line only", "edIP", "10.0.0.2", "write-protected");
        row("Network Options: Server Port, taken from the command line only", "edPort", "28961", "write-protected");
        row("Network Options: a comment sign in quotes is text", "edMaster", "master.example.com // old", "");
        row("Game Options: a word where the script reads a number", "edMaxDiffTeams", "abc", "script-reads-as");
        row("Gametypes: a decimal score limit", "edDmSL", "2.5", "script-reads-as");
        row("Gametypes: a word for a time limit", "edTdmTL", "abc", "script-reads-as");
        row("Gametypes: an empty field writes nothing", "edHqSL", "", "");
        row("Map Rotation: a word the rotation skips", "edRotation", "gametype dm map mp_toujane mp_decoy", "rotation-word-skipped");
        row("Map Rotation: a semicolon in quotes stays in the rotation", "edRotation", "map mp_toujane; quit", "rotation-word-may-split");
        row("Map Rotation: the longest field", "edRotation", QString(32767, u'm'), "line-cut");
        // clang-format on
    }
    void aControlShowsTheFindingOfItsRow() {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, code);
        setText(control, typed);
        check()->checkNow();

        QWidget* widget = m_ui.find<QWidget>(control);
        const QStringList codes = codesOn(control);
        if (code.isEmpty()) {
            QVERIFY2(codes.isEmpty(), qPrintable(codes.join(u' ')));
            QVERIFY(!widget->toolTip().contains(u'['));
        } else {
            QVERIFY2(codes.contains(code), qPrintable(codes.join(u' ')));
            QVERIFY(widget->toolTip().contains(QStringLiteral("[%1]").arg(code)));
            QVERIFY(widget->accessibleDescription().contains(QStringLiteral("[%1]").arg(code)));
            QVERIFY(showsASign(widget));
        }
        QCOMPARE(textOf(control), typed);
        QCOMPARE(createdScript(), scriptWith(control, typed));
    }

    // The server-info string is read as a whole: a finding about it stands on the page's strip,
    // since no one control made it too long.
    void theWholeScriptsFindingsStandOnTheStrip() {
        for (const char* field : {"edAdmin", "edAdmin2", "edMail", "edMail2", "edIRC", "edIRC2",
                                  "edSite", "edSite2", "edTeamspeak", "edLocation"})
            setText(field, QString(120, u'x'));
        check()->checkNow();
        const app::PageCheck& found = check()->lastCheck();
        QVERIFY(!found.pages.value(0).isEmpty());
        QWidget* strip = m_ui.find<QWidget>("TabSheet1")->findChild<QLabel*>("findingSign");
        QVERIFY(strip);
    }

    // The Server IP's sentence says how the game takes it, on the server's command line.
    void serverPortSaysWhereItGoes() {
        setText("edPort", "28961");
        check()->checkNow();
        QVERIFY2(m_ui.find<QWidget>("edPort")->toolTip().contains("+set net_port 28961"),
                 qPrintable(m_ui.find<QWidget>("edPort")->toolTip()));
    }

    // The finding comes first, then the hint the control always had; clearing the value leaves
    // the hint alone again.
    void theFindingComesBeforeTheHint() {
        auto* field = m_ui.reach<QLineEdit>("edDmSL");
        const QString toolTip = field->toolTip();
        const QString description = field->accessibleDescription();
        const QString statusTip = field->statusTip();
        field->setFocus();
        setText("edDmSL", "2.5");
        check()->checkNow();
        QVERIFY(field->toolTip().startsWith(QStringLiteral("The game")));
        // The bar shows the focused field's finding as soon as it is marked.
        QVERIFY(
            m_ui.window()->statusBar()->currentMessage().startsWith(QStringLiteral("The game")));
        QVERIFY(field->toolTip().endsWith(toolTip));
        QVERIFY(field->statusTip().endsWith(statusTip));
        QVERIFY(field->accessibleDescription().endsWith(description));
        QVERIFY(field->accessibleDescription().indexOf(u'[') <
                field->accessibleDescription().indexOf(description));
        setText("edDmSL", "25");
        check()->checkNow();
        QCOMPARE(field->toolTip(), toolTip);
        QCOMPARE(field->accessibleDescription(), description);
        QCOMPARE(field->statusTip(), statusTip);
    }

    // A masked field's finding never says what it holds; it comes before the field's hint and
    // the page's warning about passwords.
    void aPasswordsFindingQuotesNoValue() {
        QWidget* field = m_ui.reach<QWidget>("edRcon");
        const QString description = field->accessibleDescription();
        QVERIFY(description.endsWith(QStringLiteral("PASSWORD FIELDS ARE NOT PROTECTED!!")));
        setText("edRcon", "my \"hunter2\" pass");
        check()->checkNow();
        QVERIFY(!codesOn("edRcon").isEmpty());
        QVERIFY(field->accessibleDescription().startsWith(QStringLiteral("The game")));
        QVERIFY(field->accessibleDescription().endsWith(u' ' + description));
        for (const QString& said :
             {field->toolTip(), field->accessibleDescription(), field->statusTip()})
            QVERIFY2(!said.contains("hunter2") && !said.contains("my"), qPrintable(said));
    }

    // The page's tab shows a sign while any of its controls holds a finding; its caption stays.
    void theTabShowsThePageHoldsFindings() {
        const int tab = m_ui.tabs()->indexOf(m_ui.find<QWidget>("TabSheet5"));
        const QString caption = m_ui.tabs()->tabText(tab);
        QVERIFY(m_ui.tabs()->tabIcon(tab).isNull());
        setText("edDmSL", "2.5");
        check()->checkNow();
        QVERIFY(!m_ui.tabs()->tabIcon(tab).isNull());
        QCOMPARE(m_ui.tabs()->tabText(tab), caption);
        QVERIFY(tabShowsColour(tab));
        setText("edDmSL", "25");
        check()->checkNow();
        QVERIFY(m_ui.tabs()->tabIcon(tab).isNull());
        QVERIFY(!tabShowsColour(tab));
    }

    // The captions are black and grey on white: within the focus ring, only a sign brings colour
    // into a tab.
    bool tabShowsColour(int tab) {
        QTabBar* bar = m_ui.tabs()->tabBar();
        QCoreApplication::processEvents();
        const QImage shown = bar->grab(bar->tabRect(tab).adjusted(4, 4, -4, -4)).toImage();
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixelColor(x, y).hsvSaturation() > 100)
                    return true;
            }
        }
        return false;
    }

    // The check waits for a pause in the typing, and reads nothing before a setting changes.
    void theCheckWaitsForAPause() {
        QSignalSpy checked(check(), &app::SettingsCheck::checked);
        QTest::qWait(app::SettingsCheck::kPauseMilliseconds * 2);
        QCOMPARE(checked.count(), 0);
        m_ui.type("edDmSL", "1.5");
        QCOMPARE(checked.count(), 0);
        QVERIFY(checked.wait());
        QCOMPARE(checked.count(), 1);
        QVERIFY(codesOn("edDmSL").contains("script-reads-as"));
    }

    // The rotation's budget under its field: quiet with room, amber near the limit, red past it.
    void theRotationsBudget_data() {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("tooLong");
        QTest::newRow("612") << 612 << int(app::RotationBudgetLine::Level::Room) << false;
        QTest::newRow("899") << 899 << int(app::RotationBudgetLine::Level::Room) << false;
        QTest::newRow("900") << 900 << int(app::RotationBudgetLine::Level::Near) << false;
        QTest::newRow("984") << 984 << int(app::RotationBudgetLine::Level::Near) << false;
        QTest::newRow("985") << 985 << int(app::RotationBudgetLine::Level::Near) << false;
        QTest::newRow("986") << 986 << int(app::RotationBudgetLine::Level::Over) << true;
    }
    void theRotationsBudget() {
        QFETCH(int, bytes);
        QFETCH(int, level);
        QFETCH(bool, tooLong);
        const QString rotation = rotationOf(bytes);
        QCOMPARE(rotation.size(), bytes);
        setText("edRotation", rotation);
        check()->checkNow();
        auto* line = m_ui.find<QLabel>("rotationBudget");
        QVERIFY(line->text().startsWith(QStringLiteral("%L1 of 985 bytes").arg(bytes)));
        app::RotationBudgetLine::Level shown{};
        app::RotationBudgetLine::said(rotation, cfg::GameVersion::V1_3, &shown);
        QCOMPARE(int(shown), level);
        QCOMPARE(codesOn("edRotation").contains("rotation-too-long"), tooLong);
        const QColor colour = line->palette().color(QPalette::WindowText);
        QCOMPARE(colour == pages::colours::kBudgetOver, tooLong);
    }

    // The line stands just under the field, whole, at any size of the window.
    void theBudgetStandsInSightUnderTheField() {
        auto* field = m_ui.reach<QLineEdit>("edRotation");
        auto* line = m_ui.find<QLabel>("rotationBudget");
        for (const QSize size : {m_ui.window()->minimumSize(), QSize(1200, 900)}) {
            m_ui.window()->resize(size);
            QCoreApplication::processEvents();
            QVERIFY(line->isVisible());
            const QRect fieldOnPage(field->mapTo(line->parentWidget(), QPoint(0, 0)),
                                    field->size());
            QCOMPARE(line->x(), fieldOnPage.x());
            QVERIFY(line->y() > fieldOnPage.bottom());
            QVERIFY(line->y() < fieldOnPage.bottom() + 8);
            QCOMPARE(line->visibleRegion().boundingRect(), line->rect());
        }
    }

    // The budget names the maps that the version's stock game lacks, each once, and says what an
    // empty rotation asks of the command line.
    void theBudgetNamesWhatTheServerNeeds_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("rotation");
        QTest::addColumn<QString>("said");
        const QString lacks =
            QStringLiteral("%1: not a stock map in %2; the server needs its files");
        QTest::newRow("stock maps of 1.3") << "menuGame13"
                                           << "gametype dm map mp_toujane map mp_harbor"
                                           << "40 of 985 bytes";
        QTest::newRow("a map of 1.2 under 1.0, and one of no version")
            << "menuGame10"
            << "map mp_harbor map mp_custom map MP_HARBOR map mp_custom"
            << "55 of 985 bytes · " + lacks.arg("mp_harbor", "1.0") + " · " +
                   lacks.arg("mp_custom", "1.0");
        QTest::newRow("empty") << "menuGame13"
                               << ""
                               << "0 of 985 bytes · no rotation: the server needs +map on its "
                                  "command line to load a map";
        QTest::newRow("blank") << "menuGame13"
                               << "   "
                               << "3 of 985 bytes · no rotation: the server needs +map on its "
                                  "command line to load a map";
    }
    void theBudgetNamesWhatTheServerNeeds() {
        QFETCH(QString, game);
        QFETCH(QString, rotation);
        QFETCH(QString, said);
        m_ui.action(game)->trigger();
        setText("edRotation", rotation);
        QCOMPARE(m_ui.find<QLabel>("rotationBudget")->text(), said);
    }

    // F8 and Shift+F8 go from control to control with findings, across pages, and say each.
    void f8GoesAcrossPages() {
        setText("edPlayers", "2.5");
        setText("edDmSL", "abc");
        m_ui.reachPage("TabSheet1");
        m_ui.find<QWidget>("edCodhost")->setFocus();
        g_told.clear();
        m_ui.action("menuNextFinding")->trigger();
        QCOMPARE(QApplication::focusWidget(), m_ui.find<QWidget>("edPlayers"));
        QCOMPARE(m_ui.tabs()->currentWidget(), m_ui.find<QWidget>("TabSheet2"));
        QTRY_VERIFY(spoken().startsWith(QStringLiteral("Max Players, warning: The game")));
        m_ui.action("menuNextFinding")->trigger();
        QCOMPARE(QApplication::focusWidget(), m_ui.find<QWidget>("edDmSL"));
        m_ui.action("menuNextFinding")->trigger();
        QCOMPARE(QApplication::focusWidget(), m_ui.find<QWidget>("edPlayers"));
        m_ui.action("menuPreviousFinding")->trigger();
        QCOMPARE(QApplication::focusWidget(), m_ui.find<QWidget>("edDmSL"));
        QCOMPARE(m_ui.tabs()->currentWidget(), m_ui.find<QWidget>("TabSheet5"));
    }

    void f8WithNothingToFindSaysSo() {
        g_told.clear();
        m_ui.action("menuNextFinding")->trigger();
        QTRY_COMPARE(spoken(), "No findings: the game reads every setting as it shows.");
    }

    // "Ignore CODE" silences the code on every page and in the Editor; "Create!" writes it first
    // in the script so that the saved file agrees; nothing else of the script changes.
    void ignoringACodeFromAPage() {
        setText("edPlayers", "2.5");
        setText("edReserved", "1.5");
        check()->checkNow();
        const QString before = createdScript();
        m_ui.window()->findChild<QPushButton*>("btnRec")->click();

        QLineEdit* field = m_ui.reach<QLineEdit>("edPlayers");
        QString offered;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            if (QAction* ignore = menu->findChild<QAction*>("ignore:number-read-as")) {
                offered = ignore->text();
                ignore->trigger();
            }
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Keyboard, field->rect().center(),
                                field->mapToGlobal(field->rect().center()));
        QApplication::sendEvent(field, &event);
        QCOMPARE(offered, "Ignore number-read-as");

        QVERIFY(codesOn("edPlayers").isEmpty());
        QVERIFY(codesOn("edReserved").isEmpty());
        const QString after = createdScript();
        QCOMPARE(after, "// tolvane: ignore-file number-read-as\n" + before);
        app::MarkHighlighter* marks = m_ui.find<app::EditorPage>("TabSheet8")->marks();
        QCOMPARE(marks->markedLines(), 0);

        // "Create!" writes the comment again: "Recreate!" has nothing to ask about it.
        app::RecreateQuestion& question = m_ui.window()->recreateQuestion();
        question.setNextAnswer(app::RecreateQuestion::Answer::Cancel);
        m_ui.click("btnRec");
        QVERIFY(question.answerWaiting());
        question.forgetNextAnswer();
        QCOMPARE(m_ui.visibleTabs().size(), 7);

        // The Editor reads the text alone, as the game and the command line do: without the
        // comment, the findings are marked again.
        createdScript();
        QTextCursor firstLine(m_ui.editor()->document());
        firstLine.select(QTextCursor::LineUnderCursor);
        firstLine.removeSelectedText();
        QCOMPARE(marks->markedLines(), 2);

        // "Recreate!" takes the text as it stands: without the comment, nothing is ignored.
        m_ui.window()->saveQuestion().setNextAnswer(app::SaveQuestion::Answer::Discard);
        m_ui.click("btnRec");
        QVERIFY(!question.answerWaiting());
        check()->checkNow();
        QVERIFY(codesOn("edPlayers").contains("number-read-as"));
        QCOMPARE(createdScript(), before);
    }

    // A file that silences a code in the whole of it keeps it silenced on the pages, and in what
    // "Create!" writes after "Recreate!".
    void aFileThatIgnoresACodeKeepsItIgnored() {
        setText("edPlayers", "2.5");
        const QString script = "// tolvane: ignore-file number-read-as\n" + createdScript();
        QTemporaryDir folder;
        QFile file(folder.filePath("ignoring.cfg"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(script.toLatin1()) > 0);
        file.close();
        m_ui.click("btnRec");
        m_ui.window()->saveQuestion().setNextAnswer(app::SaveQuestion::Answer::Discard);
        QVERIFY(m_ui.window()->openFile(file.fileName()));
        m_ui.click("btnRec");
        check()->checkNow();
        QVERIFY(codesOn("edPlayers").isEmpty());
        QCOMPARE(createdScript(), script);
    }

    // The check never changes a value: what "Create!" writes after a check is what the
    // generator writes from the same values.
    void createWritesWhatTheGeneratorWrites() {
        m_ui.reachPage("TabSheet2");
        check()->checkNow();
        const QString untouched = createdScript();
        QCOMPARE(untouched, startUpScript(cfg::SectionHeaders::On));
    }

private:
    app::SettingsCheck* check() const { return m_ui.window()->findChild<app::SettingsCheck*>(); }

    void setText(const QString& control, const QString& text) {
        QWidget* widget = m_ui.reach<QWidget>(control);
        if (auto* field = qobject_cast<QLineEdit*>(widget))
            field->setText(text);
        else
            qobject_cast<QComboBox*>(widget)->setEditText(text);
    }
    QString textOf(const QString& control) const {
        QWidget* widget = m_ui.find<QWidget>(control);
        if (auto* field = qobject_cast<QLineEdit*>(widget))
            return field->text();
        return qobject_cast<QComboBox*>(widget)->currentText();
    }

    QStringList codesOn(const QString& control) const {
        QStringList codes;
        for (const app::ControlFindings& found : check()->lastCheck().controls) {
            if (found.control != control)
                continue;
            for (const cfg::Finding& finding : found.findings)
                codes.append(finding.code());
        }
        return codes;
    }

    // A sign inside the field, or beside the caption of a group.
    static bool showsASign(QWidget* control) {
        auto* field = qobject_cast<QLineEdit*>(control);
        if (auto* list = qobject_cast<QComboBox*>(control))
            field = list->lineEdit();
        if (field)
            return !field->actions().isEmpty();
        return !control->parentWidget()->findChildren<QLabel*>("findingSign").isEmpty();
    }

    // What the generator writes from the pages as they start, with one text setting changed.
    static QString scriptWith(const QString& control, const QString& text) {
        std::vector<EditedSection> sections;
        for (const pages::PageDefinition* page : pages::pageDefinitions())
            sections.emplace_back(*page, control, text);
        QList<const cfg::CfgSection*> order;
        for (const EditedSection& section : std::as_const(sections))
            order.append(&section);
        return cfg::CfgGenerator(order).generate(cfg::SectionHeaders::On).joined(u"\n");
    }

    QString createdScript() {
        m_ui.click("btnFinish");
        return m_ui.editor()->toPlainText();
    }

    // A rotation of stock maps exactly `bytes` long.
    static QString rotationOf(int bytes) {
        QString rotation = QStringLiteral("gametype dm ");
        const QString map = QStringLiteral("map mp_toujane ");
        while (rotation.size() + map.size() <= bytes)
            rotation += map;
        return rotation + QString(bytes - rotation.size(), u' ');
    }

    QString spoken() const {
        QStringList said;
        for (const Told& told : g_told) {
            if (isNotificationShown(told))
                said += told.words;
        }
        return said.join(u' ');
    }

    WindowFixture m_ui;
};

QTEST_MAIN(TestPagesCheck)
#include "tst_pages_check.moc"
