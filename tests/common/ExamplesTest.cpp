#include "DataBaseFile.h"
#include "TextTableFile.h"
#include <gtest/gtest.h>

namespace {

const QString kExamples = QStringLiteral(TORVELL_EXAMPLES_DIR);

// The sample table holds whole numbers, so it opens alike under either
// decimal separator: four named columns of 400 values each.
TEST(Examples, SampleTableOpensUnderEitherSeparator)
{
    for (const QChar separator : {QLatin1Char(','), QLatin1Char('.')}) {
        TDataTable table;
        LoadDataBaseFile(kExamples + QStringLiteral("/oscillation.tsdb"), table, separator);
        EXPECT_EQ(table.ColCount(), 4);
        EXPECT_EQ(table.RowCount(), 401);
        EXPECT_EQ(table.storedColumns(), 4);
        for (int c = 0; c < 4; ++c) {
            EXPECT_FALSE(table.Cells(c, 0).isEmpty());
            EXPECT_EQ(table.storedRows(c), 401);
        }
    }
}

TEST(Examples, SampleSeriesOpensAsOneNamedColumn)
{
    TDataTable table;
    LoadTextFile(kExamples + QStringLiteral("/series.txt"), table);
    EXPECT_EQ(table.Cells(0, 0), QStringLiteral("Sine wave"));
    EXPECT_EQ(table.RowCount(), 201);
}

}
