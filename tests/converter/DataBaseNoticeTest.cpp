// The converter's word on what a data-base file would not hold as it is:
// each kind of cell named by its column and rows, and nothing said exactly
// when the file reads back as the table.
#include "DataBaseFile.h"
#include "DataBaseNotice.h"
#include "NumberText.h"
#include "TableOfColumns.h"
#include "TempFolder.h"
#include <gtest/gtest.h>
#include <random>

// The grid is written column by column with the name first. A cell of one space counts as empty,
// so CO2 starts with two gaps. The column "short" is never named, because nothing stands below its
// empty cells that could move up. Filling the gaps one at a time takes the notice from plural to
// singular to nothing.
TEST(DataBaseLossNotice, NamesEachColumnWithEmptyCellsInsideIt)
{
    TDataTable table(3, 6);
    const char* cells[3][6] = {
        {"date", "1", "2", "3", "4", "5"}, {"CO2", "313", "", "315", " ", "316"}, {"short", "1", "2", "", "", ""}};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 6; ++r)
            table.setCell(c, r, QString::fromUtf8(cells[c][r]));
    EXPECT_EQ(DataBaseLossNotice(table, '.'),
              "column 'CO2': 2 empty cells; in a data-base file the values below each gap move up");
    table.setCell(1, 4, QStringLiteral("315.5"));
    EXPECT_EQ(DataBaseLossNotice(table, '.'),
              "column 'CO2': 1 empty cell; in a data-base file the values below each gap move up");
    table.setCell(1, 2, QStringLiteral("314"));
    EXPECT_EQ(DataBaseLossNotice(table, '.'), QString());
}

TEST(DataBaseLossNotice, NamesEveryOtherKindOfCellThatWouldMove)
{
    // Row numbers in the notices leave out the name, so row 1 is the first value. At most five
    // rows are listed: column 's' has six text cells, which gives 1 to 5 "and 1 more", and its
    // last cell is a number and not counted.
    const struct {
        std::vector<std::vector<QString>> columns;
        const char* notice;
    } cases[] = {
        {{{"a", "1", "2"}, {"b", "x", "y"}},
         "column 'b': 2 text cells (rows 1 and 2); in a data-base file each opens a column of its own"},
        {{{"t", "1", "2", "3", "4", "5", "6", "7"}, {"s", "a", "b", "c", "d", "e", "f", "1"}},
         "column 's': 6 text cells (rows 1, 2, 3, 4, 5 and 1 more); in a data-base file each opens a column of its "
         "own"},
        {{{"2023", "1"}, {"2024", "2"}},
         "column '2024': its name is a number; in a data-base file the column joins the one before it"},
        {{{"a", "1"}, {"", "2"}}, "column 2: it has no name; in a data-base file its values join the column before it"},
        {{{"", "1"}}, "column 1: it has no name; in a data-base file its first value takes the name's place"},
        {{{"a", "1"}, {}, {"c", "3"}}, "column 2: it is empty; in a data-base file the columns after it move left"},
        {{{"a", "x\ny", "1"}},
         "column 'a': 1 cell holding a line break (row 1); in a data-base file each reads back as several lines"},
        // Numbers as the writer cleans them, names of spaces, empty columns
        // at the end and empty cells below the last value move nothing.
        {{{"a", "1 000", "2,5", "-0"}, {"   ", "1"}, {"c", "3", "", ""}, {}}, ""},
    };
    // The whole notice is compared, so an extra line about another column fails as well.
    for (const auto& c : cases)
        EXPECT_EQ(DataBaseLossNotice(TableOfColumns(c.columns), '.'), QString::fromUtf8(c.notice)) << c.notice;
}

// Each of the 25 columns has one gap and gives one line. With a limit of 20 the result has 21
// lines: the first 20, then one that counts the remaining 5.
TEST(DataBaseLossNotice, AMessageBoxGetsItsFirstLinesAndACount)
{
    std::vector<std::vector<QString>> columns;
    for (int c = 0; c < 25; ++c)
        columns.push_back({QStringLiteral("c%1").arg(c), "1", "", "2"});
    const TDataTable table = TableOfColumns(columns);
    EXPECT_EQ(DataBaseLossNotice(table, '.').split('\n').size(), 25);
    const QStringList shown = DataBaseLossNotice(table, '.', 20).split('\n');
    ASSERT_EQ(shown.size(), 21);
    EXPECT_EQ(shown[19], "column 'c19': 1 empty cell; in a data-base file the values below each gap move up");
    EXPECT_EQ(shown[20], "... and 5 more lines like these");
}

// Over generated tables the notice is empty exactly when the file reads
// back as the table.
class DataBaseLossNoticeFile : public TempFolder {};

TEST_F(DataBaseLossNoticeFile, SaysSomethingExactlyWhenTheFileReadsBackOtherwise)
{
    // Covers numbers under either decimal mark, plain text, empty and blank cells, a date, an
    // exponent and a line break.
    const QStringList kinds = {"1", "-2.5", "3,25", "x", "", " ", "2024-03-01 12:00", "1e3", "a\nb"};
    // The fixed seed produces the same tables on every run, so the number printed with a failure
    // leads back to the same table.
    std::mt19937 random(5);
    int said = 0;
    for (int k = 0; k < 300; ++k) {
        const int columns = 1 + static_cast<int>(random() % 3);
        const int rows = 1 + static_cast<int>(random() % 4);
        TDataTable table(columns, rows);
        for (int c = 0; c < columns; ++c) {
            // About one name in four comes from the list above; the others are n0, n1 and so on,
            // which are never numbers. Values are drawn from the list about one time in three.
            table.setCell(c, 0, random() % 4 == 0 ? kinds[random() % kinds.size()] : QStringLiteral("n%1").arg(c));
            for (int r = 1; r < rows; ++r)
                table.setCell(c, r, random() % 3 == 0 ? kinds[random() % kinds.size()] : QString::number(r));
        }
        SaveDataBaseFile(table, path("t.tsdb"), '.');
        TDataTable read;
        LoadDataBaseFile(path("t.tsdb"), read, '.');
        // Different counts settle the matter at once, and the loops below are then skipped.
        bool same = read.ColCount() == table.ColCount() && read.RowCount() == table.RowCount();
        // The bounds also take in cells that the read table stores beyond the written one, so an
        // extra value counts as a difference.
        for (int c = 0; c < std::max(table.ColCount(), read.storedColumns()) && same; ++c)
            for (int r = 0; r < std::max(table.RowCount(), read.storedRows(c)) && same; ++r) {
                // A value of spaces alone is written as no line, a number cleaned.
                const QString written = table.Cells(c, r).trimmed().isEmpty() && r > 0 ? QString() : table.Cells(c, r);
                // A number may come back in another spelling, such as 3,25 as 3.25, so numbers are
                // compared by value and everything else by its exact text.
                const std::optional<double> number = NumberFromTextUnderEitherMark(written, '.');
                same = number ? NumberFromTextUnderEitherMark(read.Cells(c, r), '.') == number
                              : read.Cells(c, r) == written;
            }
        const QString notice = DataBaseLossNotice(table, '.');
        said += !notice.isEmpty();
        EXPECT_EQ(notice.isEmpty(), same) << k << ": " << notice.toStdString();
    }
    // Makes sure the generator produced enough tables with a loss; otherwise the comparison could
    // pass on harmless tables alone.
    EXPECT_GT(said, 50);
}
