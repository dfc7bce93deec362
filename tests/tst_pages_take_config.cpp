/*
 * Checks that a config read from text lands in the settings pages and can be written back out of
 * them. Commands parsed from a list of lines go to the pages either straight through takeConfig or
 * by opening a file and pressing "Recreate!"; "Create!" then turns the pages into editor text,
 * which is compared with a script worked out without the window. Tab positions, page definitions
 * and page states share one index, so their order has to agree. A fresh window for each test and
 * data row matters as well, because several checks depend on pages that have not been shown yet.
 */
#include <app/editor/marks/line_marks.h>
#include <app/main_window.h>
#include <app/startup.h>
#include <cfg/overloaded.h>
#include <cfg/reading/config_reader.h>
#include <cfg/taking/last_rows.h>
#include <pages/common/table_page.h>
#include <pages/common/widget_setting_values.h>
#include <pages/taking/take_config.h>
#include <pages/taking/taken_values.h>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <tests/file_bytes.h>
#include <tests/page_state.h>
#include <tests/random_page_states.h>
#include <tests/window_fixture.h>

namespace {

const QStringList kConfig{
    "//Server Information",
    " ",
    "set sv_hostname \"Night Ops\"",
    "sets _Location \"Germany\"",
    "set g_gametype \"tdm\"",
    "set scr_tdm_timelimit \"45\"",
    "set sv_mapRotation \"gametype sd map mp_decoy \"",
    "set scr_allow_bar \"0\"",
    "exec more.cfg",
};

// The Editor's text as saved: toPlainText() would turn no-break spaces into plain ones.
QString typedText(const QPlainTextEdit& editor) {
    // Raw text parts its blocks with U+2029, so they are turned back into the line feeds that the
    // joined scripts use.
    return editor.document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

// The expected state, worked out from the commands without touching a widget. It keeps one set of
// values per page in the order of pageDefinitions(), so of(i) belongs to tab i.
PageState takenState(const QList<cfg::ReadCommand>& commands) {
    const cfg::LastRows rows(commands);
    std::vector<cfg::MemorySettingValues> values;
    for (const pages::PageDefinition* page : pages::pageDefinitions())
        values.push_back(pages::takenValues(*page, rows));
    return PageState(std::move(values));
}

} // namespace

// Opening a config in the window as the program builds it: pages made when first shown.
class TestPagesTakeConfig : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }
    void init() { m_ui.open(); }
    void cleanup() { m_ui.close(); }

    // Goes through the values twice: first "Create!" writes them while the weapons page is still
    // unbuilt, then each tab is shown and its controls are compared. The last "Create!" must give
    // the same script from the built controls.
    void pagesNotMadeYetWriteTheTakenValuesAndShowThemOnceMade() {
        const QList<cfg::ReadCommand> commands = cfg::ConfigReader::read(kConfig).commands;
        const PageState expected = takenState(commands);
        auto* weapons = m_ui.find<pages::TablePage>("TabSheet7");
        QVERIFY(m_ui.find<pages::TablePage>("TabSheet1")->isBuilt());
        QVERIFY(!weapons->isBuilt());

        const pages::LineHolding holding = pages::takeConfig(settingsPages(), kConfig, commands);
        // Taking the config must not build the page, or the script below would no longer come from
        // values held for an unbuilt page.
        QVERIFY(!weapons->isBuilt());
        const QString script = expected.script(cfg::SectionHeaders::On).joined(u"\n");
        m_ui.click("btnFinish");
        QCOMPARE(m_ui.editor()->toPlainText(), script);
        QVERIFY(script.contains("set sv_hostname \"Night Ops\"\n"));
        QVERIFY(script.contains("set scr_allow_bar \"0\"\n"));
        m_ui.click("btnRec");

        for (int i = 0; i < pages::pageDefinitions().size(); ++i) {
            m_ui.tabs()->setCurrentIndex(i);
            checkControls(*pages::pageDefinitions().at(i), expected.of(i));
        }
        // Reading the text through currentIndex() proves that the list entry itself is selected:
        // with an index of -1, itemText() would be empty even if the field showed "Germany".
        auto* location = m_ui.find<QComboBox>("edLocation");
        QCOMPARE(location->itemText(location->currentIndex()), "Germany");
        m_ui.click("btnFinish");
        QCOMPARE(m_ui.editor()->toPlainText(), script);
        QCOMPARE(holding.notHeld, (QMap<int, QString>{{8, "No page writes exec."}}));
        QCOMPARE(holding.heldRows, 6);
    }

    // "Create!" in the window, opened again: the same text, every row held, whether the pages
    // are made yet or not.
    void randomScriptsOpenBackToThemselves() {
        // The seed is fixed so that a failure comes back on the next run; the failure message
        // names the seed and the state.
        constexpr quint32 kSeed = 1216;
        RandomPageStates states(kSeed, RandomPageStates::Endings::Never);
        for (int run = 0; run < 8; ++run) {
            const QString where = QStringLiteral("seed %1, state %2").arg(kSeed).arg(run);
            // Runs 0 to 3 work with the weapons page unbuilt. Before run 4 each settings tab is
            // shown once, so runs 4 to 7 take their scripts into controls that already exist and
            // hold the previous state.
            if (run == 4) {
                for (int i = 0; i < pages::pageDefinitions().size(); ++i)
                    m_ui.tabs()->setCurrentIndex(i);
                m_ui.tabs()->setCurrentIndex(0);
            }
            QCOMPARE(m_ui.find<pages::TablePage>("TabSheet7")->isBuilt(), run >= 4);
            const QString written = states.next().script(cfg::SectionHeaders::On).joined(u"\n");
            const QStringList lines = written.split(u'\n');
            const pages::LineHolding holding =
                pages::takeConfig(settingsPages(), lines, cfg::ConfigReader::read(lines).commands);
            QVERIFY2(holding.notHeld.isEmpty(), qPrintable(where));
            m_ui.click("btnFinish");
            QVERIFY2(typedText(*m_ui.editor()) == written, qPrintable(where));
            m_ui.click("btnRec");
        }
    }

    // Opened from a file, the way a user opens one: the lines no page holds are marked quietly,
    // apart from the check's findings, and "Recreate!" asks before leaving them behind.
    void openingMarksTheLinesNoPageHolds() {
        const QString path = writeConfig("server.cfg", kConfig.join("\r\n").toLatin1() + "\r\n");
        QVERIFY(m_ui.window()->openFile(path));
        // Of the 9 lines, 6 are rows and the exec is the 1 left in the text; the comment and the
        // blank line are in neither count. The CR LF at the end of the file adds no tenth line.
        QCOMPARE(m_ui.find<QLabel>("MessageBarText")->text(),
                 "Opened server.cfg: 9 lines, Windows-1252, CR LF. The pages hold 6 rows; 1 line "
                 "is only in the text.");
        QCOMPARE(notHeldLines(), (QMap<int, QString>{{8, "No page writes exec."}}));
        // Not a finding: neither counted nor a stop of F8, which goes from the one finding (the
        // rotation's gametype wins over g_gametype) back to itself.
        QCOMPARE(m_ui.find<QLabel>("FindingCount")->text(),
                 "The game will read 1 line differently.");
        m_ui.editor()->setFocus();
        QTest::keyClick(m_ui.editor(), Qt::Key_F8);
        QCOMPARE(m_ui.editor()->textCursor().blockNumber(), 4);
        QTest::keyClick(m_ui.editor(), Qt::Key_F8);
        QCOMPARE(m_ui.editor()->textCursor().blockNumber(), 4);
        m_ui.editor()->setTextCursor(QTextCursor(m_ui.editor()->document()->findBlockByNumber(8)));
        QCOMPARE(message(), "No page writes exec.");

        app::RecreateQuestion& question = m_ui.window()->recreateQuestion();
        question.setNextAnswer(app::RecreateQuestion::Answer::Cancel);
        m_ui.click("btnRec");
        // The queued answer being used up shows that the question was really asked. After Cancel
        // the Editor stays in front and its mark stays too.
        QVERIFY(!question.answerWaiting());
        QCOMPARE(m_ui.visibleTabs(), QStringList{"Editor"});
        QCOMPARE(notHeldLines().size(), 1);

        question.setNextAnswer(app::RecreateQuestion::Answer::Recreate);
        m_ui.click("btnRec");
        QCOMPARE(m_ui.visibleTabs().size(), 7);
        QCOMPARE(m_ui.find<QLineEdit>("edCodhost")->text(), "Night Ops");
        m_ui.click("btnFinish");
        QVERIFY(notHeldLines().isEmpty());
        // A script just created holds every line: nothing to ask about.
        m_ui.click("btnRec");
        QCOMPARE(m_ui.visibleTabs().size(), 7);
    }

    // "Create!", save, open, "Recreate!", "Create!": the same script, byte for byte, with the
    // section headers on and off, from pages made when first shown.
    void createdScriptComesBackThroughItsFile_data() {
        QTest::addColumn<bool>("slashes");
        QTest::newRow("section headers") << true;
        QTest::newRow("no section headers") << false;
    }
    // Each run draws two states, one to save and one to overwrite the pages with, so a match at
    // the end can't come from values left in the controls.
    void createdScriptComesBackThroughItsFile() {
        QFETCH(bool, slashes);
        constexpr quint32 kSeed = 1217;
        RandomPageStates states(kSeed, RandomPageStates::Endings::Never);
        m_ui.find<QCheckBox>("chkSlashes")->setChecked(slashes);
        const auto headers = slashes ? cfg::SectionHeaders::On : cfg::SectionHeaders::Off;
        for (int run = 0; run < 4; ++run) {
            const QString where = QStringLiteral("seed %1, state %2").arg(kSeed).arg(run);
            const QStringList wanted = states.next().script(headers).lines();
            pages::takeConfig(settingsPages(), wanted, cfg::ConfigReader::read(wanted).commands);
            m_ui.click("btnFinish");
            const QString created = typedText(*m_ui.editor());
            const QString path = m_dir.filePath(QStringLiteral("run%1.cfg").arg(run));
            // The name has to be queued before the click, which asks for it. Both data rows use
            // the same names, so the second row saves over the files of the first.
            m_ui.window()->saveDialog().setNextFileName(path);
            m_ui.click("btnSave");
            // The pages move on to another state: only the file can bring them back.
            m_ui.click("btnRec");
            const QStringList other = states.next().script(headers).lines();
            pages::takeConfig(settingsPages(), other, cfg::ConfigReader::read(other).commands);
            m_ui.window()->saveQuestion().setNextAnswer(app::SaveQuestion::Answer::Discard);
            QVERIFY2(m_ui.window()->openFile(path), qPrintable(where));
            QVERIFY2(notHeldLines().isEmpty(), qPrintable(where));
            m_ui.click("btnRec");
            QVERIFY2(!m_ui.window()->recreateQuestion().answerWaiting(), qPrintable(where));
            m_ui.click("btnFinish");
            QVERIFY2(typedText(*m_ui.editor()) == created, qPrintable(where));
            m_ui.click("btnRec");
        }
    }

