/*
 * Checks how names decide formats: the path a converted file is written to, the format box texts
 * that count as a format, and the kind of source or target an extension stands for. The cases are
 * plain tables of inputs and expected results, so a new rule is added as a new row or line.
 */
#include "ConversionFormat.h"
#include "TableFiles.h"
#include <gtest/gtest.h>

namespace {

struct NamingCase {
    const char* target;
    TargetFormat format;
    const char* written;
};

TEST(OutputPath, EveryWrittenFileCarriesOneExtensionOfItsFormat)
{
    // An extension of the wanted format is kept as typed, in any case. One of another format the
    // converter writes is replaced, and any other, such as .txt or .tsv, stays with the new one
    // added after it. Only the last extension counts, dots in folder names do not, and a name that
    // is nothing but ".xlsx" is kept whole. ".XLS" gains just an "x", giving ".XLSx".
    const NamingCase cases[] = {
        {"/d/table", TargetFormat::DataBase, "/d/table.tsdb"},
        {"/d/table.tsdb", TargetFormat::DataBase, "/d/table.tsdb"},
        {"/d/table.TSDB", TargetFormat::DataBase, "/d/table.TSDB"},
        {"/d/table.xlsx", TargetFormat::DataBase, "/d/table.tsdb"},
        {"/d/table.XLS", TargetFormat::DataBase, "/d/table.tsdb"},
        {"/d/r2.xlsx.tsdb", TargetFormat::DataBase, "/d/r2.xlsx.tsdb"},
        {"/d/table.txt", TargetFormat::DataBase, "/d/table.txt.tsdb"},
        {"/d/.xlsx", TargetFormat::DataBase, "/d/.xlsx.tsdb"},
        {"/d/table", TargetFormat::Workbook, "/d/table.xlsx"},
        {"/d/table.xlsx", TargetFormat::Workbook, "/d/table.xlsx"},
        {"/d/table.xls", TargetFormat::Workbook, "/d/table.xlsx"},
        {"/d/table.XLS", TargetFormat::Workbook, "/d/table.XLSx"},
        {"/d/table.tsdb", TargetFormat::Workbook, "/d/table.xlsx"},
        {"/d/a.b.TSDB", TargetFormat::Workbook, "/d/a.b.xlsx"},
        {"/d.v2/table", TargetFormat::Workbook, "/d.v2/table.xlsx"},
        {"/d/table", TargetFormat::Delimited, "/d/table.csv"},
        {"/d/table.CSV", TargetFormat::Delimited, "/d/table.CSV"},
        {"/d/table.xlsx", TargetFormat::Delimited, "/d/table.csv"},
        {"/d/table.csv", TargetFormat::DataBase, "/d/table.tsdb"},
        {"/d/table.tsv", TargetFormat::Delimited, "/d/table.tsv.csv"},
    };
    for (const NamingCase& c : cases)
        EXPECT_EQ(OutputPath(QString::fromUtf8(c.target), c.format).toStdString(), c.written) << c.target;
}

TEST(FormatBox, OnlyTheItemsNameAFormat)
{
    EXPECT_EQ(FormatOfBoxText(QStringLiteral("tsdb")), TargetFormat::DataBase);
    EXPECT_EQ(FormatOfBoxText(QStringLiteral("xls, xlsx")), TargetFormat::Workbook);
    EXPECT_EQ(FormatOfBoxText(QStringLiteral("csv")), TargetFormat::Delimited);
    // The comparison is exact: another case, a trailing space or half of the "xls, xlsx" item
    // gives no format.
    for (const char* typed : {"", "xls", "xlsx", "TSDB", "tsdb ", "CSV", "tsv"})
        EXPECT_EQ(FormatOfBoxText(QString::fromUtf8(typed)), std::nullopt) << typed;
}

TEST(PathKinds, ExtensionsTellTheBatchModeWhatToReadAndWrite)
{
    EXPECT_EQ(SourceKindOfPath(QStringLiteral("a.xlsx")), SourceKind::Workbook);
    EXPECT_EQ(SourceKindOfPath(QStringLiteral("a.XLS")), SourceKind::Workbook);
    EXPECT_EQ(SourceKindOfPath(QStringLiteral("a.ods")), SourceKind::Workbook);
    EXPECT_EQ(SourceKindOfPath(QStringLiteral("a.tsdb")), SourceKind::DataBase);
    EXPECT_EQ(SourceKindOfPath(QStringLiteral("a.txt")), SourceKind::Text);
    EXPECT_EQ(SourceKindOfPath(QStringLiteral("a.csv")), SourceKind::Delimited);
    EXPECT_EQ(SourceKindOfPath(QStringLiteral("a.TSV")), SourceKind::Delimited);
    EXPECT_EQ(SourceKindOfPath(QStringLiteral("a.dat")), std::nullopt);
    // Without a dot this is a bare file name, not an extension.
    EXPECT_EQ(SourceKindOfPath(QStringLiteral("xlsx")), std::nullopt);
    EXPECT_EQ(FormatOfPath(QStringLiteral("b.tsdb")), TargetFormat::DataBase);
    EXPECT_EQ(FormatOfPath(QStringLiteral("b.xls")), TargetFormat::Workbook);
    EXPECT_EQ(FormatOfPath(QStringLiteral("b.XLSX")), TargetFormat::Workbook);
    EXPECT_EQ(FormatOfPath(QStringLiteral("b.Csv")), TargetFormat::Delimited);
    // Text can be read but is not a format to write, so the same .txt that names a source above
    // names no target.
    EXPECT_EQ(FormatOfPath(QStringLiteral("b.txt")), std::nullopt);
}

}
