/*
 * Runs FileKindOf over a table of paths, each paired with the kind expected for its extension in
 * lower, upper or mixed case. The paths are plain strings, and the test creates no files for them.
 */
#include "FileKind.h"
#include <gtest/gtest.h>

namespace {

// The last dot decides: data.old.tsdb is expected as DataBase, a.csv.txt as Text and
// archive.tsdb.bak as None. The extension has to match whole, so a.od, a.odsx and "a.txt " with
// its trailing space give None.
TEST(FileKindOf, ExtensionsInAnyCase)
{
    // clang-format off
    const std::pair<const char*, FileKind> cases[] = {
        {"a.xls", FileKind::Workbook},   {"a.XLS", FileKind::Workbook},
        {"a.xlsx", FileKind::Workbook},  {"a.XLSx", FileKind::Workbook},
        {"DATA.XLSX", FileKind::Workbook}, {"a.Xls", FileKind::Workbook},
        {"sheet.ods", FileKind::Workbook}, {"SHEET.ODS", FileKind::Workbook},
        {"p.tsp", FileKind::Project},    {"p.TSP", FileKind::Project},
        {"p.Tsp", FileKind::Project},    {"d.tsdb", FileKind::DataBase},
        {"d.TSDB", FileKind::DataBase},  {"Run.TSDB", FileKind::DataBase},
        {"d.Tsdb", FileKind::DataBase},
        {"t.txt", FileKind::Text},       {"t.TXT", FileKind::Text},
        {"notes.TXT", FileKind::Text},   {"t.Txt", FileKind::Text},
        {"/home/u/data.old.tsdb", FileKind::DataBase},
        {"archive.tsdb.bak", FileKind::None}, {"a.odsx", FileKind::None},
        {"a.od", FileKind::None},
        {"noextension", FileKind::None}, {"", FileKind::None},
        {"/data.tsdb/readme", FileKind::None},  // the dot is in a folder's name
        {".txt", FileKind::Text},        {"a.txt ", FileKind::None},
        {"log.csv", FileKind::Delimited}, {"LOG.CSV", FileKind::Delimited},
        {"scope.Tsv", FileKind::Delimited}, {"a.csv.txt", FileKind::Text},
    };
    // clang-format on
    for (const auto& [path, kind] : cases)
        EXPECT_EQ(FileKindOf(QString::fromUtf8(path)), kind) << path;
}

}
