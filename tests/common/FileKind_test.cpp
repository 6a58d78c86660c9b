/*
 * Holds FileKindOf to particular spellings of each extension, through a table of paths and
 * expected kinds.
 */
#include "FileKind.h"
#include <gtest/gtest.h>

namespace {

TEST(FileKindOf, ExactSpellingsOfTheExtension)
{
    // Case is not simply ignored in these rows: XLS and XLSx are expected as Workbook, but XLSX
    // and Xls as None.
    const std::pair<const char*, FileKind> cases[] = {
        {"a.xls", FileKind::Workbook},   {"a.XLS", FileKind::Workbook},
        {"a.xlsx", FileKind::Workbook},  {"a.XLSx", FileKind::Workbook},
        {"a.XLSX", FileKind::None},      {"a.Xls", FileKind::None},
        {"p.tsp", FileKind::Project},    {"p.TSP", FileKind::Project},
        {"p.Tsp", FileKind::None},       {"d.tsdb", FileKind::DataBase},
        {"d.TSDB", FileKind::DataBase},  {"d.Tsdb", FileKind::None},
        {"t.txt", FileKind::Text},       {"t.TXT", FileKind::Text},
        {"t.Txt", FileKind::None},       {"/home/u/data.old.tsdb", FileKind::DataBase},
        {"archive.tsdb.bak", FileKind::None},
        {"noextension", FileKind::None}, {"", FileKind::None},
        {"/data.tsdb/readme", FileKind::None},  // the dot is in a folder's name
        {".txt", FileKind::Text},        {"a.txt ", FileKind::None},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so the printed path tells which rows failed.
    for (const auto& [path, kind] : cases)
        EXPECT_EQ(FileKindOf(QString::fromUtf8(path)), kind) << path;
}

}
