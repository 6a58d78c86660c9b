#include "TableOfColumns.h"
#include "TextAmongNumbers.h"
#include <gtest/gtest.h>

namespace {

TEST(TextAmongNumbersTest, TheFirstTextBelowNumbersIsFoundInEachColumn)
{
    // Rows 1-2 were there; rows 3 on are new.
    const TDataTable table = TableOfColumns({
        {"numbers", "1", "2", "3", "err", "4", "err2"},
        {"words", "a", "b", "c", "d"},
        {"gap", "1", "", "", "x"},
        {"spaced", "1", "2,5", " 3 ", "", "4"},
        {"unit", "1", "2", "3 V"},
    });
    const QList<TextAmongNumbers> found = TextsAmongNumbers(table, 3, QChar('.'));
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].column, 0);
    EXPECT_EQ(found[0].row, 4);
    EXPECT_EQ(found[0].text, QString("err"));
    // A space inside a number is cleaned away as the column's values are
    // read; a unit after it is not.
    EXPECT_EQ(found[1].column, 4);
    EXPECT_EQ(found[1].row, 3);
    EXPECT_EQ(found[1].text, QString("3 V"));
}

TEST(TextAmongNumbersTest, AColumnWithoutValuesYetHoldsNoNumbers)
{
    const TDataTable table = TableOfColumns({{"v", "text"}});
    EXPECT_TRUE(TextsAmongNumbers(table, 1, QChar('.')).isEmpty());
}

}
