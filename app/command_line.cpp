#include <app/command_line.h>
#include <cfg/reading/config_reader.h>
#include <QFile>
#include <QFileInfo>

namespace app {
namespace {

constexpr int kNoFindings = 0;
constexpr int kFindings = 1;
constexpr int kTrouble = 2;

void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

bool isOption(const QString& argument) {
    return argument.startsWith(u'-') && argument != QStringLiteral("-");
}

// The file's bytes, or the reason they cannot be had.
std::optional<QByteArray> readFile(const QString& name, QString& reason) {
    QFile file;
    if (name == QStringLiteral("-")) {
        if (!file.open(stdin, QIODevice::ReadOnly)) {
            reason = file.errorString();
            return std::nullopt;
        }
        return file.readAll();
    }
    if (QFileInfo(name).isDir()) {
        reason = QStringLiteral("it is a folder");
        return std::nullopt;
    }
    file.setFileName(name);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

int checkFile(const QString& name, std::FILE* out, std::FILE* err) {
    QString reason;
    const std::optional<QByteArray> bytes = readFile(name, reason);
    if (!bytes) {
        print(err, QStringLiteral("tolvane: cannot read %1: %2\n").arg(name, reason));
        return kTrouble;
    }
    const QString shownName = name == QStringLiteral("-") ? QStringLiteral("<stdin>") : name;
    const cfg::ConfigReading reading = cfg::ConfigReader::read(*bytes);
    QString report;
    for (const cfg::Finding& finding : reading.findings) {
        const bool error = finding.severity == cfg::Finding::Severity::Error;
        report +=
            QStringLiteral("%1:%2:%3: %4: %5\n")
                .arg(shownName)
                .arg(finding.line + 1)
                .arg(finding.start + 1)
                .arg(error ? QStringLiteral("error") : QStringLiteral("warning"), finding.sentence);
    }
    print(out, report);
    return reading.findings.isEmpty() ? kNoFindings : kFindings;
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments) {
    CommandLine line;
    QStringList positional;
    bool check = false;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (optionsEnded || !isOption(argument)) {
            positional.append(argument);
        } else if (argument == QStringLiteral("--")) {
            optionsEnded = true;
        } else if (argument == QStringLiteral("--check")) {
            check = true;
        } else if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) {
            line.action = Action::Help;
            return line;
        } else if (argument == QStringLiteral("--version")) {
            line.action = Action::Version;
            return line;
        } else {
            line.action = Action::Misuse;
            line.misuse = QStringLiteral("unknown option %1").arg(argument);
            return line;
        }
    }
    if (check) {
        line.action = positional.isEmpty() ? Action::Misuse : Action::Check;
        line.files = positional;
        if (positional.isEmpty())
            line.misuse = QStringLiteral("--check needs a file");
        return line;
    }
    if (positional.size() > 1) {
        line.action = Action::Misuse;
        line.misuse = QStringLiteral("the window opens one file at a time");
        return line;
    }
    line.fileToOpen = positional.value(0);
    return line;
}

QStringList CommandLine::argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

int CommandLine::run(std::FILE* out, std::FILE* err) const {
    switch (action) {
    case Action::Help:
        print(out, usage());
        return 0;
    case Action::Version:
        print(out, QStringLiteral("tolvane " TOLVANE_VERSION "\n"));
        return 0;
    case Action::Misuse:
        print(err, QStringLiteral("tolvane: %1\n").arg(misuse) + usage());
        return kTrouble;
    case Action::Check: {
        int status = kNoFindings;
        for (const QString& file : files)
            status = qMax(status, checkFile(file, out, err));
        return status;
    }
    case Action::StartWindow:
        break;
    }
    return 0;
}

QString CommandLine::usage() {
    return QStringLiteral(
        "Usage: tolvane [FILE]\n"
        "       tolvane --check FILE...\n"
        "       tolvane --help | --version\n"
        "\n"
        "Without --check, starts the window; a FILE named is opened in it.\n"
        "\n"
        "  --check FILE...  check each FILE as Call of Duty 2's server reads it and print\n"
        "                   FILE:LINE:COLUMN: error|warning: what the game does instead;\n"
        "                   - reads standard input\n"
        "  --help           print this help\n"
        "  --version        print the version\n"
        "\n"
        "Exit status of --check: 0 when nothing is found, 1 when something is, 2 when a\n"
        "file cannot be read.\n");
}

} // namespace app
