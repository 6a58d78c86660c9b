// The project file: the settings lines built from the analysis, the checks
// of a file before it is replayed, and the table's way through a save and
// a load.
#include "AnalysisState.h"
#include "FailureMessage.h"
#include "FileSizeLimit.h"
#include "ProjectFile.h"
#include "TableOfColumns.h"
#include "TempFolder.h"
#include <gtest/gtest.h>

namespace {
// Lines for settings that are not recorded. The settings take 33 lines, the first two being the
// column and row counts, so noneLines(31) completes a file with nothing recorded.
QStringList noneLines(int count)
{
    QStringList lines;
    for (int k = 0; k < count; ++k)
        lines << "-1";
    return lines;
}

// The four lines of one graph slot, in the order the file holds them. Records joined with + form a
// history, so a wrong count or order here would shift every later slot.
QStringList graphRecord(int column, int smoothing, int derivative, const QString& degree)
{
    return {QString::number(column), QString::number(smoothing), QString::number(derivative), degree};
}

// The expected bytes of a file: the last line ends in CR LF like the others, and an empty list
// gives no bytes.
QByteArray crlfLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

// Row 0 holds the column names. The comma in "v, mV" and the spaces around 1.5 are there to show
// any quoting or trimming on the way through a file.
TDataTable twoColumns()
{
    TDataTable table(2, 3);
    const char* cells[2][3] = {{"t", "1", "2"}, {"v, mV", " 1.5 ", "-2"}};
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 3; ++r)
            table.setCell(c, r, QString::fromUtf8(cells[c][r]));
    return table;
}
}

