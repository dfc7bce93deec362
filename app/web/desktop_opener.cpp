#include <app/web/desktop_opener.h>
#include <QTimer>
#include <QUrl>
#include <utility>

namespace app {

namespace {

// The freedesktop.org opener, which the Linux and BSD desktops that the program is built for
// have; it starts the user's chosen browser.
QStringList& command() {
    static QStringList current{QStringLiteral("xdg-open")};
    return current;
}

} // namespace

// The opening frees itself once the opener has ended. One still running when the program quits
// is left to run: freed, it would end the browser that the opener runs in the foreground.
void DesktopOpener::open(const QUrl& url, Unopened unopened) {
    auto* opening = new DesktopOpener(std::move(unopened));
    opening->start(url);
}

QStringList DesktopOpener::setCommand(QStringList replacement) {
    return std::exchange(command(), std::move(replacement));
}

DesktopOpener::DesktopOpener(Unopened unopened)
    : m_process(new QProcess(this))
    , m_unopened(std::move(unopened)) {
    // The opener's messages go where the program's go; it reads nothing.
    m_process->setProcessChannelMode(QProcess::ForwardedChannels);
    m_process->setStandardInputFile(QProcess::nullDevice());
    connect(m_process, &QProcess::finished, this, &DesktopOpener::ended);
    connect(m_process, &QProcess::errorOccurred, this, &DesktopOpener::failed);
    QTimer::singleShot(kRunningCountsAsOpenedMilliseconds, this, [this] { settle(true); });
}

void DesktopOpener::start(const QUrl& url) {
    const QStringList run = command();
    if (run.isEmpty()) {
        settle(false);
        deleteLater();
        return;
    }
    m_process->start(run.first(), run.mid(1) << url.toString(QUrl::FullyEncoded));
}

void DesktopOpener::ended(int exitCode, QProcess::ExitStatus exitStatus) {
    settle(exitStatus == QProcess::NormalExit && exitCode == 0);
    deleteLater();
}

// A crash is told again as the end of the program.
void DesktopOpener::failed(QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart)
        return;
    settle(false);
    deleteLater();
}

void DesktopOpener::settle(bool opened) {
    if (!m_unopened)
        return;
    const Unopened unopened = std::exchange(m_unopened, nullptr);
    if (!opened)
        unopened();
}

} // namespace app
