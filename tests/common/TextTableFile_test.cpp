/*
 * Checks loading a text file into a table with the default reading settings: ordinary lines, an
 * empty file and a missing one.
 */
#include "Failure.h"
#include "TempFolder.h"
#include "TextTableFile.h"

namespace {

class TextTableFileTest : public TempFolder {};

TEST_F(TextTableFileTest, LinesGoVerbatimIntoColumnZero)
{
    TDataTable table(4, 9);
    LoadTextFile(write("series.txt", "Sine\r\n0,5\r\n1.5\r\n  \r\nx\r\n"), table);
    EXPECT_EQ(table.ColCount(), 4);  // left as it is
    EXPECT_EQ(table.RowCount(), 5);
    const QStringList expected{"Sine", "0,5", "1.5", "  ", "x"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(table.Cells(0, k), expected[k]);
    // Four columns are declared, but only column 0 may hold cells after the load.
    EXPECT_EQ(table.storedColumns(), 1);
}

TEST_F(TextTableFileTest, EmptyFileGivesOneRowAndNoCells)
{
    TDataTable table;
    LoadTextFile(write("empty.txt", ""), table);
    EXPECT_EQ(table.RowCount(), 1);
    EXPECT_EQ(table.storedColumns(), 0);
}

TEST_F(TextTableFileTest, MissingFileFails)
{
    TDataTable table;
    // A path where nothing was written must end in a Failure, not in an empty table.
    EXPECT_THROW(LoadTextFile(path("none.txt"), table), Failure);
}

}
