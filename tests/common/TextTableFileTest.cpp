/*
 * Loads small text files into a table and checks that each line becomes one row of column 0,
 * unchanged. Each test writes its file into the fixture's temporary folder, loads it and inspects
 * the table. Two tests also vary the piece size, one of them the number of cores too, since
 * neither may change the result.
 */
#include "Failure.h"
#include "StoredCellsSaid.h"
#include "TempFolder.h"
#include "TextTableFile.h"

namespace {

class TextTableFileTest : public TempFolder {};

TEST_F(TextTableFileTest, LinesGoVerbatimIntoColumnZero)
{
    // Starts with nine rows for a file of five lines, so the load has to lower the row count and
    // not just fill cells.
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
    // After "0,5" the first CR ends that line and the CR LF ends an empty one, hence the "" in
    // third place. The last line is one four-byte character with no break after it.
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

TEST_F(TextTableFileTest, EveryPieceSizeAndCoreCountGivesOneCoresOutcome)
{
    // Joins the returned counts and encoding with the table's stored cells, so one comparison
    // covers both.
    const auto outcome = [](const QString& file, qsizetype piece, const CoreShare& cores) {
        TDataTable table(3, 2);
        const TextFileRead read = LoadTextFile(file, table, piece, cores);
        QStringList said{QStringLiteral("%1 bytes, %2 lines, encoding %3")
                             .arg(read.bytesRead)
                             .arg(read.lines)
                             .arg(static_cast<int>(read.encoding))};
        SayStoredCells(table, said);
        return said.join(QLatin1Char('|')).toStdString();
    };
    const QByteArray files[] = {
        // Breaks of every kind, empty lines between and at the end.
        "Sine\r\n0,5\r\r\n1.5\n\n2\r3\r\n\r\n\r\n",
        // Values alone (a name is put above them), no break at the end.
        "1\n2\n3\r\n4\r5",
        // Two- and four-byte UTF-8 characters, a mark.
        "\xEF\xBB\xBF\xD0\x92\xD1\x80\r\n\xF0\x9D\x9C\x8B\r\n\xD0\x92\r\n1\r\n",
        // Not UTF-8 part way: the whole file is read as Windows-1251.
        "Time\r\n1\r\n2\r\n\xC2\xF0\r\n3\r\n",
        // UTF-16 with its mark.
        QByteArray("\xFF\xFEV\0\r\0\n\0"
                   "1\0\n\0",
                   12),
    };
    for (const QByteArray& bytes : files) {
        const QString file = write("series.txt", bytes);
        const std::string one = outcome(file, kTextFilePiece, CoreShare{});
        // The last size exceeds the file by a byte: the ten bytes of the second file are read in
        // pieces of 1 to 11.
        for (qsizetype piece = 1; piece <= bytes.size() + 1; ++piece)
            for (const int cores : {2, 5})
                ASSERT_EQ(outcome(file, piece, CoreShare{cores, 1}), one)
                    << "pieces of " << piece << ", " << cores << " cores";
    }
}

TEST_F(TextTableFileTest, EmptyFileGivesOneRowAndNoCells)
{
    TDataTable table;
    LoadTextFile(write("empty.txt", ""), table);
    EXPECT_EQ(table.RowCount(), 1);
    // The one row is only a count; no column holds anything.
    EXPECT_EQ(table.storedColumns(), 0);
}

TEST_F(TextTableFileTest, MissingFileFails)
{
    TDataTable table;
    EXPECT_THROW(LoadTextFile(path("none.txt"), table), Failure);
}

}
