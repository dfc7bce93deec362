/*
 * Turns a script into Windows-1252 bytes and writes them to disk. save() has bytesOf() encode the
 * whole text before it opens the file, so a character that cannot be encoded leaves the disk
 * untouched. Failures come back as messages for the user.
 */
#include "cfg_file.h"

#include "windows1252.h"

#include <QDir>
#include <QSaveFile>

namespace cfg {
namespace {

QString describeCharacter(QStringView text, qsizetype index) {
    // Converting from UTF-16 joins a surrogate pair into one code point, so a character outside
    // the basic plane is named whole.
    const char32_t code = text.mid(index).toUcs4().value(0);
    const QString number = QString::number(static_cast<uint>(code), 16).toUpper();
    return QStringLiteral("\"%1\" (U+%2)")
        .arg(QString::fromUcs4(&code, 1), number.rightJustified(4, u'0'));
}

} // namespace

std::optional<QByteArray> CfgFile::bytesOf(const QString& text, QString* error) {
    const qsizetype bad = Windows1252::firstUnencodable(text);
    if (bad >= 0) {
        const qsizetype line = QStringView(text).left(bad).count(u'\n') + 1;
        *error = QStringLiteral("The character %1 on line %2 cannot be written in a CFG file, "
                                "whose characters are those of Windows-1252. Replace it and "
                                "save again.")
                     .arg(describeCharacter(text, bad))
                     .arg(line);
        return std::nullopt;
    }
    QString withCrLf = text;
    withCrLf.replace(u'\n', QStringLiteral("\r\n"));
    return Windows1252::encode(withCrLf);
}

CfgFile::Result CfgFile::save(const QString& path, const QString& text) {
    const QString shownPath = QDir::toNativeSeparators(path);
    QString problem;
    const std::optional<QByteArray> bytes = bytesOf(text, &problem);
    if (!bytes)
        return {false, QStringLiteral("Cannot save \"%1\".\n\n%2").arg(shownPath, problem)};

    QSaveFile file(path);
    // A folder that takes no new files may still hold a writable file to save over.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return {
            false,
            QStringLiteral("Cannot create file \"%1\". %2.").arg(shownPath, file.errorString())};
    // Some write errors show up only in commit(), which also puts the finished file in place, so
    // both results are checked.
    if (file.write(*bytes) != bytes->size() || !file.commit())
        return {false,
                QStringLiteral("Cannot write file \"%1\". %2.").arg(shownPath, file.errorString())};
    return {true, {}};
}

} // namespace cfg
