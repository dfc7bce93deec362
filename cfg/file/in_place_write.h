#pragma once

#include <QByteArrayView>
#include <QString>

namespace cfg {

class FileHandle;

// What became of writing over a file where it stands.
struct InPlaceWrite {
    enum class Outcome {
        Written,
        Unreadable,        // nothing written: the old content could not be kept
        NoRoom,            // nothing written: room for the new content could not be reserved
        FailedAndRestored, // the write failed; the old content is back
        FailedAndDamaged,  // the write failed, and so did putting the old content back
    };
    Outcome outcome = Outcome::Written;
    QString reason;        // the system's, when not written
    QString restoreReason; // why the old content could not be put back

    // Replaces the whole content of `file` with `bytes` in a way that never leaves it holding
    // part of each: the old content is kept in memory, room for the new one is reserved before
    // the first byte changes, and a write that fails all the same puts the old content back.
    static InPlaceWrite run(FileHandle& file, QByteArrayView bytes);
};

} // namespace cfg
