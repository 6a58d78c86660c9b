// Any table through a project: tables the data-base body holds are written
// as they always were, every other one comes back cell for cell through the
// block after the body, which a reader of the body alone never shows.
#include "AnalysisState.h"
#include "DataBaseFile.h"
#include "DelimitedTextFile.h"
#include "FailureMessage.h"
#include "ProjectFile.h"
#include "ProjectSampleInterval.h"
#include "TableOfColumns.h"
#include "TempFolder.h"
#include "TextFile.h"
#include <gtest/gtest.h>
#include <random>

namespace {
// Lines 1 to 33 of a project of the table with nothing drawn.
QStringList settingsOf(const TDataTable& table)
{
    return ProjectSettingLines(AnalysisState(), table);
}

// A table from its columns, top to bottom; the counts hold them all.

void expectSameCells(const TDataTable& read, const TDataTable& written, const std::string& what)
{
    ASSERT_EQ(read.ColCount(), written.ColCount()) << what;
    ASSERT_EQ(read.RowCount(), written.RowCount()) << what;
    for (int c = 0; c < written.ColCount(); ++c)
        for (int r = 0; r < written.RowCount(); ++r)
            ASSERT_EQ(read.Cells(c, r), written.Cells(c, r)) << what << ": column " << c << ", row " << r;
}

// What a reader of the body alone (today's program) makes of a project.
TDataTable readBodyAlone(const QString& path)
{
    TDataTable table;
    ReadHeadedTableFile(
        path, 33,
        [&](const QStringList& lines) {
            table.setColCount(lines[0].toInt());
            table.setRowCount(lines[1].toInt());
        },
        table, QLatin1Char('.'));
    return table;
}

class ProjectTableCellsTest : public TempFolder {
protected:
    TDataTable roundTrip(const TDataTable& table, const QStringList& trailing = {})
    {
        SaveProjectFile(path("p.tsp"), settingsOf(table), table, trailing);
        TDataTable read = LoadProjectFile(path("p.tsp"), QLatin1Char('.')).table;
        // Nothing of the block stays behind beyond the counts.
        EXPECT_LE(read.storedColumns(), table.ColCount());
        return read;
    }
};

}

TEST_F(ProjectTableCellsTest, ATimeStampColumnComesBackAsText)
{
    // A logger's table: time stamps beside channels; the project once
    // reopened with every stamp as the name of a column of its own.
    std::vector<std::vector<QString>> columns{{"Timestamp"}, {"T, °C"}, {"U, V"}};
    for (int r = 0; r < 50; ++r) {
        columns[0].push_back(QStringLiteral("2024-03-01 12:%1:00").arg(r, 2, 10, QLatin1Char('0')));
        columns[1].push_back(QString::number(20 + r * 0.5));
        columns[2].push_back(QString::number(r % 7));
    }
    const TDataTable table = TableOfColumns(columns);
    expectSameCells(roundTrip(table), table, "time stamps");
}

TEST_F(ProjectTableCellsTest, AGapReopensInItsPlace)
{
    // The values below 500 empty cells once moved up by 500 rows.
    std::vector<std::vector<QString>> columns{{"t"}, {"v"}};
    for (int r = 1; r <= 2000; ++r) {
        columns[0].push_back(QString::number(r));
        columns[1].push_back(r > 700 && r <= 1200 ? QString() : QString::number(r * 2));
    }
    const TDataTable table = TableOfColumns(columns);
    const TDataTable read = roundTrip(table);
    expectSameCells(read, table, "gap");
    EXPECT_EQ(read.Cells(1, 1201), "2402");
}

TEST_F(ProjectTableCellsTest, EveryKindOfCellComesBack)
{
    const struct {
        const char* what;
        std::vector<std::vector<QString>> columns;
    } cases[] = {
        {"text below a name", {{"a", "1", "2"}, {"b", "x", "y"}}},
        {"names that are numbers", {{"2023", "1", "2"}, {"2024", "3", "4"}}},
        {"an empty name", {{"a", "1"}, {"", "5", "6"}, {"c", "7"}}},
        {"an empty first name", {{"", "1", "2"}, {"b", "3"}}},
        {"an empty column between", {{"a", "1"}, {}, {"c", "2"}}},
        {"a name alone", {{"a", "1", "2"}, {"b"}}},
        {"line breaks", {{"a\r\nb", "1"}, {"c", "x\ny", "z\rw", "\r\n"}}},
        {"backslashes and escapes as texts", {{"C:\\data\\r", "\\", "\\n", "a\\\\b"}}},
        {"spaces alone", {{"a", " ", "1"}, {"  ", "2"}}},
        {"the block's own name as a cell", {{"a", "Cells of the table", "3"}, {"Cells of the table", "x"}}},
        {"numbers under both marks, -0 and 17 digits", {{"v", "1,5", "-0", "0.30000000000000004", "text", "2.5e-3"}}},
        {"a byte-order mark, a NUL and a comment", {{"\xEF\xBB\xBFname", QString(QChar(0)) + "x", "# 1"}}},
    };
    for (const auto& c : cases) {
        const TDataTable table = TableOfColumns(c.columns);
        expectSameCells(roundTrip(table), table, c.what);
    }
}

