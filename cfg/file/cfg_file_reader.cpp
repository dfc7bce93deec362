#include <cfg/file/cfg_file_reader.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace cfg {

CfgOpenResult CfgFileReader::read(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return refused(path, QStringLiteral("There is no such file"));
    if (info.isDir())
        return refused(path, QStringLiteral("It is a folder"));
    // A pipe or a device would be read for as long as it gives bytes.
    if (!info.isFile())
        return refused(path, QStringLiteral("It is not a regular file"));
    const QString tooLarge =
        QStringLiteral("It is larger than 1 MiB (%L1 bytes), the most that Tolvane opens")
            .arg(kMaxBytes);
    if (info.size() > kMaxBytes)
        return refused(path, tooLarge);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(path, file.errorString());
    // Read to one byte past the limit: the file may have grown since it was looked at.
    const QByteArray bytes = file.read(kMaxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return refused(path, file.errorString());
    if (bytes.size() > kMaxBytes)
        return refused(path, tooLarge);
    CfgOpenResult opened = CfgDecoding::decode(bytes);
    if (!opened.cfg)
        return refused(path, opened.reason);
    return opened;
}

CfgOpenResult CfgFileReader::refused(const QString& path, const QString& reason) {
    return {std::nullopt,
            QStringLiteral("Cannot open \"%1\". %2.").arg(QDir::toNativeSeparators(path), reason)};
}

} // namespace cfg
