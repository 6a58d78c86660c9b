#pragma once
#include <QString>
#include <QtGlobal>

// What a path names once its links are followed.
enum class PathKind { Missing, RegularFile, Folder, DeviceOrPipe };
PathKind KindOfPath(const QString& path);

// The readers of the system's files open regular files only: opening a
// pipe that nobody writes to waits for ever, and a device such as
// /dev/zero never ends. Fails with "Cannot open file \"%s\". It is not a
// regular file." for a folder, a device or a pipe; a missing file is left
// to the opening, which names the system's reason.
void RequireRegularFile(const QString& path);

// The same for a file that is read whole, such as a settings or language
// file: one larger than `limit` bytes fails with a message naming the
// limit and `what` the file is ("settings file").
void RequireRegularFile(const QString& path, qint64 limit, const QString& what);