TEST(ProjectSettingLines, NothingRecordedGivesMinusOneFromLineThreeOn)
{
    const AnalysisState state;
    // 70000 is more than 16 bits can hold, so a narrowed row count would fail here.
    TDataTable table(3, 70'000);
    EXPECT_EQ(ProjectSettingLines(state, table), QStringList({"3", "70000"}) + noneLines(31));
}

TEST(ProjectSettingLines, HistoryFillsTheSlotsInOrderAndPortraitsTheirLines)
{
    AnalysisState state;
    // Columns 300 and 257 lie outside the two-column table and do not fit in a byte: the lines
    // must carry them unchanged, with no check against the table.
    state.graphHistory = graphRecord(300, 2, 1, "4") + graphRecord(0, 3, 0, "7");
    state.phaseBuilt = true;
    state.phaseColumn = 257;
    state.phaseSmoothing = 2;
    state.phaseDegree = 7;
    state.pseudoBuilt = true;
    state.pseudoXColumn = 1;
    state.pseudoYColumn = 2;
    state.pseudoSmoothing = 1;
    state.pseudoDegree = 3;
    // Six slots of four lines make 24. Two records use 8, which leaves 16 lines of -1; then come
    // three lines for the phase portrait and four for the pseudo one, 2 + 24 + 3 + 4 = 33 in all.
    const QStringList expected = QStringList({"2", "3"}) + graphRecord(300, 2, 1, "4") + graphRecord(0, 3, 0, "7")
                                 + noneLines(16) + QStringList({"257", "2", "7", "1", "2", "1", "3"});
    EXPECT_EQ(ProjectSettingLines(state, twoColumns()), expected);
}

TEST(ProjectSettingLines, HistoryBeyondSixRecordsOrAfterAnEmptyLineIsNotWritten)
{
    // Seven records, one more than the slots. Each has its own k as column, so the line that opens
    // a slot tells which record landed there.
    AnalysisState state;
    for (int k = 0; k < 7; ++k)
        state.graphHistory += graphRecord(k, 1, 0, "7");
    QStringList lines = ProjectSettingLines(state, twoColumns());
    ASSERT_EQ(lines.size(), 33);
    // Slot 6 starts at index 2 + 5 * 4 = 22. Index 26 is the first line after the slots, where a
    // seventh record would overwrite the phase portrait's column.
    EXPECT_EQ(lines[22], "5");   // slot 6 holds the sixth record
    EXPECT_EQ(lines[26], "-1");  // the seventh spills nowhere

    state.graphHistory = graphRecord(1, 2, 0, "7");
    // The derivative is emptied while the degree after it stays "7". The lines before the gap are
    // kept, and the degree is given up with the derivative: 1, 2, -1, -1.
    state.graphHistory[2] = QString();
    lines = ProjectSettingLines(state, twoColumns());
    EXPECT_EQ(lines.mid(2, 4), QStringList({"1", "2", "-1", "-1"}));
}

TEST(ProjectSettings, EveryLineUpToThirtyThreeMustBeAnInteger)
{
    // Spaces around a number and a plus sign are accepted, while 2147483648, one above the largest
    // 32-bit int, is not. A list of 2 + 18 = 20 lines ends at index 19, so the message names index
    // 20, the first one absent.
    const struct {
        QStringList lines;
        std::string message;
    } cases[] = {
        {QStringList({"2", "3"}) + noneLines(31), "no failure"},
        {QStringList({" 2 ", "+3"}) + noneLines(31), "no failure"},
        {QStringList({"2", "3", "1.0"}) + noneLines(30), "''1.0'' is not a valid integer value"},
        {QStringList({"2", "3"}) + noneLines(30) + QStringList{"seven"}, "''seven'' is not a valid integer value"},
        {QStringList({"2147483648", "3"}) + noneLines(31), "''2147483648'' is not a valid integer value"},
        {QStringList({"2", ""}) + noneLines(31), "'''' is not a valid integer value"},
        {QStringList({"2", "3"}) + noneLines(18), "List index out of bounds (20)"},
        {QStringList{}, "List index out of bounds (0)"},
        // The first bad line is named even when lines are missing too.
        {QStringList({"2", "x"}), "''x'' is not a valid integer value"},
    };
    // The constructor alone does the checking, so building the object is the whole test; "no
    // failure" is what FailureMessage gives when nothing is thrown.
    for (const auto& c : cases)
        EXPECT_EQ(FailureMessage([&] { ProjectSettings settings(c.lines); }), c.message)
            << c.lines.join('|').toStdString();
}

TEST(ProjectSettings, KeepsTheTextsBesideTheValues)
{
    // The slots start at index 2, so FirstSlot + 3 is index 5, the first graph's degree. Its value
    // is parsed to 5 while its text keeps the leading space. The 27 lines after it bring the list
    // to the required 33.
    const ProjectSettings settings(QStringList({"2", "3", "0", "2", "1", " 5"}) + noneLines(27));
    EXPECT_EQ(settings.value(ProjectLine::FirstSlot + 3), 5);
    EXPECT_EQ(settings.text(ProjectLine::FirstSlot + 3), " 5");
    EXPECT_EQ(settings.value(ProjectLine::PseudoDegree), -1);
}

class ProjectFileTest : public TempFolder {};

TEST_F(ProjectFileTest, WritesCrLfLinesWithTheBodyUncleaned)
{
    const QStringList settings = QStringList({"2", "3"}) + noneLines(31);
    SaveProjectFile(path("p.tsp"), settings, twoColumns());
    // The body runs column by column, name first: all of t, then all of "v, mV". Each cell has a
    // line to itself, so the comma needs no quoting.
    EXPECT_EQ(read("p.tsp"), crlfLines(settings + QStringList({"t", "1", "2", "v, mV", " 1.5 ", "-2"})));
}

TEST_F(ProjectFileTest, TableComesBackWithItsCountsAndCells)
{
    // Both counts are large, yet all columns but the last fill only rows 0 and 1. The empty cells
    // below must come back empty, and the counts must not shrink to the filled part.
    TDataTable wide(300, 70'000);
    for (int c = 0; c < 300; ++c) {
        wide.setCell(c, 0, QStringLiteral("c%1").arg(c));
        wide.setCell(c, 1, QString::number(c));
    }
    // The last column runs down every row: the body has no gaps.
    for (int r = 2; r < 70'000; ++r)
        wide.setCell(299, r, QString::number(r));
    for (const TDataTable& table : {twoColumns(), wide}) {
        AnalysisState state;
        state.phaseBuilt = true;
        // The last column, 1 or 299, ties a setting to the table, so settings and body are checked
        // from the same file.
        state.phaseColumn = table.ColCount() - 1;
        state.phaseSmoothing = 1;
        state.phaseDegree = 7;
        SaveProjectFile(path("p.tsp"), ProjectSettingLines(state, table), table);
        const ProjectFile project = LoadProjectFile(path("p.tsp"), QLatin1Char('.'));
        EXPECT_EQ(project.table.ColCount(), table.ColCount());
        EXPECT_EQ(project.table.RowCount(), table.RowCount());
        EXPECT_EQ(project.settings.value(ProjectLine::PhaseColumn), table.ColCount() - 1);
        // Four rows per column stand for the whole: comparing all 300 * 70000 cells would mean 21
        // million checks. ASSERT stops at the first difference instead of reporting one for each
        // cell.
        for (int c = 0; c < table.ColCount(); ++c)
            for (int r : {0, 1, 2, table.RowCount() - 1})
                ASSERT_EQ(project.table.Cells(c, r), table.Cells(c, r)) << c << " " << r;
    }
}

TEST_F(ProjectFileTest, ReadsTheProgramsEncodingsAndLineBreaks)
{
    // One file with three kinds of line break: LF after the counts, CR alone after the other 31
    // settings, CR LF in the body. The counts declare one column of two rows.
    const QByteArray settings = QByteArray("1\n2\n") + QByteArray("-1\r").repeated(31);
    // These bytes are not valid UTF-8, since C2 is not followed by a continuation byte, so the
    // name is right only if the reader turns to the other encoding.
    const QByteArray cp1251Name("\xC2\xF0\xE5\xEC\xFF");  // "Время"
    write("p.tsp", settings + cp1251Name + "\r\n1\r\n");
    const ProjectFile project = LoadProjectFile(path("p.tsp"), QLatin1Char('.'));
    EXPECT_EQ(project.table.Cells(0, 0), QString::fromUtf8("Время"));
    EXPECT_EQ(project.table.Cells(0, 1), "1");
}

TEST_F(ProjectFileTest, LoadFailures)
{
    // A complete set of settings, so that the column count is the one thing to refuse.
    write("huge.tsp", crlfLines(QStringList({"99999999", "2"}) + noneLines(31)));
    EXPECT_NE(FailureMessage([&] { LoadProjectFile(path("huge.tsp"), '.'); }).find("more than the 16384"),
              std::string::npos);
    const std::string missing = FailureMessage([&] { LoadProjectFile(path("none.tsp"), '.'); });
    // rfind with position 0 matches at the start only; the reason after the file name is left
    // open.
    EXPECT_EQ(missing.rfind("Cannot open file \"", 0), 0u) << missing;
    // Three valid lines fill indexes 0 to 2, so the failure must name index 3.
    write("short.tsp", crlfLines({"1", "2", "-1"}));
    EXPECT_EQ(FailureMessage([&] { LoadProjectFile(path("short.tsp"), '.'); }), "List index out of bounds (3)");
}

TEST_F(ProjectFileTest, AFailedSaveKeepsThePreviousFileWhole)
{
    const QStringList settings = QStringList({"2", "3"}) + noneLines(31);
    SaveProjectFile(path("p.tsp"), settings, twoColumns());
    const QByteArray before = read("p.tsp");
    // Its 20001 lines come to far more than the 4096 bytes allowed below, so the save is stopped
    // partway through rather than at the start.
    TDataTable big(1, 20'001);
    big.setCell(0, 0, "x");
    for (int r = 1; r <= 20'000; ++r)
        big.setCell(0, r, QString::number(r));
    std::string message;
    {
        // The inner block ends the limit's life right after the save, before the checks read the
        // file.
        const FileSizeLimit limit(4096);
        message = FailureMessage([&] { SaveProjectFile(path("p.tsp"), settings, big); });
    }
    EXPECT_EQ(message.rfind("Cannot create file \"", 0), 0u) << message;
    // Compared byte for byte: a save that wrote straight over the old file would leave it cut
    // short or mixed.
    EXPECT_EQ(read("p.tsp"), before);
}

TEST_F(ProjectFileTest, AxesFollowTheBodyAndOnlyInDataUnits)
{
    AnalysisState state;
    state.graphHistory = graphRecord(1, 2, 0, "5") + graphRecord(1, 1, 0, "7");
    // One entry for each graph in the history: column 0 for the first, -1 for samples for the
    // second.
    state.graphTimeColumns = {0, -1};
    const TDataTable table = twoColumns();
    const QStringList settings = ProjectSettingLines(state, table);

    // Normalised: the file of the layout alone, as it always was.
    EXPECT_TRUE(ProjectAxesLines(state).isEmpty());
    SaveProjectFile(path("n.tsp"), settings, table, ProjectAxesLines(state));
    EXPECT_EQ(read("n.tsp"), crlfLines(settings + QStringList({"t", "1", "2", "v, mV", " 1.5 ", "-2"})));
    // A file without the block reads as normalised axes with no time columns, so a project saved
    // without it still loads.
    const ProjectAxes none = LoadProjectFile(path("n.tsp"), '.').axes;
    EXPECT_EQ(none.axes, AxesChoice::Normalised);
    EXPECT_TRUE(none.timeColumns.isEmpty());

    state.axes = AxesChoice::DataUnits;
    const QStringList axes = ProjectAxesLines(state);
    // The block's name, its choice, then one line for each graph's time column.
    EXPECT_EQ(axes, QStringList({"Axes of the graphs", "2", "0", "-1"}));
    SaveProjectFile(path("d.tsp"), settings, table, axes);
    EXPECT_EQ(read("d.tsp"), crlfLines(settings + QStringList({"t", "1", "2", "v, mV", " 1.5 ", "-2"}) + axes));
    const ProjectFile project = LoadProjectFile(path("d.tsp"), '.');
    EXPECT_EQ(project.axes.axes, AxesChoice::DataUnits);
    EXPECT_EQ(project.axes.timeColumns, QList<int>({0, -1}));
    // A reader that knows nothing of them places them outside the table.
    EXPECT_EQ(project.table.ColCount(), 2);
    // The last cell of the body stands right before the block, so this shows that the table stops
    // where the block begins.
    EXPECT_EQ(project.table.Cells(1, 2), "-2");
}

TEST_F(ProjectFileTest, EveryTimeColumnIsAColumnOfTheTableOrSamples)
{
    AnalysisState state;
    // Two graphs in the history mean two time columns are expected. The axes stay unset in state
    // because the block is written by hand below, which lets it hold values a save would not give.
    state.graphHistory = graphRecord(1, 2, 0, "5") + graphRecord(1, 1, 0, "7");
    const QStringList settings = ProjectSettingLines(state, twoColumns());
    const QStringList body({"t", "1", "2", "v, mV", " 1.5 ", "-2"});
    // Lines 34 to 39 hold the body, 40 and 41 the block's name and choice,
    // 42 the first graph's time column: the second graph's is line 43.
    const std::string second = "Line 43, the time column of graph 2, ";
    // An empty failure means the file must load. The largest and smallest int are whole numbers
    // and fail on the range of columns; 2147483648 is one too many for an int and fails as no
    // integer.
    const struct {
        QStringList lines;  // the second graph's time column and what follows it
        std::string failure;
    } cases[] = {
        {{"1"}, ""},
        {{" -1 "}, ""},
        {{"1", "0", "7"}, ""},  // lines beyond the replayed graphs are not read
        {{"-5"}, "reads ''-5'', but the table's columns are 0 to 1 (-1 for samples)."},
        {{"2"}, "reads ''2'', but the table's columns are 0 to 1 (-1 for samples)."},
        {{"2147483647"}, "reads ''2147483647'', but the table's columns are 0 to 1 (-1 for samples)."},
        {{"-2147483648"}, "reads ''-2147483648'', but the table's columns are 0 to 1 (-1 for samples)."},
        {{"2147483648"}, "reads ''2147483648'', not a valid integer value."},
        {{"1e6"}, "reads ''1e6'', not a valid integer value."},
        {{"0.5"}, "reads ''0.5'', not a valid integer value."},
        // A line that is no number opens a column of its own in the body.
        {{"abc"}, "reads ''abc'', not a valid integer value."},
        {{}, "is missing."},
    };
    for (const auto& c : cases) {
        // The first graph's time column is a valid 0, so a failure can come from the second alone.
        // With no further lines the file ends there, and the second is missing.
        write("t.tsp", crlfLines(settings + body + QStringList({"Axes of the graphs", "2", "0"}) + c.lines));
        const std::string message = FailureMessage([&] { LoadProjectFile(path("t.tsp"), '.'); });
        if (c.failure.empty()) {
            EXPECT_EQ(message, "no failure") << c.lines.join('|').toStdString();
            continue;
        }
        EXPECT_EQ(message.rfind("Cannot open file \"", 0), 0u) << message;
        // The end of the file name is matched together with the reason, so the line number must
        // follow it directly, whatever folder the test runs in.
        EXPECT_NE(message.find("t.tsp\". " + second + c.failure), std::string::npos) << message;
    }
}

// Whatever follows the settings (a body that holds the table, or one with
// the block "Cells of the table" after it for text cells, a gap or names
// that cannot stand in the body) and whatever block comes before the axes,
// a time column's message names the line of the file that holds it.
TEST_F(ProjectFileTest, ATimeColumnsMessageNamesItsLineAfterAnyBody)
{
    AnalysisState state;
    state.axes = AxesChoice::DataUnits;
    state.graphHistory = graphRecord(1, 2, 0, "5") + graphRecord(1, 1, 0, "7");
    const struct {
        const char* what;
        TDataTable table;
    } tables[] = {
        {"a body alone", TableOfColumns({{"t", "1", "2"}, {"v", "3", "4"}})},
        {"text cells", TableOfColumns({{"Timestamp", "12:00", "12:01"}, {"v", "1", "2"}})},
        {"a gap", TableOfColumns({{"t", "1", "", "3", "4"}, {"v", "1", "2", "3", "4"}})},
        {"names that cannot stand", TableOfColumns({{"", "1", "2"}, {"5", "1", "2"}})},
    };
    const struct {
        QStringList lines;  // the graphs' time columns
        const char* held;   // the second one's line, none when it is missing
        std::string failure;
    } cases[] = {
        {{"0", "9"}, "9", "reads ''9'', but the table's columns are 0 to 1 (-1 for samples)."},
        {{"0", "abc"}, "abc", "reads ''abc'', not a valid integer value."},
        {{"0"}, nullptr, "is missing."},
    };
    // The second entry puts a block of two lines ahead of the axes, which moves the time columns
    // down by two: after a body of six lines the second graph's line goes from 43 to 45.
    const QStringList before[] = {{}, {"Seconds per sample", "0.25"}};
    for (const auto& t : tables)
        for (const auto& c : cases)
            for (const QStringList& block : before) {
                SaveProjectFile(path("t.tsp"), ProjectSettingLines(state, t.table), t.table,
                                block + QStringList({"Axes of the graphs", "2"}) + c.lines);
                // The line counted in the file itself (one past the last for a
                // missing one).
                const QList<QByteArray> lines = read("t.tsp").split('\n');
                // Splitting at LF leaves the CR on each line and an empty piece after the last
                // break. So size() is already one past the last line, while a found index needs 1
                // added. The search runs from the end because the body may hold the same text.
                const qsizetype line = c.held ? lines.lastIndexOf(QByteArray(c.held) + "\r") + 1 : lines.size();
                const std::string message = FailureMessage([&] { LoadProjectFile(path("t.tsp"), '.'); });
                EXPECT_NE(message.find("t.tsp\". Line " + std::to_string(line) + ", the time column of graph 2, "
                                       + c.failure),
                          std::string::npos)
                    << t.what << ", " << block.size() << " lines before: " << message;
            }
}
