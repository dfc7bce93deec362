#include <cfg/cfg_check.h>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <tests/engine_server.h>

namespace {

// Cvars that the engine does not define itself, so it neither latches them nor keeps them
// read-only, and that the game's table does not know: only the engine's reading decides.
QString cvarOf(int row) {
    return QStringLiteral("tolvane_p%1").arg(row);
}

QString rowOf(int row, const QString& value) {
    return QStringLiteral("set %1 \"%2\"").arg(cvarOf(row), value);
}

QString valueOfLength(int row, int lineLength, QChar filler = u'a') {
    return QString(lineLength - int(rowOf(row, {}).size()), filler);
}

// Quotes, ; and // outside quotes, blanks, an accented letter and a backslash, often. There is
// no "*": a /* left open runs over the line's end in this engine, which the check does not
// follow. The letters spell no command and no cvar of the engine.
QString randomValue(QRandomGenerator& random, int length) {
    static const QString alphabet = QString::fromUtf8("abcdefghijXYZ0189  \t\"\";;//\\^.é");
    QString value;
    for (int i = 0; i < length; ++i)
        value += alphabet.at(random.bounded(int(alphabet.size())));
    return value;
}

QStringList handPickedValues() {
    return {"CoD2Host",
            "a\"b",
            "a\"//b",
            "a\";b",
            " lead and trail ",
            "",
            "\"",
            "\"\"",
            "a\" \"b",
            "a\"  b  c",
            "//x",
            ";",
            "a;b",
            QString::fromUtf8("Café \" é"),
            "\\slash\\",
            "a\" // b; c \"d",
            "a\"/b/c"};
}

QStringList propertyValues() {
    QStringList values = handPickedValues();
    // Lines of 1,022 to 1,026 bytes, round the engine's limit of a command.
    for (int length = 1022; length <= 1026; ++length)
        values << valueOfLength(int(values.size()), length);
    QRandomGenerator random(20240612);
    for (int i = 0; i < 240; ++i)
        values << randomValue(random, random.bounded(1, 24));
    for (int i = 0; i < 30; ++i)
        values << randomValue(random, random.bounded(990, 1040));
    return values;
}

// The value that a finding says the game sets, where it says one in full.
std::optional<QString> statedValue(const cfg::CfgFinding& finding) {
    static const QRegularExpression sets(QStringLiteral("^The game sets \\S+ to \"(.*)\" instead"));
    const QRegularExpressionMatch match = sets.match(finding.sentence);
    if (!match.hasMatch() || match.captured(1).endsWith(u'…'))
        return std::nullopt;
    return match.captured(1);
}

bool writeLatin1Script(const QString& path, const QStringList& lines) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write((lines.join("\r\n") + "\r\n").toLatin1()) > 0;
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

    // The property: the check marks a row exactly when the engine ends up with another value
    // for the row's cvar than the row shows between its first and its last quote, and the
    // value that a finding says the game sets is the engine's.
    void checkMarksExactlyTheRowsTheEngineReadsOtherwise() {
        const QStringList values = propertyValues();
        QStringList lines;
        for (int row = 0; row < values.size(); ++row)
            lines << rowOf(row, values[row]);
        QVERIFY(writeLatin1Script(m_engine.gameFolder() + "/property.cfg", lines));

        const QString output = m_engine.run("property.cfg", "tolvane_p*");
        QVERIFY2(output.contains("execing property.cfg"), qPrintable(output.left(2000)));
        QSet<int> marked;
        QHash<int, QString> stated;
        for (const cfg::CfgFinding& finding : cfg::CfgCheck::check(lines)) {
            marked.insert(finding.line);
            if (const std::optional<QString> value = statedValue(finding))
                stated.insert(finding.line, *value);
        }

        QStringList disagreements;
        int readOtherwise = 0;
        for (int row = 0; row < values.size(); ++row) {
            const std::optional<QString> engineValue = EngineServer::valueIn(output, cvarOf(row));
            const bool differs = engineValue != values[row];
            readOtherwise += differs ? 1 : 0;
            // Where the finding says which value the game sets, it is the engine's.
            const bool statedWrongly = stated.contains(row) && stated[row] != engineValue;
            if (differs != marked.contains(row) || statedWrongly)
                disagreements << QStringLiteral("%1 (%2 bytes), engine: %3")
                                     .arg(lines[row].left(80))
                                     .arg(lines[row].size())
                                     .arg(engineValue.value_or("<not set>").left(80));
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
