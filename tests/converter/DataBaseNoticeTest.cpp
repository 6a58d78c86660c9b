// The converter's word on the empty cells a data-base file cannot hold.
#include "DataBaseNotice.h"
#include <gtest/gtest.h>

TEST(DataBaseGapNotice, NamesEachColumnWithEmptyCellsInsideIt)
{
    TDataTable table(3, 6);
    const char* cells[3][6] = {
        {"date", "1", "2", "3", "4", "5"}, {"CO2", "313", "", "315", " ", "316"}, {"short", "1", "2", "", "", ""}};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 6; ++r)
            table.setCell(c, r, QString::fromUtf8(cells[c][r]));
    EXPECT_EQ(DataBaseGapNotice(table),
              "column 'CO2': 2 empty cells; in a data-base file the values below each gap move up");
    table.setCell(1, 4, QStringLiteral("315.5"));
    EXPECT_EQ(DataBaseGapNotice(table),
              "column 'CO2': 1 empty cell; in a data-base file the values below each gap move up");
    table.setCell(1, 2, QStringLiteral("314"));
    EXPECT_EQ(DataBaseGapNotice(table), QString());
}
