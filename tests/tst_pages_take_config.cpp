#include <app/startup.h>
#include <cfg/overloaded.h>
#include <cfg/reading/config_reader.h>
#include <cfg/taking/last_rows.h>
#include <pages/common/table_page.h>
#include <pages/common/widget_setting_values.h>
#include <pages/taking/take_config.h>
#include <pages/taking/taken_values.h>
#include <QApplication>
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
    return editor.document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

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
    void init() { m_ui.open(pages::PageBuilding::WhenFirstShown); }
    void cleanup() { m_ui.close(); }

    void pagesNotMadeYetWriteTheTakenValuesAndShowThemOnceMade() {
        const QList<cfg::ReadCommand> commands = cfg::ConfigReader::read(kConfig).commands;
        const PageState expected = takenState(commands);
        auto* weapons = m_ui.find<pages::TablePage>("TabSheet7");
        QVERIFY(m_ui.find<pages::TablePage>("TabSheet1")->isBuilt());
        QVERIFY(!weapons->isBuilt());

        const pages::LineHolding holding = pages::takeConfig(settingsPages(), kConfig, commands);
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
        constexpr quint32 kSeed = 1216;
        RandomPageStates states(kSeed, RandomPageStates::Endings::Never);
        for (int run = 0; run < 8; ++run) {
            const QString where = QStringLiteral("seed %1, state %2").arg(kSeed).arg(run);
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

private:
    QList<pages::SettingsPage*> settingsPages() const {
        QList<pages::SettingsPage*> pages;
        for (int i = 0; i < pages::pageDefinitions().size(); ++i)
            pages.append(qobject_cast<pages::SettingsPage*>(m_ui.tabs()->widget(i)));
        return pages;
    }

    void checkControls(const pages::PageDefinition& page, const cfg::SettingValues& expected) {
        QHash<QString, QWidget*> controls;
        for (const QString& name : page.controlNames())
            controls.insert(name, m_ui.find<QWidget>(name));
        const pages::WidgetSettingValues shown(controls);
        for (const cfg::Setting& setting : page.table) {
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
};

QTEST_MAIN(TestPagesTakeConfig)
#include "tst_pages_take_config.moc"
