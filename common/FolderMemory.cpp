#include "FolderMemory.h"
#include "Failure.h"
#include "SettingsKeyLock.h"
#include "TorvellSettingsKey.h"
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace {
const QString kFolders = QStringLiteral("Folders");

// What this run chose, in the store or not: the store may be missing or
// unwritable, and the user still expects the next dialog where the last
// one ended.
QHash<QString, QString>& chosenThisRun()
{
    static QHash<QString, QString> folders;
    return folders;
}

QString stored(const QString& root, const QString& kind)
{
    SettingsAccessor accessor(root);
    if (!OpenTorvellSubkey(accessor, kFolders))
        return {};
    return accessor.ReadString(kind);
}
}

FolderMemory::FolderMemory(QString storeRoot) : root_(std::move(storeRoot)) {}

FolderMemory::FolderMemory() : FolderMemory(SettingsAccessor::UserSettingsRoot()) {}

QString FolderMemory::folderFor(const QString& kind) const
{
    // The line break keeps root and kind apart, so that "a" + "bc" and "ab" + "c" are different
    // keys.
    QString folder = chosenThisRun().value(root_ + QLatin1Char('\n') + kind);
    if (folder.isEmpty()) {
        try {
            folder = stored(root_, kind);
        } catch (const Failure&) {
            folder.clear();
        }
    }
    // Checked at each lookup without forgetting the entry: a folder that comes back is used again.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return QDir::homePath();
    return folder;
}

void FolderMemory::remember(const QString& kind, const QString& chosenFile)
{
    const QString folder = QFileInfo(chosenFile).absolutePath();
    chosenThisRun().insert(root_ + QLatin1Char('\n') + kind, folder);
    try {
        // Under the key's lock the accessor reads the folders as they are
        // now, so another program's folder written meanwhile is kept.
        SettingsAccessor probe(root_);
        if (!OpenTorvellSubkey(probe, kFolders))
            return;
        const SettingsKeyLock lock(probe.CurrentKeyFolder());
        SettingsAccessor accessor(root_);
        if (OpenTorvellSubkey(accessor, kFolders))
            accessor.WriteString(kind, folder);
    } catch (const Failure&) {
    }
}

QString FolderKindOfFilters(const QStringList& filters)
{
    // "Data (*.csv *.tsv)" gives "csv" and "(*.*)" gives "*"; an empty list or a filter without
    // "*." gives "any".
    static const QRegularExpression firstPattern(QStringLiteral("\\*\\.([^ ;)|]+)"));
    const QRegularExpressionMatch match = firstPattern.match(filters.value(0));
    return match.hasMatch() ? match.captured(1).toLower() : QStringLiteral("any");
}
