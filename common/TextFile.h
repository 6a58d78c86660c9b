#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// Reads the lines of a text file of the system. A UTF-8 or UTF-16 byte-order
// mark is honoured; otherwise valid UTF-8 is read as UTF-8, anything else as
// Windows-1251. Lines end at CR LF, LF or CR; a last line without a break
// still counts; any bytes give lines (binary ones too). Fails with
// "Cannot open file \"%s\". %s" carrying the system's reason, or for a
// file of more lines than a 32-bit count holds.
QStringList ReadTextFile(const QString& path);

// The same lines handed over one by one, in order, for readers that place
// them at once: they then need no list of every line beside the text.
void ReadTextFileLines(const QString& path, const std::function<void(QString&&)>& lineRead);

// Writes the lines, each followed by CR LF, in UTF-8 without a byte-order
// mark, through TextFileWriter: a failed write leaves the previous file
// whole. Fails with "Cannot create file \"%s\". %s".
void WriteTextFile(const QString& path, const QStringList& lines);
