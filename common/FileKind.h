#pragma once
#include <QString>

enum class FileKind { None, Workbook, Project, DataBase, Text };

// The kind of a file named on the command line, by the exact spelling of its
// extension (from the last dot on): ".XLS" ".xls" ".xlsx" ".XLSx" workbook,
// ".tsp" ".TSP" project, ".tsdb" ".TSDB" data base, ".txt" ".TXT" text.
FileKind FileKindOf(const QString& path);
