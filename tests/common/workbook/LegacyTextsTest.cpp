#include "Workbook.h"
#include "WorkbookTestSupport.h"
#include <QFile>

namespace {

// Every cell of a table with a value, one line each: "column,row: text"
// (line breaks and tabs of the text escaped), after a line with the counts.
std::string SheetTexts(const TDataTable& table)
{
    std::string lines =
        "columns " + std::to_string(table.ColCount()) + ", rows " + std::to_string(table.RowCount()) + "\n";
    for (int row = 0; row < table.RowCount(); ++row)
        for (int column = 0; column < table.ColCount(); ++column)
            if (const QString text = table.Cells(column, row); !text.isEmpty())
                lines += std::to_string(column) + "," + std::to_string(row) + ": "
                         + QString(text)
                               .replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                               .replace(QLatin1Char('\n'), QLatin1String("\\n"))
                               .replace(QLatin1Char('\r'), QLatin1String("\\r"))
                               .replace(QLatin1Char('\t'), QLatin1String("\\t"))
                               .toStdString()
                         + "\n";
    return lines;
}

std::string FixtureText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Legacy workbooks read cell for cell as they always have: each fixture's
// texts were recorded beside it, in its name plus ".cells".
class LegacyTexts : public WorkbookTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LegacyTexts, MatchTheRecordedTexts)
{
    TDataTable table;
    ReadWorkbook(table, FixturePath(GetParam()), QLatin1Char(','));
    EXPECT_EQ(SheetTexts(table), FixtureText(FixturePath(GetParam()) + QLatin1String(".cells")));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LegacyTexts, ::testing::Values("calc.xls", "formulas.xls", "small.xls"),
                         [](const auto& info) {
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

}
