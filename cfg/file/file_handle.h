#pragma once

#include <optional>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace cfg {

// The system's own calls on a file that is already open, each keeping the system's reason when
// it fails. Saving relies on exactly these; a port to another system replaces this class only.
class FileHandle {
public:
    explicit FileHandle(int descriptor)
        : m_descriptor(descriptor) {}
    virtual ~FileHandle() = default;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    // The whole content, from the first byte.
    std::optional<QByteArray> readAll();
    // Makes the disk hold room for the first `size` bytes, so that writing them cannot run out
    // of space. The file may come out longer when this fails.
    bool reserve(qint64 size);
    // Virtual so that a test can fail it as a failing disk would.
    virtual bool writeAt(qint64 offset, QByteArrayView bytes);
    bool truncate(qint64 size);
    // Returns once the bytes are on the disk: some disks report a write error only here.
    bool sync();

    // Why the last call that failed did.
    QString errorString() const;

protected:
    bool fail(int error);

private:
    int m_descriptor;
    int m_error = 0;
};

} // namespace cfg
