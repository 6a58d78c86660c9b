#include "RecentFiles.h"
#include "SettingsKeyLock.h"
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

// The stored list, read through an accessor opened at its key.
QStringList storedPaths(const SettingsAccessor& accessor, QStringList& notices)
{
    QStringList paths;
    for (int k = 0; k < RecentFiles::kLimit; ++k) {
        const QString path = accessor.ReadStringNoting(valueName(k), notices);
        if (!path.isEmpty() && !paths.contains(path))
            paths << path;
    }
    return paths;
}
}

RecentFiles RecentFiles::Load(const QString& storeRoot, QStringList* notices)
{
    RecentFiles recent;
    SettingsAccessor accessor(storeRoot);
    QStringList told;
    if (OpenTorvellSubkey(accessor, kKey))
        recent.paths_ = storedPaths(accessor, notices ? *notices : told);
    return recent;
}

void RecentFiles::save(const QString& storeRoot)
{
    SettingsAccessor probe(storeRoot);
    if (!OpenTorvellSubkey(probe, kKey))
        return;
    const SettingsKeyLock lock(probe.CurrentKeyFolder());
    // Read again under the lock: what another window wrote until now counts.
    SettingsAccessor accessor(storeRoot);
    OpenTorvellSubkey(accessor, kKey);
    QStringList ignored;
    for (const QString& path : storedPaths(accessor, ignored))
        if (paths_.size() < kLimit && !paths_.contains(path) && !removed_.contains(path))
            paths_ << path;
    for (int k = 0; k < kLimit; ++k)
        accessor.WriteString(valueName(k), paths_.value(k));
}

void RecentFiles::add(const QString& path)
{
    const QString file = samePathForm(path);
    paths_.removeAll(file);
    removed_.removeAll(file);
    paths_.prepend(file);
    while (paths_.size() > kLimit)
        paths_.removeLast();
}

void RecentFiles::remove(const QString& path)
{
    const QString file = samePathForm(path);
    paths_.removeAll(file);
    removed_ << file;
}
