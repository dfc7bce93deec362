#pragma once

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <linux/capability.h>
#include <optional>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// A disk of a few pages that a test can fill: a tmpfs mounted inside a user and mount namespace
// of a child process, so that it needs no privilege and nothing outside the child sees it.
class SmallDisk {
public:
    // Runs `work` in a child process with a tmpfs of `size` bytes mounted on `folder` (which
    // must exist), and returns what `work` returned; none, with `error` set, when the disk
    // could not be set up.
    static std::optional<QByteArray> run(const QString& folder, qint64 size,
                                         const std::function<QByteArray()>& work, QString* error) {
        int channel[2];
        if (pipe(channel) != 0) {
            *error = QStringLiteral("pipe: %1").arg(qt_error_string(errno));
            return std::nullopt;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            const QByteArray reply = mount(folder, size) ? 'R' + work() : 'E' + s_failedStep;
            writeAll(channel[1], reply);
            _exit(0);
        }
        close(channel[1]);
        QByteArray reply;
        char chunk[4096];
        for (ssize_t got; (got = read(channel[0], chunk, sizeof chunk)) != 0;) {
            if (got > 0)
                reply.append(chunk, got);
            else if (errno != EINTR)
                break;
        }
        close(channel[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (reply.startsWith('R'))
            return reply.mid(1);
        *error = reply.startsWith('E') ? QString::fromLocal8Bit(reply.mid(1))
                                       : QStringLiteral("the child process gave no answer");
        return std::nullopt;
    }

    // Writes to a new file in `folder` until no byte more fits.
    static bool fill(const QString& folder) {
        const int file = open(QFile::encodeName(folder + "/filler").constData(),
                              O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (file < 0)
            return false;
        const QByteArray block(4096, 'f');
        for (ssize_t put = 1; put > 0;)
            put = write(file, block.constData(), block.size());
        const bool full = errno == ENOSPC;
        close(file);
        return full;
    }

    // Gives up every capability, so that the child, though root in its namespace, meets file
    // permissions as an ordinary user does.
    static bool dropPrivileges() {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2] = {};
        return syscall(SYS_capset, &header, data) == 0;
    }

private:
    // The step of setting up that failed, with the system's reason.
    static inline QByteArray s_failedStep;

    static bool step(bool done, const char* what) {
        if (!done)
            s_failedStep = QByteArray(what) + ": " + std::strerror(errno);
        return done;
    }

    static bool writeFile(const char* path, const QByteArray& text) {
        const int file = open(path, O_WRONLY);
        if (file < 0)
            return false;
        const bool written = write(file, text.constData(), text.size()) == text.size();
        close(file);
        return written;
    }

    static void writeAll(int file, const QByteArray& bytes) {
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t put = write(file, bytes.constData() + done, bytes.size() - done);
            if (put < 0 && errno != EINTR)
                return;
            done += put > 0 ? put : 0;
        }
    }

    static bool mount(const QString& folder, qint64 size) {
        const QByteArray uid = "0 " + QByteArray::number(getuid()) + " 1";
        const QByteArray gid = "0 " + QByteArray::number(getgid()) + " 1";
        const QByteArray options = "size=" + QByteArray::number(size);
        return step(unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0,
                    "unshare of a user and mount namespace") &&
               step(writeFile("/proc/self/setgroups", "deny"), "/proc/self/setgroups") &&
               step(writeFile("/proc/self/uid_map", uid), "/proc/self/uid_map") &&
               step(writeFile("/proc/self/gid_map", gid), "/proc/self/gid_map") &&
               step(::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0,
                    "making the mounts private") &&
               step(::mount("tolvane-test", QFile::encodeName(folder).constData(), "tmpfs", 0,
                            options.constData()) == 0,
                    "mounting a tmpfs");
    }
};
