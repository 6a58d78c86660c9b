#include "DataBaseFile.h"
#include "Failure.h"
#include "StoredCellsSaid.h"
#include "TempFolder.h"

namespace {

struct Cell {
    int column;
    int row;
    const char* text;
};

// Every non-empty cell of the table, wherever it lies, so that a test sees
// stray cells too.
std::vector<std::tuple<int, int, QString>> storedCells(const TDataTable& table)
{
    std::vector<std::tuple<int, int, QString>> cells;
    for (int c = 0; c < table.storedColumns(); ++c)
        for (int r = 0; r < table.storedRows(c); ++r)
            if (!table.Cells(c, r).isEmpty())
                cells.emplace_back(c, r, table.Cells(c, r));
    return cells;
}

std::vector<std::tuple<int, int, QString>> expected(std::initializer_list<Cell> cells)
{
    std::vector<std::tuple<int, int, QString>> result;
    for (const Cell& cell : cells)
        result.emplace_back(cell.column, cell.row, QString::fromUtf8(cell.text));
    return result;
}

struct BodyCase {
    const char* name;
    QStringList lines;
    int first;
    char16_t separator;
    std::initializer_list<Cell> cells;
};

using ReadHeadedTableFileTest = TempFolder;

// The lines of the cases, each ended by CR LF, as a file holds them.
QByteArray fileOf(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

TEST_F(ReadHeadedTableFileTest, PlacesLinesByTheNumberTest)
{
    const BodyCase cases[] = {
        {"names open columns",
         {"t", "1", "2", "x", "3"},
         1,
         u',',
         {{0, 0, "t"}, {0, 1, "1"}, {0, 2, "2"}, {1, 0, "x"}, {1, 1, "3"}}},
        {"first line lands in (0, 0) even as a number",
         {"5", "6", "x"},
         1,
         u',',
         {{0, 0, "5"}, {0, 1, "6"}, {1, 0, "x"}}},
        {"a number-named column continues the one before",
         {"t", "1", "2000", "5", "y"},
         1,
         u'.',
         {{0, 0, "t"}, {0, 1, "1"}, {0, 2, "2000"}, {0, 3, "5"}, {1, 0, "y"}}},
        {"an empty line opens a column with an empty name",
         {"t", "1", "", "2"},
         1,
         u',',
         {{0, 0, "t"}, {0, 1, "1"}, {1, 1, "2"}}},
        {"a line of spaces is a name",
         {"t", "1", "   ", "2"},
         1,
         u',',
         {{0, 0, "t"}, {0, 1, "1"}, {1, 0, "   "}, {1, 1, "2"}}},
        // A file written under either separator keeps its columns.
        {"either decimal mark continues the column",
         {"t", "1,5", "2.5", "3,5", "v", "1e3"},
         1,
         u',',
         {{0, 0, "t"}, {0, 1, "1,5"}, {0, 2, "2.5"}, {0, 3, "3,5"}, {1, 0, "v"}, {1, 1, "1e3"}}},
        {"the same file under a dot",
         {"t", "1,5", "2.5", "3,5"},
         1,
         u'.',
         {{0, 0, "t"}, {0, 1, "1,5"}, {0, 2, "2.5"}, {0, 3, "3,5"}}},
        {"two marks make no number",
         {"t", "1.234,5", "15.03.2024"},
         1,
         u',',
         {{0, 0, "t"}, {1, 0, "1.234,5"}, {2, 0, "15.03.2024"}}},
        {"lines stored as read", {" a ", " 1 ", "2e3"}, 1, u'.', {{0, 0, " a "}, {0, 1, " 1 "}, {0, 2, "2e3"}}},
        {"starting at a later line", {"2", "3", "t", "1"}, 3, u',', {{0, 0, "t"}, {0, 1, "1"}}},
        {"start beyond the end", {"2", "3"}, 3, u',', {}},
        {"consecutive names", {"a", "b", "c"}, 1, u',', {{0, 0, "a"}, {1, 0, "b"}, {2, 0, "c"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TDataTable table(2, 2);
        QStringList header;
        ReadHeadedTableFile(
            write("in.txt", fileOf(c.lines)), c.first - 1, [&](const QStringList& lines) { header = lines; }, table,
            QChar(c.separator));
        EXPECT_EQ(header, c.lines.mid(0, c.first - 1));
        EXPECT_EQ(storedCells(table), expected(c.cells));
        EXPECT_EQ(table.ColCount(), 2);  // counts untouched
        EXPECT_EQ(table.RowCount(), 2);
    }
}

class DataBaseFileTest : public TempFolder {
protected:
    QString failureOf(const QByteArray& bytes, TDataTable& table)
    {
        try {
            LoadDataBaseFile(write("in.tsdb", bytes), table, QLatin1Char(','));
        } catch (const Failure& failure) {
            return failure.message();
        }
        return {};
    }
};

TEST_F(DataBaseFileTest, CountLinesAndTheirFailures)
{
    const struct {
        QByteArray bytes;
        const char* message;
        int colCount, rowCount;  // what the table holds afterwards
    } cases[] = {
        {"2\r\n3\r\n", "", 2, 3},
        {" 7 \r\n+4\r\n", "", 7, 4},
        {"-5\r\n0\r\n", "", 1, 1},
        {"16384\r\n67108864\r\n", "", 16384, 67108864},
        // counts the windows could not show in any reasonable time
        {"16385\r\n1\r\n", "Cannot open file \"@\". It declares 16385 columns, more than the 16384 a table can show.",
         1, 1},
        {"3\r\n2147483647\r\n",
         "Cannot open file \"@\". It declares 2147483647 rows, more than the 67108864 a table can show.", 3, 1},
        {"", "List index out of bounds (0)", 1, 1},
        {"5", "List index out of bounds (1)", 5, 1},
        {"x\r\n3\r\n", "''x'' is not a valid integer value", 1, 1},
        {"4\r\n3,5\r\n", "''3,5'' is not a valid integer value", 4, 1},
        {"2147483648\r\n1\r\n", "''2147483648'' is not a valid integer value", 1, 1},
        {"99999999999999999999999\r\n", "''99999999999999999999999'' is not a valid integer value", 1, 1},
        {"\r\n1\r\n", "'''' is not a valid integer value", 1, 1},
        {"1 2\r\n1\r\n", "''1 2'' is not a valid integer value", 1, 1},
        {"+\r\n1\r\n", "''+'' is not a valid integer value", 1, 1},
        // control characters are shown escaped: a zero byte would cut the
        // message where it is printed
        {QByteArray("\0\0\x01\x1b\t\r\n1\r\n", 10), "''\\0\\0\\x01\\x1b\\t'' is not a valid integer value", 1, 1},
        // a huge line is quoted by its start only
        {QByteArray(5000, 'x'),
         "''"
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
         "\xE2\x80\xA6'' is not a valid integer value",
         1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        TDataTable table;
        EXPECT_EQ(failureOf(c.bytes, table), QString::fromUtf8(c.message).replace(u'@', path("in.tsdb")));
        EXPECT_EQ(table.ColCount(), c.colCount);
        EXPECT_EQ(table.RowCount(), c.rowCount);
        EXPECT_EQ(table.storedColumns(), 0);
    }
}

TEST_F(DataBaseFileTest, MissingFileCarriesTheSystemsReason)
{
    TDataTable table;
    EXPECT_THROW(LoadDataBaseFile(path("none.tsdb"), table, QLatin1Char(',')), Failure);
}

TEST_F(DataBaseFileTest, BodyFromLineThree)
{
    TDataTable table;
    LoadDataBaseFile(write("in.tsdb", "2\r\n3\r\nt\r\n1,5\r\nv\r\n-2\r\n3\r\n"), table, QLatin1Char(','));
    EXPECT_EQ(storedCells(table), expected({{0, 0, "t"}, {0, 1, "1,5"}, {1, 0, "v"}, {1, 1, "-2"}, {1, 2, "3"}}));
    EXPECT_EQ(table.ColCount(), 2);
    EXPECT_EQ(table.RowCount(), 3);
}

// A file written under "." and read under "," (and the other way) gives
// the same table, and a body beyond the declared counts raises them, with
// one notice, so that no cell read is hidden from the grid and the writers.
TEST_F(DataBaseFileTest, BodyBeyondTheCountsRaisesThemWithANotice)
{
    const struct {
        const char* name;
        QByteArray bytes;
        char16_t separator;
        int colCount, rowCount;
        bool notice;
    } cases[] = {
        {"written under a dot, read under a comma", "2\r\n3\r\nt\r\n1.5\r\n2.5\r\nv\r\n-2.25\r\n3\r\n", u',', 2, 3,
         false},
        {"written under a comma, read under a dot", "2\r\n3\r\nt\r\n1,5\r\n2,5\r\nv\r\n-2,25\r\n3\r\n", u'.', 2, 3,
         false},
        {"more rows than declared", "2\r\n2\r\nt\r\n1.5\r\n2.5\r\nv\r\n-2.25\r\n3\r\n", u',', 2, 3, true},
        {"more columns than declared", "1\r\n3\r\nt\r\n1.5\r\n2.5\r\nv\r\n-2.25\r\n3\r\n", u',', 2, 3, true},
        {"declared larger than the body", "5\r\n9\r\nt\r\n1.5\r\n2.5\r\nv\r\n-2.25\r\n3\r\n", u',', 5, 9, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TDataTable table;
        const QString notice = LoadDataBaseFile(write("in.tsdb", c.bytes), table, QChar(c.separator));
        EXPECT_EQ(table.ColCount(), c.colCount);
        EXPECT_EQ(table.RowCount(), c.rowCount);
        EXPECT_EQ(table.Cells(0, 0), QStringLiteral("t"));
        EXPECT_EQ(table.Cells(0, 2), c.bytes.contains(',') ? QStringLiteral("2,5") : QStringLiteral("2.5"));
        EXPECT_EQ(table.Cells(1, 0), QStringLiteral("v"));
        EXPECT_EQ(table.Cells(1, 2), QStringLiteral("3"));
        EXPECT_EQ(table.storedColumns(), 2);
        EXPECT_EQ(notice.isEmpty(), !c.notice) << notice.toStdString();
    }
    // The notice quotes the counts as the file gives them, those below 1 too.
    const struct {
        const char* counts;
        const char* declared;
    } notices[] = {{"1\r\n2\r\n", "1 column(s) and 2 row(s)"}, {" -1 \r\n0\r\n", "-1 column(s) and 0 row(s)"}};
    for (const auto& n : notices) {
        TDataTable table;
        EXPECT_EQ(LoadDataBaseFile(write("in.tsdb", QByteArray(n.counts) + "t\r\n1\r\n2\r\nv\r\nw\r\n"), table,
                                   QLatin1Char(',')),
                  QStringLiteral("The file declares %1, but holds 3 column(s) and 3 row(s): "
                                 "the table was enlarged to 3 column(s) and 3 row(s) to show them.")
                      .arg(QLatin1String(n.declared)));
    }
}

// Numbers are written cleaned; names, dates and every other text exactly;
// emptiness and the counts decide which cells write a line.
TEST_F(DataBaseFileTest, SaveCleansNumbersAndKeepsEveryOtherText)
{
    TDataTable table(4, 4);
    const Cell cells[] = {
        {0, 0, "Time s"},   {0, 1, " 1 234.5 "}, {0, 2, ""},           {0, 3, "7"},
        {1, 0, "   "},      {1, 1, "2,5"},       {1, 2, "   "},        {1, 3, "3"},
        {2, 0, "Temp. C"},  {2, 1, "1e3"},       {2, 2, "15.03.2024"}, {2, 3, "15 Mar 2024 08:30:45"},
        {3, 0, "Time, ms"}, {3, 1, "1.234,5"},   {3, 2, " x "},        {3, 3, "-0.5E-3 "},
        {4, 0, "outside"},  {0, 4, "below"},
    };
    for (const Cell& cell : cells)
        table.setCell(cell.column, cell.row, QString::fromUtf8(cell.text));
    SaveDataBaseFile(table, path("out.tsdb"), QLatin1Char(','));
    EXPECT_EQ(read("out.tsdb"), QByteArray("4\r\n4\r\n"
                                           "Time s\r\n1234,5\r\n7\r\n"
                                           "   \r\n2,5\r\n3\r\n"
                                           "Temp. C\r\n1e3\r\n15.03.2024\r\n15 Mar 2024 08:30:45\r\n"
                                           "Time, ms\r\n1.234,5\r\n x \r\n-0,5E-3\r\n"));
}

// A file read in pieces of any size gives the table of a file read at once,
// whichever encoding it is in and wherever a line, a character or a CR LF
// is split between two pieces.
TEST_F(DataBaseFileTest, ReadInPiecesGivesTheSameTable)
{
    const QByteArray files[] = {
        "2\r\n4\r\n\xD0\x92\xD1\x80\xD0\xB5\xD0\xBC\xD1\x8F, \xD1\x81\r\n1,5\r\n2.5\r\n\xF0\x9D\x9C\x8B\r\n-3\r\n4",
        "2\r\n4\r\n\xC2\xF0\xE5\xEC\xFF\r\n1,5\r\n2.5\n\xCA\xEE\xE4\r-3\r\n\r\n4\r\n",
        QByteArray("\xFF\xFE"
                   "2\0\r\0\n\0"
                   "4\0\r\0\n\0"
                   "\x12\x04\r\0\n\0"
                   "1\0,\0"
                   "5\0\r\0\n\0"
                   "x\0",
                   32),
    };
    for (const QByteArray& bytes : files) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        const QString file = write("in.tsdb", bytes);
        TDataTable whole;
        LoadDataBaseFile(file, whole, QLatin1Char(','));
        EXPECT_GE(storedCells(whole).size(), 3u);
        for (qsizetype piece = 1; piece <= 9; ++piece) {
            TDataTable table;
            LoadDataBaseFile(file, table, QLatin1Char(','), piece);
            EXPECT_EQ(storedCells(table), storedCells(whole)) << "pieces of " << piece;
            EXPECT_EQ(table.ColCount(), whole.ColCount());
            EXPECT_EQ(table.RowCount(), whole.RowCount());
        }
    }
}

// A separator beyond ASCII (Arabic, for one) cleans the same way.
// The body read in pieces of every size, each run shared among 2 to 5
// cores (so that a piece starts at every line: inside a column, at a name,
// at an empty line), gives one core's table: the same cells, counts, notice
// and the rows each column is stored to.
TEST_F(DataBaseFileTest, EveryPieceSizeAndCoreCountGivesOneCoresTable)
{
    const auto outcome = [](const QString& file, qsizetype piece, const CoreShare& cores) {
        TDataTable table;
        QStringList said{LoadDataBaseFile(file, table, QLatin1Char(','), piece, cores)};
        SayStoredCells(table, said);
        return said.join(QLatin1Char('|')).toStdString();
    };
    const QByteArray files[] = {
        "2\r\n3\r\nt\r\n1\r\n2,5\r\n3.5\r\nU\r\n1\r\n\r\n\r\n7\n8\r9\r\n2024\r\nV, mV\r\n-1e3\r\n\r\n",
        "1\r\n1\r\n5\r\n6\r\n\xD0\x92\r\n\xF0\x9D\x9C\x8B\r\n1\r\nx\r\ny\r\nz\r\n1\r\n2\r\n3\r\n4\r\n",
        "3\r\n2\r\n\r\n1\r\n2\r\n\r\n\r\n3\r\n",
    };
    for (const QByteArray& bytes : files) {
        const QString file = write("in.tsdb", bytes);
        const std::string one = outcome(file, kTextFilePiece, CoreShare{});
        for (qsizetype piece = 1; piece <= bytes.size() + 1; ++piece)
            for (const int cores : {2, 3, 5})
                ASSERT_EQ(outcome(file, piece, CoreShare{cores, 1}), one)
                    << "pieces of " << piece << ", " << cores << " cores";
    }
}

// Columns long enough to be cut into blocks of cells, of every kind of
// cell the writer treats apart: numbers cleaned, texts kept, empty cells and
// values of spaces left out, a name of spaces kept.
TEST_F(DataBaseFileTest, WritingOnSeveralCoresGivesOneCoresBytes)
{
    constexpr int kRows = 150'000;
    TDataTable table(3, kRows);
    table.setCell(0, 0, QStringLiteral("t"));
    table.setCell(1, 0, QStringLiteral("  "));
    for (int r = 1; r < kRows; ++r) {
        table.setCell(0, r, QString::number(r));
        if (r % 3 != 0)
            table.setCell(1, r, QStringLiteral(" %1 %2.5 ").arg(r % 97).arg(r % 1000, 3, 10, QLatin1Char('0')));
        table.setCell(2, r, r % 11 == 0 ? QStringLiteral("   ") : QStringLiteral("%1.03.2024").arg(r % 28 + 1));
    }
    SaveDataBaseFile(table, path("one.tsdb"), QLatin1Char(','), CoreShare{});
    const QByteArray one = read("one.tsdb");
    for (const int cores : {2, 3, 8}) {
        SaveDataBaseFile(table, path("many.tsdb"), QLatin1Char(','), CoreShare{cores, 1});
        EXPECT_EQ(read("many.tsdb"), one) << cores << " cores";
    }
}

TEST_F(DataBaseFileTest, SaveCleansUnderASeparatorBeyondAscii)
{
    const QChar separator(0x066B);
    TDataTable table(1, 3);
    table.setCell(0, 0, QStringLiteral("Time s"));
    table.setCell(0, 1, QStringLiteral(" 1 234.5 "));
    table.setCell(0, 2, QStringLiteral("15.03.2024"));
    SaveDataBaseFile(table, path("out.tsdb"), separator);
    EXPECT_EQ(read("out.tsdb"), QByteArray("1\r\n3\r\nTime s\r\n1234\xD9\xAB"
                                           "5\r\n15.03.2024\r\n"));
}

// A value of spaces alone writes no line: an empty value line would open a
// spurious column on reading and push the later columns to the right.
TEST_F(DataBaseFileTest, ValueOfSpacesDoesNotShiftTheColumns)
{
    TDataTable table(2, 3);
    table.setCell(0, 0, QStringLiteral("a"));
    table.setCell(0, 1, QStringLiteral("1"));
    table.setCell(0, 2, QStringLiteral("  "));
    table.setCell(1, 0, QStringLiteral("b"));
    table.setCell(1, 1, QStringLiteral("2"));
    SaveDataBaseFile(table, path("gap.tsdb"), QLatin1Char(','));
    TDataTable back;
    LoadDataBaseFile(path("gap.tsdb"), back, QLatin1Char(','));
    EXPECT_EQ(storedCells(back), expected({{0, 0, "a"}, {0, 1, "1"}, {1, 0, "b"}, {1, 1, "2"}}));
}

TEST_F(DataBaseFileTest, WellFormedTableSurvivesARoundTrip)
{
    for (const QChar separator : {QLatin1Char(','), QLatin1Char('.')}) {
        TDataTable table(3, 4);
        for (int c = 0; c < 3; ++c) {
            table.setCell(c, 0, QStringLiteral("Column %1").arg(c));
            for (int r = 1; r < 4; ++r)
                table.setCell(c, r, QStringLiteral("%1%2%3").arg(c * 10 + r).arg(separator).arg(r));
        }
        SaveDataBaseFile(table, path("trip.tsdb"), separator);
        TDataTable back;
        LoadDataBaseFile(path("trip.tsdb"), back, separator);
        EXPECT_EQ(back.ColCount(), 3);
        EXPECT_EQ(back.RowCount(), 4);
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 4; ++r)
                EXPECT_EQ(back.Cells(c, r), table.Cells(c, r)) << c << ", " << r;
    }
}

TEST_F(DataBaseFileTest, CellWithALineBreakReadsBackAsTwoLines)
{
    TDataTable table(1, 2);
    table.setCell(0, 0, QStringLiteral("first\nsecond"));
    table.setCell(0, 1, QStringLiteral("1"));
    SaveDataBaseFile(table, path("break.tsdb"), QLatin1Char(','));
    TDataTable back;
    LoadDataBaseFile(path("break.tsdb"), back, QLatin1Char(','));
    EXPECT_EQ(storedCells(back), expected({{0, 0, "first"}, {1, 0, "second"}, {1, 1, "1"}}));
}

// Declared counts far beyond the stored cells cost nothing to write.
TEST_F(DataBaseFileTest, HugeDeclaredCountsWriteOnlyStoredCells)
{
    TDataTable table(2'000'000'000, 2'000'000'000);
    table.setCell(0, 0, QStringLiteral("a"));
    table.setCell(0, 1, QStringLiteral("1"));
    SaveDataBaseFile(table, path("huge.tsdb"), QLatin1Char(','));
    EXPECT_EQ(read("huge.tsdb"), QByteArray("2000000000\r\n2000000000\r\na\r\n1\r\n"));
}

TEST_F(DataBaseFileTest, SaveFailureCarriesTheTarget)
{
    const QString target = path("missing folder/out.tsdb");
    try {
        SaveDataBaseFile(TDataTable(), target, QLatin1Char(','));
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_TRUE(failure.message().startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(target)));
    }
}

}
