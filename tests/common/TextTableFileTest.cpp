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
    EXPECT_EQ(table.storedColumns(), 1);
}

TEST_F(TextTableFileTest, ReadInPiecesGivesTheSameRows)
{
    const QString file =
        write("series.txt", "\xD0\x92\xD1\x80\xD0\xB5\xD0\xBC\xD1\x8F\r\n0,5\r\r\n1.5\n\xF0\x9D\x9C\x8B");
    const QStringList expected{QStringLiteral("Время"), "0,5", "", "1.5", QString::fromUtf8("\xF0\x9D\x9C\x8B")};
    for (qsizetype piece = 1; piece <= 9; ++piece) {
        TDataTable table;
        LoadTextFile(file, table, piece);
        ASSERT_EQ(table.RowCount(), 5) << "pieces of " << piece;
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(table.Cells(0, k), expected[k]) << "pieces of " << piece;
    }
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
    EXPECT_THROW(LoadTextFile(path("none.txt"), table), Failure);
}

}
