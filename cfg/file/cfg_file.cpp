/*
 * Saving first turns the whole text into bytes, so a character that cannot be written stops it
 * before the disk is touched. The bytes then go to a temporary file that replaces the old one on
 * commit. If that file cannot be opened and the target exists as a regular file, the bytes are
 * written over the target through InPlaceWrite, whose outcome reportOf puts into words for the
 * user. The line and byte counts are filled in last, and only for a save that succeeded.
 */
#include <cfg/file/cfg_file.h>
#include <cfg/file/file_handle.h>
#include <cfg/file/in_place_write.h>
#include <cfg/windows1252.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace cfg {
namespace {

// Going through UCS-4 joins a surrogate pair at `index` into one code point, so the user sees one
// character and one number. The number is padded to four digits: 0x141 is shown as U+0141, while
// 0x1F600 keeps its five.
QString describeCharacter(QStringView text, qsizetype index) {
    const char32_t code = text.mid(index).toUcs4().value(0);
    const QString number = QString::number(static_cast<uint>(code), 16).toUpper();
    return QStringLiteral("\"%1\" (U+%2)")
        .arg(QString::fromUcs4(&code, 1), number.rightJustified(4, u'0'));
}

qsizetype lineOf(QStringView text, qsizetype index) {
    return text.left(index).count(u'\n') + 1;
}

// A last line without a line end counts as well.
qsizetype lineCountOf(QStringView text) {
    return text.count(u'\n') + (text.isEmpty() || text.endsWith(u'\n') ? 0 : 1);
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString cannotWrite(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot write file \"%1\". %2.").arg(shown(path), reason);
}

QString cannotSaveSafely(const QString& path, const QString& why, const QString& reason) {
    return QStringLiteral("Cannot save safely here: \"%1\" can only be written over where it "
                          "stands, and %2. %3. The file is unchanged.")
        .arg(shown(path), why, reason);
}

// The wording depends on whether the old bytes were touched. Unreadable and NoRoom end before the
// new content is written, so their message can say that the file is unchanged; the two Failed
// outcomes come after writing began and must say what became of the old content.
CfgFile::Result reportOf(const QString& path, const InPlaceWrite& write) {
    switch (write.outcome) {
    case InPlaceWrite::Outcome::Written:
        return {true, {}};
    case InPlaceWrite::Outcome::Unreadable:
        return {false, cannotSaveSafely(path, "its content could not be read to keep a copy",
                                        write.reason)};
    case InPlaceWrite::Outcome::NoRoom:
        return {false, cannotSaveSafely(path, "room for the new content could not be reserved",
                                        write.reason)};
    case InPlaceWrite::Outcome::FailedAndRestored:
        return {false, cannotWrite(path, write.reason) + " Its old content has been put back."};
    case InPlaceWrite::Outcome::FailedAndDamaged:
        return {false, cannotWrite(path, write.reason) +
                           QStringLiteral(" Putting its old content back failed as well (%1): "
                                          "the file may be damaged.")
                               .arg(write.restoreReason)};
    }
    // Reached only by a value outside the enumeration. The switch has no default, so that a
    // compiler can warn when a new outcome is not handled.
    return {false, cannotWrite(path, write.reason)};
}

} // namespace

std::optional<QByteArray> CfgFile::bytesOf(const QString& text, QString* error) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    const qsizetype bad = Windows1252::firstUnencodable(text);
    // Of the two problems, the one that comes earlier in the text is reported, so the user can
    // work from top to bottom.
    if (nul >= 0 && (bad < 0 || nul < bad)) {
        *error = QStringLiteral("The character NUL (U+0000) on line %1 cannot be written in a CFG "
                                "file: the game stops reading the file there. Remove it and save "
                                "again.")
                     .arg(lineOf(text, nul));
        return std::nullopt;
    }
    if (bad >= 0) {
        *error = QStringLiteral("The character %1 on line %2 cannot be written in a CFG file, "
                                "whose characters are those of Windows-1252. Replace it and "
                                "save again.")
                     .arg(describeCharacter(text, bad))
                     .arg(lineOf(text, bad));
        return std::nullopt;
    }
    QString withCrLf = text;
    // The text must hold bare LF only, since a CR already before an LF would be doubled. "a\nb"
    // becomes four bytes, and the byte count that save reports includes the added CR.
    withCrLf.replace(u'\n', QStringLiteral("\r\n"));
    return Windows1252::encode(withCrLf);
}

CfgFile::Result CfgFile::save(const QString& path, const QString& text) {
    QString problem;
    const std::optional<QByteArray> bytes = bytesOf(text, &problem);
    if (!bytes)
        return {false, QStringLiteral("Cannot save \"%1\".\n\n%2").arg(shown(path), problem)};
    Result result = writeReplacing(path, *bytes);
    if (result.saved) {
        result.lineCount = lineCountOf(text);
        result.byteCount = bytes->size();
    }
    return result;
}

CfgFile::Result CfgFile::writeReplacing(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // A folder that takes no new file may still hold a writable file to save over.
        if (QFileInfo(path).isFile())
            return writeInPlace(path, bytes);
        return {
            false,
            QStringLiteral("Cannot create file \"%1\". %2.").arg(shown(path), file.errorString())};
    }
    // Written past QSaveFile's buffer: it can lose the error of its last flush (a full disk)
    // and swap in a short file.
    FileHandle handle(file.handle());
    // The sync comes before the commit, so that a write error the disk reports late still leaves
    // the old file in its place.
    if (!handle.writeAt(0, bytes) || !handle.sync())
        return {false, cannotWrite(path, handle.errorString())}; // `file` drops its copy
    // Only here does the new content take the place of the old; on every earlier return the target
    // still has its old bytes.
    if (!file.commit())
        return {false, cannotWrite(path, file.errorString())};
    return {true, {}};
}

CfgFile::Result CfgFile::writeInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // ReadWrite keeps the present content, where WriteOnly alone would empty the file before
    // InPlaceWrite could read its copy. Unbuffered keeps QFile from holding data of its own beside
    // the direct calls on the descriptor.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return {false, cannotWrite(path, file.errorString())};
    FileHandle handle(file.handle());
    return reportOf(path, InPlaceWrite::run(handle, bytes));
}

} // namespace cfg
