#include "OutputFolder.h"
#include "Failure.h"
#include <QDir>
#include <QFileInfo>

OutputFolder::OutputFolder(const QString& path)
{
    // The levels that do not exist yet, deepest first, before any is made.
    for (QString level = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
         !QFileInfo::exists(level) && !QDir(level).isRoot(); level = QFileInfo(level).path())
        made_ << level;
    if (!QDir().mkpath(path))
        throw Failure(QStringLiteral("Cannot create the folder \"%1\".").arg(path));
}

OutputFolder::~OutputFolder()
{
    // rmdir takes only an empty folder away: the first that holds anything
    // keeps itself and the levels above.
    for (const QString& level : std::as_const(made_))
        if (!QDir().rmdir(level))
            break;
}