// A CSV's quoted breaks (CR LF, LF, a lone CR) through the table and a
// project: the CSV written again is the file, byte for byte.
TEST_F(ProjectTableCellsTest, QuotedBreaksOfACsvKeepTheirBytesThroughAProject)
{
    const QByteArray csv = "t,note\r\n0,\"a\r\nb\"\r\n1,\"c\nd\re\r\n\"\r\n";
    TDataTable table;
    LoadDelimitedTextFile(write("in.csv", csv), table, QLatin1Char('.'));
    ASSERT_EQ(table.Cells(1, 1), "a\r\nb");
    SaveDelimitedTextFile(roundTrip(table), path("out.csv"), QLatin1Char('.'));
    EXPECT_EQ(read("out.csv"), csv);
}

TEST_F(ProjectTableCellsTest, EmptyRowsBelowTheCellsAndEmptyColumnsKeepTheCounts)
{
    TDataTable table = TableOfColumns({{"a", "x"}, {"b", "1"}}, 5);
    table.setColCount(4);
    expectSameCells(roundTrip(table), table, "wider and longer counts");
}

TEST_F(ProjectTableCellsTest, ATableTheBodyHoldsIsWrittenAsBefore)
{
    const TDataTable table = TableOfColumns({{"t", "1", "2"}, {"v, mV", " 1.5 ", "-2"}, {"w", "3,5"}});
    SaveProjectFile(path("p.tsp"), settingsOf(table), table);
    QByteArray expected;
    for (const QString& line : settingsOf(table) + QStringList({"t", "1", "2", "v, mV", " 1.5 ", "-2", "w", "3,5"}))
        expected += line.toUtf8() + "\r\n";
    EXPECT_EQ(read("p.tsp"), expected);
}

TEST_F(ProjectTableCellsTest, TheSampleProjectIsWrittenAgainByteForByte)
{
    const QString sample = QStringLiteral(TORVELL_EXAMPLES "/oscillation.tsp");
    const ProjectFile project = LoadProjectFile(sample, QLatin1Char('.'));
    SaveProjectFile(path("again.tsp"), project.settings.lines(), project.table);
    QFile original(sample);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(read("again.tsp"), original.readAll());
}

TEST_F(ProjectTableCellsTest, AReaderOfTheBodyAloneFindsEveryColumnInItsPlace)
{
    const TDataTable table =
        TableOfColumns({{"t", "1", "2", "3"}, {"v", "4", "", "6"}, {"2024", "7", "8"}, {"s", "x"}});
    SaveProjectFile(path("p.tsp"), settingsOf(table), table);
    const TDataTable body = readBodyAlone(path("p.tsp"));
    ASSERT_EQ(body.ColCount(), 4);
    // Whole columns as they were; the others down to their first gap or
    // text, a number as a name left for the block.
    const char* expected[4][4] = {{"t", "1", "2", "3"}, {"v", "4", "", ""}, {"", "", "", ""}, {"s", "", "", ""}};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(body.Cells(c, r), QString::fromUtf8(expected[c][r])) << c << " " << r;
    EXPECT_EQ(body.Cells(4, 0), "Cells of the table");
}

TEST_F(ProjectTableCellsTest, TheAxesBlockAfterTheCellsIsStillFound)
{
    AnalysisState state;
    state.axes = AxesChoice::DataUnits;
    state.graphHistory = {"1", "1", "0", "7"};
    state.graphTimeColumns = {0};
    const TDataTable table = TableOfColumns({{"Timestamp", "2024-03-01 12:00", "2024-03-01 12:01"}, {"v", "1", "2"}});
    SaveProjectFile(path("p.tsp"), ProjectSettingLines(state, table), table, ProjectAxesLines(state));
    const ProjectFile project = LoadProjectFile(path("p.tsp"), QLatin1Char('.'));
    expectSameCells(project.table, table, "with axes");
    // The axes block took the place of the cells' block.
    EXPECT_EQ(project.table.Cells(2, 0), "Axes of the graphs");
    EXPECT_EQ(project.axes.axes, AxesChoice::DataUnits);
    EXPECT_EQ(project.axes.timeColumns, QList<int>({0}));
}

