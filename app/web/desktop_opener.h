#pragma once

#include <functional>
#include <QObject>
#include <QProcess>
#include <QStringList>

class QUrl;

namespace app {

// Opens an address with the desktop's opener program (xdg-open), and learns from how the program
// ends whether a browser could be started. QDesktopServices cannot tell: it reports success as
// soon as the opener has started. Nothing waits on the program: its end is read as the event loop
// runs. An opener still running after a short while has started a browser that keeps it, and
// counts as having opened the address.
class DesktopOpener : public QObject {
    Q_OBJECT

public:
    using Unopened = std::function<void()>;

    // Starts the opener on `url`; `unopened` is called once it has failed: it could not be
    // started, it ended with an error, or it crashed. The address is the opener's one argument,
    // never read by a shell.
    static void open(const QUrl& url, Unopened unopened);

    // The program run, and any arguments before the address; tests put a failing one in place.
    // Returns the one it replaces.
    static QStringList setCommand(QStringList command);

    static constexpr int kRunningCountsAsOpenedMilliseconds = 3000;

private:
    explicit DesktopOpener(Unopened unopened);
    void start(const QUrl& url);
    void ended(int exitCode, QProcess::ExitStatus exitStatus);
    void failed(QProcess::ProcessError error);
    void settle(bool opened);

    QProcess* m_process;
    Unopened m_unopened; // none once settled
};

} // namespace app
