#include <cfg/file/file_handle.h>
#include <cfg/file/in_place_write.h>
#include <optional>

namespace cfg {

InPlaceWrite InPlaceWrite::run(FileHandle& file, QByteArrayView bytes) {
    const std::optional<QByteArray> old = file.readAll();
    if (!old)
        return {Outcome::Unreadable, file.errorString(), {}};
    if (!file.reserve(bytes.size())) {
        const QString reason = file.errorString();
        // Reserving only adds room past the old end; cutting it off again leaves the old bytes.
        file.truncate(old->size());
        return {Outcome::NoRoom, reason, {}};
    }
    if (file.writeAt(0, bytes) && file.truncate(bytes.size()) && file.sync())
        return {Outcome::Written, {}, {}};

    const QString reason = file.errorString();
    if (file.writeAt(0, *old) && file.truncate(old->size()) && file.sync())
        return {Outcome::FailedAndRestored, reason, {}};
    return {Outcome::FailedAndDamaged, reason, file.errorString()};
}

} // namespace cfg
