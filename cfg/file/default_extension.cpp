/*
 * Appends an extension to a path whose file name has none.
 */
#include <cfg/file/default_extension.h>
#include <QFileInfo>

namespace cfg {

QString withDefaultExtension(const QString& path, const QString& extension) {
    if (path.isEmpty())
        return path;
    // Only the file name counts: the dot in "cfg.d/server" belongs to the folder.
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0 && dot < name.size() - 1)
        return path;
    if (dot == name.size() - 1)
        return path + extension;
    return path + u'.' + extension;
}

} // namespace cfg
