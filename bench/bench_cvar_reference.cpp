// What the cvar reference costs: loading its table, which happens the first time a card, a
// completion or a typo is asked for (never at start-up), and the lookups that follow on every
// line of a long config; not part of the test suite.
// Run: build/bench/bench_cvar_reference
#include <cfg/reference/cvar_reference.h>
#include <cfg/reference/cvar_table.h>
#include <QTest>

namespace {

// The names of a 50,000-line config: real cvars, their misspellings, and a mod's own cvars,
// none of which has a card.
QList<QByteArray> namesOfALongConfig() {
    const QList<QByteArray> block = {
        "sv_hostname", "SV_MAXCLIENTS", "rconpassword", "sv_maxRte",        "scr_sd_roundlenght",
        "zpam_mode",   "sv_master1",    "mod_cvar_%1",  "scr_dm_timelimit", "g_logSnyc"};
    QList<QByteArray> names;
    names.reserve(50'000);
    for (int i = 0; names.size() < 50'000; ++i) {
        for (const QByteArray& name : block)
            names.append(QByteArray(name).replace("%1", QByteArray::number(i)));
    }
    names.resize(50'000);
    return names;
}

} // namespace

class BenchCvarReference : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadTheTable() {
        QBENCHMARK {
            const cfg::CvarTable table = cfg::CvarTable::load();
            QVERIFY(table.find("sv_hostname"));
        }
    }

    // Completion opens after two letters: every two-letter start of every name.
    void completeEveryTwoLetters() {
        QStringList starts;
        for (const cfg::CvarEntry& entry : cfg::CvarReference::all())
            starts.append(QString::fromLatin1(entry.name.first(2)));
        starts.removeDuplicates();
        QBENCHMARK {
            for (const QString& start : starts)
                QVERIFY(!cfg::CvarReference::completions(start, cfg::GameVersion::V1_3).isEmpty());
        }
    }

    void cardAndTypoOfEveryLineOfALongConfig() {
        const QList<QByteArray> names = namesOfALongConfig();
        QBENCHMARK {
            qsizetype typos = 0;
            for (const QByteArray& name : names) {
                if (!cfg::CvarReference::find(QByteArrayView(name)) ||
                    cfg::CvarReference::find(QByteArrayView(name))
                            ->in(cfg::GameVersion::V1_3)
                            .misspellingOf[0] != '\0')
                    typos += !cfg::CvarReference::probablyMeant(QByteArrayView(name),
                                                                cfg::GameVersion::V1_3)
                                  .isEmpty();
            }
            QCOMPARE(typos, 20'000);
        }
    }
};

QTEST_GUILESS_MAIN(BenchCvarReference)
#include "bench_cvar_reference.moc"
