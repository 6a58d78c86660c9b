/*
 * Carries a read error as a pattern until the path is known, then turns it into a Failure.
 * OpenForReading does both at once because it already has the path; what() of a ReadFailure still
 * shows the bare placeholders.
 */
#include "ReadFailure.h"
#include "RegularFile.h"

ReadFailure::ReadFailure(const QString& pattern, NameShown shown)
    : std::runtime_error(pattern.toStdString()), pattern_(pattern), shown_(shown)
{
}

ReadFailure::ReadFailure(const QString& pattern, const QString& reason, NameShown shown)
    : std::runtime_error(pattern.toStdString()), pattern_(pattern), reason_(reason), shown_(shown)
{
}

ReadFailure ReadFailure::cannotOpen(const QString& reason, NameShown shown)
{
    return ReadFailure(QStringLiteral("Cannot open file \"%1\". %2"), reason, shown);
}

Failure ReadFailure::naming(const QString& path) const
{
    const QString name = shown_ ? shown_(path) : path;
    // Name and reason go in by one call, so a "%2" inside a file name is not taken for the
    // reason's place.
    return Failure(reason_ ? pattern_.arg(name, *reason_) : pattern_.arg(name));
}

void OpenForReading(QFile& file, const QString& path)
{
    RequireRegularFile(path);
    file.setFileName(path);
    // Unbuffered: the readers read large pieces of their own.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw ReadFailure::cannotOpen(file.errorString()).naming(path);
}
