#include "TableFiles.h"
#include "TextFile.h"
#include "ZipArchive.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

// A data-base file written on a machine whose decimal mark is ".", then
// converted to a workbook on a machine of either mark: every line the
// data-base reader keeps in its column as a number is a number cell, every
// other one a text cell.
struct CellCase {
    const char* line;
    const char* cell;  // how the cell stands in the sheet
};

const CellCase kCells[] = {
    {"Давление", " t=\"inlineStr\"><is><t>Давление</t></is>"},
    {"0.1", "><v>0.1</v>"},
    {"2,5", "><v>2.5</v>"},
    {"-1.5E-3", "><v>-0.0015</v>"},
    {" 7 ", "><v>7</v>"},
};

std::string cellXml(const std::string& sheet, int row)
{
    const std::string start = "<c r=\"A" + std::to_string(row) + "\"";
    const std::size_t at = sheet.find(start);
    if (at == std::string::npos)
        return {};
    return sheet.substr(at + start.size(), sheet.find("</c>", at) - at - start.size());
}

class ConversionUnderEitherMark : public ::testing::TestWithParam<char> {};

TEST_P(ConversionUnderEitherMark, NumbersOfEitherMarkBecomeNumberCells)
{
    const QChar separator = QLatin1Char(GetParam());
    QTemporaryDir dir;
    QStringList lines{QStringLiteral("1"), QString::number(std::size(kCells))};
    for (const CellCase& c : kCells)
        lines << QString::fromUtf8(c.line);
    WriteTextFile(dir.filePath(QStringLiteral("in.tsdb")), lines);

    const TDataTable table = ReadTableFile(SourceKind::DataBase, dir.filePath(QStringLiteral("in.tsdb")), separator);
    const QString workbook = dir.filePath(QStringLiteral("out.xlsx"));
    WriteTableFile(TargetFormat::Workbook, table, workbook, separator);

    QFile file(workbook);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const ZipArchive archive(file);
    const std::string sheet = archive.read(*archive.find("xl/worksheets/sheet1.xml"));
    for (int row = 0; row < static_cast<int>(std::size(kCells)); ++row)
        EXPECT_EQ(cellXml(sheet, row + 1), kCells[row].cell) << "line \"" << kCells[row].line << "\"";
}

INSTANTIATE_TEST_SUITE_P(Locales, ConversionUnderEitherMark, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

}
