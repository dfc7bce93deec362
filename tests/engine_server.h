#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// A real Quake 3 engine dedicated server (Debian's ioquake3-server), run on a script in a
// folder of its own, with no network and no game data.
class EngineServer {
public:
    static inline const QString kProgram = QStringLiteral("/usr/lib/ioquake3/ioq3ded");

    static bool isInstalled() { return QFile::exists(kProgram); }

    // Makes the game folder that scripts are saved in; false when it cannot.
    bool prepare() {
        if (!m_root.isValid() || !QDir().mkpath(gameFolder()) ||
            !QDir().mkpath(m_root.filePath("home")))
            return false;
        // The engine refuses to start on an empty default.cfg.
        QFile defaults(gameFolder() + "/default.cfg");
        return defaults.open(QIODevice::WriteOnly) &&
               defaults.write("// defaults of the test game\n") > 0;
    }

    QString gameFolder() const { return m_root.filePath("base/" + kGame); }

    // Executes the script `cfgName` of the game folder, lists the cvars that match `pattern`
    // ("*" for any characters) and quits. Its output is 8-bit: Latin-1 keeps each byte as the
    // character of that value.
    QString run(const QString& cfgName, const QString& pattern) const {
        const QStringList arguments = {"+set",  "fs_basepath",  m_root.filePath("base"),
                                       "+set",  "fs_homepath",  m_root.filePath("home"),
                                       "+set",  "com_basegame", kGame,
                                       "+set",  "dedicated",    "1",
                                       "+set",  "net_enabled",  "0",
                                       "+exec", cfgName,        "+cvarlist",
                                       pattern, "+quit"};
        QStringList command = {"20"};
        if (QProcess::execute("unshare", {"--net", "true"}) == 0)
            command << "unshare"
                    << "--net";
        command << kProgram;
        QProcess engine;
        engine.setProcessChannelMode(QProcess::MergedChannels);
        engine.start("timeout", command + arguments);
        engine.waitForFinished(30000);
        return QString::fromLatin1(engine.readAll());
    }

    // `cvarlist` prints the flags, the name and the value in quotes; none when not set.
    static std::optional<QString> valueIn(const QString& output, const QString& cvar) {
        const QString marker = u' ' + cvar + QStringLiteral(" \"");
        for (const QString& line : output.split(u'\n')) {
            const qsizetype at = line.indexOf(marker);
            if (at >= 0 && line.endsWith(u'"'))
                return line.mid(at + marker.size()).chopped(1);
        }
        return std::nullopt;
    }

private:
    static inline const QString kGame = QStringLiteral("tolvanetest");
    QTemporaryDir m_root;
};
