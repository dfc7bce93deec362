#include <cfg/reading/config_reader.h>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <tests/engine_server.h>

// Call of Duty 2's engine grew from Quake 3's, and the two still split a script into commands
// and words alike where neither comments, backslashes nor long lines come in: ";" after an
// even number of quotes, a quoted word up to the next quote, a value joined from the words
// with one space, bytes from 0x80 up between words read as blanks. Here a real Quake 3 server
// runs generated rows and the reading must give each cvar the value the server gives it.
//
// Left to the table of tst_config_reading, where the engines differ or Quake 3 has no part:
// the first NUL and the size of the buffer (facts 9-11), comments in the splitter (14), the
// 4,095-byte cut (18-19, Quake 3 cuts at 1,023), the high bytes as letters (20, section P),
// comments and escapes in words (21-23, Quake 3 escapes nothing), the 512-word rule (27), and
// everything that depends on the game's cvars, rotation, server info and scripts (29-75).
namespace {

// Cvars that neither engine defines, so that only the reading of the row decides.
QString cvarOf(int row) {
    return QStringLiteral("tolvane_p%1").arg(row);
}

QString rowOf(int row, const QString& value) {
    return QStringLiteral("set %1 \"%2\"").arg(cvarOf(row), value);
}

// Quotes, ";", blanks, tabs and an accented letter, often; no "/", no "\" and no "*", where
// the two engines part. The letters spell no command and no cvar of either engine.
QString randomValue(QRandomGenerator& random, int length) {
    static const QString alphabet = QString::fromLatin1("abcdefghijXYZ0189  \t\"\";;^.\xE9");
    QString value;
    for (int i = 0; i < length; ++i)
        value += alphabet.at(random.bounded(int(alphabet.size())));
    return value;
}

QStringList propertyValues() {
    QStringList values = {
        "CoD2Host",  "a\"b", "a\";b", " lead and trail ", "",           "\"", "\"\"", "a\" \"b",
        "a\"  b  c", ";",    "a;b",   "Caf\xE9 \" \xE9",  "a\" ; c \"d"};
    QRandomGenerator random(20240612);
    for (int i = 0; i < 300; ++i)
        values << randomValue(random, random.bounded(1, 24));
    for (int i = 0; i < 20; ++i)
        values << randomValue(random, random.bounded(200, 900));
    return values;
}

bool writeLatin1Script(const QString& path, const QStringList& lines) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write((lines.join("\r\n") + "\r\n").toLatin1()) > 0;
}

// The value that the last command setting `cvar` gives it, as the reading says.
std::optional<QString> readValue(const QList<cfg::ReadCommand>& commands, const QString& cvar) {
    std::optional<QString> value;
    for (const cfg::ReadCommand& command : commands) {
        if (command.cvar == cvar)
            value = command.value;
    }
    return value;
}

// The value a finding says the game sets instead of the one shown, where it says one in full.
std::optional<QString> statedValue(const cfg::Finding& finding) {
    using enum cfg::FindingKind;
    static const QList<cfg::FindingKind> setsOtherValue = {
        SemicolonInQuotes, SlashesInWord,   CommentInWord, SlashStarSlash, WordsAfterComment,
        QuoteEndsValue,    QuoteSplitsWord, EmptyWord,     WordsJoined};
    const QString quoted = finding.argument(QLatin1StringView("value"));
    if (!setsOtherValue.contains(finding.kind) || quoted.endsWith(QStringLiteral("…\"")))
        return std::nullopt;
    return quoted.sliced(1, quoted.size() - 2);
}

bool holdsHighBytes(const QString& value) {
    return std::any_of(value.cbegin(), value.cend(), [](QChar c) { return c.unicode() >= 0x80; });
}

} // namespace

class TestEngineAgreesWithCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (!EngineServer::isInstalled())
            QFAIL("ioquake3-server is not installed; ./test.sh installs it");
        QVERIFY(m_engine.prepare());
    }

    // Each row's cvar gets the engine's value; a row is marked exactly when the engine's value
    // differs from the text between the row's first and last quote, and a value the finding
    // says the game sets is the engine's. Rows with high bytes are marked only where both
    // readings of those bytes agree, so they are held to the value alone.
    void readingGivesTheEnginesValues() {
        const QStringList values = propertyValues();
        QStringList lines;
        for (int row = 0; row < values.size(); ++row)
            lines << rowOf(row, values[row]);
        QVERIFY(writeLatin1Script(m_engine.gameFolder() + "/property.cfg", lines));
        const QString output = m_engine.run("property.cfg", "tolvane_p*");
        QVERIFY2(output.contains("execing property.cfg"), qPrintable(output.left(2000)));

        const cfg::ConfigReading reading = cfg::ConfigReader::read(lines);
        QSet<int> marked;
        QHash<int, QString> stated;
        for (const cfg::Finding& finding : reading.findings) {
            marked.insert(finding.line);
            if (const std::optional<QString> value = statedValue(finding))
                stated.insert(finding.line, *value);
        }
        QStringList disagreements;
        int readOtherwise = 0;
        for (int row = 0; row < values.size(); ++row) {
            const std::optional<QString> engineValue = EngineServer::valueIn(output, cvarOf(row));
            const std::optional<QString> read = readValue(reading.commands, cvarOf(row));
            const bool differs = engineValue != values[row];
            readOtherwise += differs ? 1 : 0;
            const bool markedRight = holdsHighBytes(values[row]) || differs == marked.contains(row);
            const bool statedWrongly = stated.contains(row) && stated[row] != engineValue;
            if (read != engineValue || !markedRight || statedWrongly)
                disagreements << QStringLiteral("%1 (%2 bytes), engine: %3, reading: %4")
                                     .arg(lines[row].left(80))
                                     .arg(lines[row].size())
                                     .arg(engineValue.value_or("<not set>").left(80),
                                          read.value_or("<not set>").left(80));
        }
        QVERIFY2(disagreements.isEmpty(), qPrintable(disagreements.join(u'\n')));
        // Both kinds of row are there, or the property would say little.
        QVERIFY(readOtherwise > 20);
        QVERIFY(values.size() - readOtherwise > 20);
        QVERIFY(stated.size() > 20);
    }

private:
    EngineServer m_engine;
};

QTEST_APPLESS_MAIN(TestEngineAgreesWithCheck)
#include "tst_engine_agrees_with_check.moc"
