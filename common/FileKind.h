#pragma once
#include <QString>

enum class FileKind { None, Workbook, Project, DataBase, Text, Delimited };

// The kind of a file named on the command line, by its extension (from the
// last dot on), matched without regard to case: ".xls", ".xlsx" and ".ods"
// workbook, ".tsp" project, ".tsdb" data base, ".txt" text, ".csv" and
// ".tsv" delimited text.
FileKind FileKindOf(const QString& path);
