#pragma once
#include <QString>
#include <QStringList>

enum class FileKind { None, Workbook, Project, DataBase, Text, Delimited };

// The kind of a file named on the command line, by its extension (from the
// last dot on), matched without regard to case: ".xls", ".xlsx" and ".ods"
// workbook, ".tsp" project, ".tsdb" data base, ".txt" text, ".csv" and
// ".tsv" delimited text.
FileKind FileKindOf(const QString& path);

// Every extension FileKindOf knows, in lower case with its dot, in the order
// above: what a program's usage names as the files it opens.
QStringList FileKindExtensions();
