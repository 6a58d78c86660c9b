// A workbook as both programs open it: a sheet without a header row gets
// "Column N" names (its data-base file once read back as one column), and a
// units row below the names is joined to them as a delimited file's is.
#include "DataBaseFile.h"
#include "NumberText.h"
#include "TableOfColumns.h"
#include "Workbook.h"
#include "WorkbookTestSupport.h"
#include <random>

namespace {
class WorkbookNamesTest : public WorkbookTest {
protected:
    // The cells as ReadWorkbookTable gives them, and its notice.
    std::pair<TDataTable, QString> open(const TDataTable& sheet)
    {
        WriteWorkbook(sheet, file("in.xlsx"), QLatin1Char('.'));
        TDataTable table;
        const QString notice = ReadWorkbookTable(table, file("in.xlsx"), QLatin1Char('.'));
        return {std::move(table), notice};
    }
};
}

TEST_F(WorkbookNamesTest, ASheetWithoutHeaderGetsColumnNamesAndItsDataBaseReadsBackEqual)
{
    const auto [table, notice] = open(TableOfColumns({{"1", "2", "3"}, {"4.5", "5", "6"}}));
    EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
    ExpectCells(table, {{0, 0, "Column 1"}, {1, 0, "Column 2"}, {0, 1, "1"}, {1, 1, "4.5"}, {1, 3, "6"}});
    // Three rows of values, the names, and the two rows a sheet adds.
    EXPECT_EQ(table.RowCount(), 6);
    SaveDataBaseFile(table, file("out.tsdb"), QLatin1Char('.'));
    TDataTable back;
    EXPECT_EQ(LoadDataBaseFile(file("out.tsdb"), back, QLatin1Char('.')), QString());
    EXPECT_EQ(back.ColCount(), table.ColCount());
    EXPECT_EQ(back.RowCount(), table.RowCount());
    for (int c = 0; c < table.ColCount(); ++c)
        for (int r = 0; r < table.RowCount(); ++r)
            EXPECT_EQ(back.Cells(c, r), table.Cells(c, r)) << c << " " << r;
}

TEST_F(WorkbookNamesTest, AUnitsRowIsJoinedToTheNames)
{
    const auto [table, notice] =
        open(TableOfColumns({{"Time", "s", "0", "1"}, {"Temperature", "°C", "20.5", "21"}, {"Note", "", "ok", "ok"}}));
    ExpectCells(table, {{0, 0, "Time, s"}, {1, 0, "Temperature, °C"}, {2, 0, "Note"}, {1, 1, "20.5"}, {2, 2, "ok"}});
    EXPECT_EQ(table.RowCount(), 5);
    EXPECT_EQ(notice, "The row below the names holds units: they were joined to the names, as \"Time, s\".");
}

TEST_F(WorkbookNamesTest, NamesAndValuesStayAsTheyAre)
{
    const std::vector<std::vector<QString>> sheets[] = {
        {{"t", "1", "2"}, {"v", "3", "4"}},                  // names, then values
        {{"Stamp", "12:00", "12:01"}, {"U", "1", "2"}},      // a text column is no units row
        {{"t", "0", "1"}, {"v", "-", "2"}},                  // a row holding a number neither
        {{"Name", "Bob", "Ann"}, {"City", "Oslo", "Rome"}},  // nor texts above texts
    };
    for (const auto& sheet : sheets) {
        const TDataTable written = TableOfColumns(sheet);
        const auto [table, notice] = open(written);
        EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
        for (int c = 0; c < written.ColCount(); ++c)
            for (int r = 0; r < written.RowCount(); ++r)
                EXPECT_EQ(table.Cells(c, r), written.Cells(c, r)) << sheet[0][0].toStdString() << " " << c << r;
    }
}

// Over generated tables of names, numbers, texts holding delimiters,
// quotes, line breaks, "#", a byte-order mark, date-time texts and empty
// cells, a workbook gives back every cell: numbers as the same number.
TEST_F(WorkbookNamesTest, GeneratedTablesComeBackCellForCell)
{
    const QStringList texts = {"x",
                               "T, °C",
                               "1;x",
                               "a\tb",
                               "say \"hi\"",
                               "line 1\nline 2",
                               "line 1\r\nline 2",
                               "a\rb",
                               "# note",
                               " padded ",
                               "2024-03-01 12:00:00",
                               "Время",
                               "-",
                               "1.234,5",
                               "e"};
    const QStringList numbers = {"0", "-0", "1.5", "-2.25", "0.1", "12345", "1e5", "-1.25e-300"};
    std::mt19937 random(23);
    for (int k = 0; k < 150; ++k) {
        const int columns = 1 + static_cast<int>(random() % 4);
        const int rows = 2 + static_cast<int>(random() % 6);
        TDataTable table(columns, rows);
        for (int c = 0; c < columns; ++c) {
            table.setCell(c, 0, QStringLiteral("%1 %2").arg(texts[random() % texts.size()]).arg(c + 1));
            for (int r = 1; r < rows; ++r) {
                const unsigned kind = random() % 10;
                if (kind < 5)
                    table.setCell(c, r, numbers[random() % numbers.size()]);
                else if (kind < 8)
                    table.setCell(c, r, texts[random() % texts.size()]);
            }
        }
        // A row of texts below the names would read as their units.
        table.setCell(0, 1, QStringLiteral("7"));
        const auto [read, notice] = open(table);
        ASSERT_TRUE(notice.isEmpty()) << k << notice.toStdString();
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r) {
                const QString written = table.Cells(c, r);
                const std::optional<double> number = NumberFromTextUnderEitherMark(written, QLatin1Char('.'));
                if (number)
                    ASSERT_EQ(NumberFromTextUnderEitherMark(read.Cells(c, r), QLatin1Char('.')), number)
                        << k << ": " << c << " " << r << " " << read.Cells(c, r).toStdString();
                else
                    ASSERT_EQ(read.Cells(c, r), written) << k << ": " << c << " " << r;
            }
    }
}