private:
    // Stops the whole run on a failed write, since QVERIFY can't be used in a function that
    // returns a value. The file is closed when the function returns, so its bytes are on disk
    // before the path is opened.
    QString writeConfig(const QString& name, const QByteArray& bytes) {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("Cannot write %s", qPrintable(file.fileName()));
        return file.fileName();
    }

    QString message() const { return m_ui.find<QStatusBar>("StatusBar1")->currentMessage(); }

    // Keyed by block number from zero, the same numbering as LineHolding::notHeld, so both can be
    // compared with the same map.
    QMap<int, QString> notHeldLines() const {
        QMap<int, QString> lines;
        for (QTextBlock block = m_ui.editor()->document()->begin(); block.isValid();
             block = block.next()) {
            if (app::LineMarks::isNotHeld(block))
                lines.insert(block.blockNumber(), app::LineMarks::sentencesOf(block).join(u' '));
        }
        return lines;
    }

    // Relies on the settings pages being the first tabs, in the order of pageDefinitions().
    QList<pages::SettingsPage*> settingsPages() const {
        QList<pages::SettingsPage*> pages;
        for (int i = 0; i < pages::pageDefinitions().size(); ++i)
            pages.append(qobject_cast<pages::SettingsPage*>(m_ui.tabs()->widget(i)));
        return pages;
    }

    // The page must have been shown before, because its controls are looked up by name and exist
    // only once it is built.
    void checkControls(const pages::PageDefinition& page, const cfg::SettingValues& expected) {
        QHash<QString, QWidget*> controls;
        for (const QString& name : page.controlNames())
            controls.insert(name, m_ui.find<QWidget>(name));
        const pages::WidgetSettingValues shown(controls);
        for (const cfg::Setting& setting : page.table) {
            // Each kind of setting needs its own branch: a new kind added to the variant won't
            // compile here until it has one.
            std::visit(cfg::Overloaded{
                           [&](const cfg::TextSetting& s) {
                               QCOMPARE(shown.text(s.name), expected.text(s.name));
                           },
                           [&](const cfg::ChoiceGroup& g) {
                               for (const cfg::ChoiceButton& b : g.buttons)
                                   QVERIFY2(shown.isChecked(b.name) == expected.isChecked(b.name),
                                            qPrintable(b.name));
                           },
                           [&](const cfg::CheckSetting& c) {
                               QVERIFY2(shown.isChecked(c.name) == expected.isChecked(c.name),
                                        qPrintable(c.name));
                           },
                       },
                       setting);
        }
        if (page.gate)
            QCOMPARE(shown.isChecked(page.gate->name), expected.isChecked(page.gate->name));
    }

    WindowFixture m_ui;
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestPagesTakeConfig)
#include "tst_pages_take_config.moc"
