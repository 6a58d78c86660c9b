#pragma once
#include "ConversionFormat.h"
#include "DataTable.h"
#include "DelimitedTextFile.h"
#include "Workbook.h"
#include <QChar>
#include <QString>
#include <optional>

// The kinds of file the converter opens.
enum class SourceKind { Workbook, DataBase, Text, Delimited };

// The kind an input path names by its extension (".xlsx", ".xls", ".ods";
// ".tsdb"; ".txt"; ".csv", ".tsv"; any case); nullopt for any other.
std::optional<SourceKind> SourceKindOfPath(const QString& path);

// Reads the file with the reader of its kind into a new table (a table
// after Clear, so nothing of an earlier file stays). notice, when given,
// receives the reader's notice for the user (what a workbook read could not
// carry over, the counts a data-base file did not declare), or the empty text.
// Delimited text is read with what `choice` settles, the rest detected.
TDataTable ReadTableFile(SourceKind kind, const QString& path, QChar decimalSeparator, QString* notice = nullptr,
                         const DelimitedTextChoice& choice = {});

// Writes the table in the format to exactly that path (see OutputPath).
// A table holding cells beyond its counts (a file of more columns or rows
// than a table shows) fails with "Cannot create file \"%s\". ..." naming
// how far its cells go, and nothing is written.
void WriteTableFile(TargetFormat format, const TDataTable& table, const QString& path, QChar decimalSeparator);
