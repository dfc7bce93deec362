/*
 * Sets fields and buttons in the program's window, saves the result as server.cfg and lets an
 * ioquake3 server run it, then compares the server's values with those in the rows. The expected
 * values are parsed from the editor's text and the actual ones from the server's output. Cvars
 * that the server won't change at once are held to its message about them instead.
 */
#include <app/startup.h>
#include <QCheckBox>
#include <QRegularExpression>
#include <tests/engine_server.h>
#include <tests/window_fixture.h>

namespace {

using Typed = QHash<QString, QString>;

// Cvars this engine keeps read-only outside a running map: it still reads their rows, and says
// so.
const QStringList kReadOnlyInEngine = {QStringLiteral("sv_cheats")};

// Cvars this engine takes only at the next map start: it still reads their rows, and says so.
const QStringList kLatchedInEngine = {QStringLiteral("g_gametype")};

// The cvars and values that a script's rows set, read off its own lines.
QHash<QString, QString> rowsOf(const QString& text) {
    // The greedy (.*) runs to the last quote of the line, so quotes within a value stay in it.
    // Lines of another form are passed over, and for a cvar set twice the later row replaces the
    // earlier, as it does when the script runs.
    static const QRegularExpression row(R"re(^sets? (\S+) "(.*)"$)re");
    QHash<QString, QString> values;
    for (const QString& line : text.split(u'\n')) {
        const QRegularExpressionMatch match = row.match(line);
        if (match.hasMatch())
            values.insert(match.captured(1), match.captured(2));
    }
    return values;
}

} // namespace

class TestEngineReadsCfg : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        app::initApplication(*qApp);
        if (!EngineServer::isInstalled())
            QFAIL("ioquake3-server is not installed; ./test.sh installs it");
    }
    void init() {
        m_ui.open();
        QVERIFY(m_engine.prepare());
    }
    void cleanup() { m_ui.close(); }

    // typed maps a field's object name to its text, clicked lists buttons by object name; all
    // typing is done before the first click.
    void engineTakesEveryValue_data() {
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QStringList>("clicked");
        QTest::newRow("start-up settings") << Typed{} << QStringList{};
        QTest::newRow("tricky values") << Typed{
            {"edCodhost", "^1Front;line // server"},
            {"edAdmin", " "},
            {"edMail", "a;quit"},
            {"edIRC", "//not a comment"},
            {"edSite", "http://x"},
            {"edTeamspeak", QString::fromUtf8("Café é")},
            {"edRcon", "p;w //x"},
            {"edChatdur", "  500  "},
            {"edSdRL", "7"},
            {"edMaxDiffTeams", "2"},
        } << QStringList{"rbSd", "rbFFReflect", "rbVoteN"};
        QTest::newRow("rotation and weapons")
            << Typed{{"edRotation", "map mp_custom"}}
            << QStringList{"RzButton1", "RzButton18", "cbA2", "cbR3", "cbO3"};
    }
    void engineTakesEveryValue() {
        QFETCH(Typed, typed);
        QFETCH(QStringList, clicked);
        for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
            // insert() puts the text through the field's validator, which setText() would pass by.
            // The field is cleared first so that no earlier text stands around it.
            m_ui.reach<QLineEdit>(it.key())->clear();
            m_ui.find<QLineEdit>(it.key())->insert(it.value());
        }
        for (const QString& name : clicked)
            m_ui.click(name);
        m_ui.click("btnFinish");
        const QString cfgName = "server.cfg";
        // The name has to be set before Save is clicked, and it puts the file in the game folder
        // that the server runs it from.
        m_ui.window()->saveDialog().setNextFileName(m_engine.gameFolder() + "/" + cfgName);
        m_ui.click("btnSave");

        const QHash<QString, QString> expected = rowsOf(m_ui.editor()->toPlainText());
        // Without any rows the loop below would pass with nothing compared.
        QVERIFY(!expected.isEmpty());
        const QString output = m_engine.run(cfgName, "*");
        QVERIFY2(output.contains("execing " + cfgName), qPrintable(output));
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            // The server keeps its own value here, so comparing values would fail although the row
            // was read.
            if (kReadOnlyInEngine.contains(it.key())) {
                QVERIFY2(output.contains(it.key() + " is read only"), qPrintable(output));
                continue;
            }
            if (kLatchedInEngine.contains(it.key())) {
                QVERIFY2(output.contains(it.key() + " will be changed upon restarting"),
                         qPrintable(output));
                continue;
            }
            // The file is Windows-1252; é is the same byte in Latin-1.
            const QString value = EngineServer::valueIn(output, it.key()).value_or("<not set>");
            QVERIFY2(value == it.value(), qPrintable(it.key() + " is " + value));
        }
        // A typed value reaches its row whole, whatever buttons add after it.
        const QStringList values = expected.values();
        for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
            // The table doesn't say which cvar a field feeds, so the value of any row may begin
            // with the typed text.
            const bool found = std::any_of(values.begin(), values.end(), [&](const QString& v) {
                return v.startsWith(it.value());
            });
            QVERIFY2(found, qPrintable(it.value()));
        }
        // Here "map mp_custom" was typed, and the rest of the rotation comes from the clicks after
        // it.
        for (const char* row : {"sv_mapRotation \"map mp_custom gametype dm map mp_toujane \"",
                                "scr_allow_m1garand \"0\"", "scr_allow_ppsh \"0\""}) {
            if (clicked.contains("RzButton1"))
                QVERIFY2(output.contains(row), row);
        }
    }

private:
    WindowFixture m_ui;
    EngineServer m_engine;
};

QTEST_MAIN(TestEngineReadsCfg)
#include "tst_engine_reads_cfg.moc"
