#pragma once
#include <QString>
#include <optional>

// The formats the converter writes, and how a written file is named:
// every file carries one extension of its format.
enum class TargetFormat { DataBase, Workbook, Delimited };

// The items of the format box.
inline const QString kDataBaseItem = QStringLiteral("tsdb");
inline const QString kWorkbookItem = QStringLiteral("xls, xlsx");
inline const QString kDelimitedItem = QStringLiteral("csv");

// The format a text of the format box names; nullopt for a typed text that
// is neither item.
std::optional<TargetFormat> FormatOfBoxText(const QString& text);

// The format an output path names by its extension (".tsdb"; ".xlsx" or
// ".xls"; ".csv"; any case); nullopt for any other.
std::optional<TargetFormat> FormatOfPath(const QString& path);

// The path a target name is written to. An extension of the other format
// is dropped first ("out.xlsx" written as a data-base file is "out.tsdb").
// Then ".tsdb" is appended unless the name already ends with it; for a
// workbook, a name ending in ".xlsx" stays as it is, one ending in ".xls"
// gets "x" appended (workbooks are written as .xlsx), any other ".xlsx";
// delimited text gets ".csv" unless it ends with it.
QString OutputPath(const QString& target, TargetFormat format);
