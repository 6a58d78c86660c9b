/*
 * Keeps a list of file paths without duplicates, newest first, and copies it to and from numbered
 * values in the settings store. When the store's key cannot be opened, loading gives an empty list
 * and saving does nothing.
 */
#include "RecentFiles.h"
#include "TorvellSettingsKey.h"
#include <QFileInfo>

namespace {
const QString kKey = QStringLiteral("Recent files");

QString valueName(int position)
{
    return QStringLiteral("File%1").arg(position + 1);
}

// One form for one file, so that a file opened by a relative path and by
// its full path is listed once.
QString samePathForm(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}
}

RecentFiles RecentFiles::Load(const QString& storeRoot)
{
    RecentFiles recent;
    SettingsAccessor accessor(storeRoot);
    if (!OpenTorvellSubkey(accessor, kKey))
        return recent;
    for (int k = 0; k < kLimit; ++k) {
        const QString path = accessor.ReadString(valueName(k));
        // An empty or repeated value is skipped and the later ones move up, so gaps in the store
        // do not reach the list.
        if (!path.isEmpty() && !recent.paths_.contains(path))
            recent.paths_ << path;
    }
    return recent;
}

void RecentFiles::save(const QString& storeRoot) const
{
    SettingsAccessor accessor(storeRoot);
    if (!OpenTorvellSubkey(accessor, kKey))
        return;
    // All eight values are written, the unused ones as empty text: after a list of three, File4 to
    // File8 no longer hold older paths.
    for (int k = 0; k < kLimit; ++k)
        accessor.WriteString(valueName(k), paths_.value(k));
}

void RecentFiles::add(const QString& path)
{
    const QString file = samePathForm(path);
    paths_.removeAll(file);
    paths_.prepend(file);
    while (paths_.size() > kLimit)
        paths_.removeLast();
}

void RecentFiles::remove(const QString& path)
{
    paths_.removeAll(samePathForm(path));
}
