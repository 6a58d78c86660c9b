#pragma once
#include <QString>
#include <QStringList>

// Reads the lines of a text file of the system. A UTF-8 or UTF-16 byte-order
// mark is honoured; otherwise valid UTF-8 is read as UTF-8, anything else as
// Windows-1251. Lines end at CR LF, LF or CR; a last line without a break
// still counts. Fails with "Cannot open file \"%s\". %s".
QStringList ReadTextFile(const QString& path);

// Writes the lines, each followed by CR LF, in UTF-8 without a byte-order
// mark. The text goes to a temporary file beside the target that replaces
// it only when complete, so a failed write leaves the previous file whole.
// Fails with "Cannot create file \"%s\". %s".
void WriteTextFile(const QString& path, const QStringList& lines);
