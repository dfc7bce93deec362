/*
 * Reads and writes name their own offsets, so they neither use nor move the descriptor's file
 * position. Calls cut short by a signal are repeated in the reading, reserving, writing and
 * truncating loops. A failure goes through fail, which keeps the error number for errorString; a
 * later success does not clear it.
 */
#include <cerrno>
#include <cfg/file/file_handle.h>
#include <fcntl.h>
#include <QtGlobal>
#include <unistd.h>

namespace cfg {

std::optional<QByteArray> FileHandle::readAll() {
    QByteArray content;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::pread(m_descriptor, chunk, sizeof chunk, content.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            fail(errno);
            return std::nullopt;
        }
        if (got == 0)
            return content;
        content.append(chunk, got);
    }
}

bool FileHandle::reserve(qint64 size) {
    // posix_fallocate refuses a length of zero as invalid, yet an empty file needs no room.
    if (size == 0)
        return true;
    int error = EINTR;
    // posix_fallocate returns its error number and does not set errno, hence the separate
    // variable.
    while (error == EINTR)
        error = ::posix_fallocate(m_descriptor, 0, size);
    return error == 0 || fail(error);
}

bool FileHandle::writeAt(qint64 offset, QByteArrayView bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t put =
            ::pwrite(m_descriptor, bytes.data() + done, bytes.size() - done, offset + done);
        if (put < 0 && errno == EINTR)
            continue;
        // A write that takes nothing without an error would repeat for ever.
        if (put <= 0)
            return fail(put < 0 ? errno : EIO);
        done += put;
    }
    return true;
}

bool FileHandle::truncate(qint64 size) {
    int result = -1;
    do {
        result = ::ftruncate(m_descriptor, size);
    } while (result < 0 && errno == EINTR);
    return result == 0 || fail(errno);
}

bool FileHandle::sync() {
    return ::fsync(m_descriptor) == 0 || fail(errno);
}

QString FileHandle::errorString() const {
    return qt_error_string(m_error);
}

// The result is false in every case, so that callers can record and return in one expression.
bool FileHandle::fail(int error) {
    m_error = error;
    return false;
}

} // namespace cfg