// Empty columns at the end of a table the body holds: the blocks after the
// body still start beyond the counts, for both readers, and are found.
TEST_F(ProjectTableCellsTest, BlocksAfterEmptyLastColumnsStayBeyondTheCounts)
{
    AnalysisState state;
    state.axes = AxesChoice::DataUnits;
    state.graphHistory = {"1", "1", "0", "7"};
    state.graphTimeColumns = {0};
    TDataTable table = TableOfColumns({{"t", "1", "2"}, {"v", "3", "4"}});
    table.setColCount(4);
    SaveProjectFile(path("p.tsp"), ProjectSettingLines(state, table), table,
                    ProjectAxesLines(state) + ProjectSampleIntervalLines(0.25));
    const ProjectFile project = LoadProjectFile(path("p.tsp"), QLatin1Char('.'));
    expectSameCells(project.table, table, "empty last columns");
    EXPECT_EQ(project.axes.axes, AxesChoice::DataUnits);
    EXPECT_EQ(project.axes.timeColumns, QList<int>({0}));
    EXPECT_EQ(project.secondsPerSample, 0.25);
    const TDataTable body = readBodyAlone(path("p.tsp"));
    EXPECT_EQ(body.Cells(3, 0), "");
    EXPECT_EQ(body.Cells(4, 0), "Axes of the graphs");
    // Without blocks after it the file is what it always was.
    SaveProjectFile(path("q.tsp"), settingsOf(table), table);
    EXPECT_EQ(read("q.tsp"),
              (settingsOf(table) + QStringList({"t", "1", "2", "v", "3", "4", ""})).join("\r\n").toUtf8());
}

TEST_F(ProjectTableCellsTest, ADamagedBlockIsToldNotGuessed)
{
    const QByteArray head = (settingsOf(TDataTable(1, 3)).join("\r\n") + "\r\n").toUtf8();
    const struct {
        const char* block;
        const char* told;
    } cases[] = {
        {"a\r\nCells of the table\r\n1\r\n0\r\n1\r\n", "it ends early"},
        {"a\r\nCells of the table\r\n1\r\n5\r\n1\r\n1\r\nx\r\n", "\"5\" is no count below 1"},
        {"a\r\nCells of the table\r\n1\r\n0\r\n1\r\n9\r\nx\r\n", "\"9\" is no count below 3"},
    };
    for (const auto& c : cases) {
        write("d.tsp", head + c.block);
        const std::string message = FailureMessage([&] { LoadProjectFile(path("d.tsp"), QLatin1Char('.')); });
        EXPECT_NE(message.find("\"Cells of the table\" is damaged"), std::string::npos) << message;
        EXPECT_NE(message.find(c.told), std::string::npos) << message;
    }
}

// Over generated tables of numbers under both marks, -0 and 17 digits,
// texts holding line breaks, backslashes, delimiters, "#" and a byte-order
// mark, date-time texts, empty cells, names that are numbers or empty and
// no names at all: each comes back cell for cell.
TEST_F(ProjectTableCellsTest, GeneratedTablesComeBackCellForCell)
{
    const QStringList cells = {"1",
                               "-0",
                               "1,5",
                               "0.30000000000000004",
                               "12345678901234567",
                               "x",
                               "a\r\nb",
                               "c\rd\\n",
                               "1;x",
                               "# note",
                               "2024-03-01 12:00:00",
                               " ",
                               "",
                               QString(QChar(0xFEFF)) + "m",
                               "say \"hi\""};
    std::mt19937 random(17);
    for (int k = 0; k < 300; ++k) {
        const int columns = 1 + static_cast<int>(random() % 4);
        const int rows = 1 + static_cast<int>(random() % 8);
        TDataTable table(columns + static_cast<int>(random() % 2), rows + static_cast<int>(random() % 2));
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r)
                table.setCell(c, r, random() % 3 == 0 ? cells[random() % cells.size()] : QString::number(r * 0.5));
        expectSameCells(roundTrip(table), table, "table " + std::to_string(k));
    }
}
