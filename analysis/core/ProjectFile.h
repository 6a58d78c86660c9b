#pragma once
#include "AxesChoice.h"
#include "DataTable.h"
#include "EmptyCells.h"
#include "ProjectSmoothingStrengths.h"
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class AnalysisState;
class ProjectBodyLines;

// The project file (".tsp"): lines 1 to 33 hold the table's counts and the
// settings of the views, numbered from 1 as the constants below name them;
// line 34 onward holds the table body, column by column, as the data-base
// file holds it but with the cells uncleaned, and for a table the body
// cannot hold the block that keeps its other cells (ProjectTableCells.h).
// Text as the
// program's other text files: CR LF after every line, read with the
// program's encoding rules.
namespace ProjectLine {
constexpr int ColCount = 1;
constexpr int RowCount = 2;
// Six graph slots of four lines each: slot s (1..6) starts at line 4s - 1
// and holds column, smoothing (1 = No, 2 = LSM, 3 = Spline, 4 = smoothing
// spline), derivative
// (1 or 0) and the degree label's text; "-1" four times when empty.
constexpr int FirstSlot = 3;
constexpr int SlotLines = 4;
constexpr int Slots = 6;
constexpr int PhaseColumn = 27;
constexpr int PhaseSmoothing = 28;  // 1 = LSM, 2 = Spline, 3 = smoothing spline
constexpr int PhaseDegree = 29;
constexpr int PseudoXColumn = 30;
constexpr int PseudoYColumn = 31;
constexpr int PseudoSmoothing = 32;  // 1 = LSM, 2 = Spline, 3 = smoothing spline
constexpr int PseudoDegree = 33;
constexpr int Settings = 33;  // the last line before the body
constexpr int FirstBody = 34;
}

// Lines 1 to 33 of a project, checked: each is a decimal integer of 32
// bits (spaces around allowed). The texts are kept too, since the replay
// shows a degree line's text as it stands.
class ProjectSettings {
public:
    // Fails with "''%s'' is not a valid integer value" for the first line
    // among 1 to 33 that is not one, then with "List index out of bounds (%d)"
    // (the index, from 0, of the first missing line) for fewer than 33 lines.
    explicit ProjectSettings(QStringList lines);

    // Line numbers count from 1, as ProjectLine names them.
    int value(int line) const { return values_.at(static_cast<std::size_t>(line - 1)); }
    const QString& text(int line) const { return lines_.at(line - 1); }
    const QStringList& lines() const noexcept { return lines_; }

private:
    QStringList lines_;
    std::vector<int> values_;
};

// Lines 1 to 33 for the analysis on screen: the table's counts, the graph
// history's records in order (the first six when it holds more; it stops
// at its first empty line), then the last phase and pseudo-phase settings
// when those portraits were constructed in this run; "-1" wherever nothing
// is recorded. Column indexes are written in full.
QStringList ProjectSettingLines(const AnalysisState& state, const TDataTable& table);

// What a project keeps beyond the lines the layout names: the axes choice
// and the time column of each graph (-1 for samples), oldest first.
struct ProjectAxes {
    AxesChoice axes = AxesChoice::Normalised;
    QList<int> timeColumns;
};

// They follow the table body as one more column, beyond the columns the
// counts declare, so that a reader that does not know them places them
// outside the table it shows: a name line, "Axes of the graphs", then the
// choice (1 normalised, 2 data units) and the graphs' time columns, one a
// line. A normalised analysis writes none of it: its project is the file
// it always was.
QStringList ProjectAxesLines(const AnalysisState& state);
// The axes a loaded project keeps; normalised, with no time columns, for a
// project written without them. The time columns of the `graphs` graphs
// replayed are checked (see ReadProjectTimeColumns), their failures naming
// the file's lines as `lines` tells them.
ProjectAxes ReadProjectAxes(const TDataTable& table, const ProjectBodyLines& lines, int graphs);

// Writes the settings lines, then the table's cells inside its counts
// (WriteProjectTable), then the trailing lines. The file is
// replaced only when complete; fails with "Cannot create file \"%s\". %s"
// and leaves the previous file whole.
void SaveProjectFile(const QString& path, const QStringList& settingLines, const TDataTable& table,
                     const QStringList& trailingLines = {});

// A project read whole and checked, before anything on screen changes.
struct ProjectFile {
    ProjectSettings settings;
    // The counts of lines 1 and 2 and the body placed as the data-base
    // reader places it, with the cells of the block after it in their places.
    TDataTable table;
    ProjectAxes axes;
    // Its block "Seconds per sample"; 0.5 without one.
    double secondsPerSample = 0.5;
    ProjectStrengths strengths;
    // Its block "Empty cells"; the column ends at its first empty cell
    // without one.
    EmptyCells emptyCells = EmptyCells::EndColumn;
};

// Reads and checks a project. Fails with "Cannot open file \"%s\". %s", with
// the failures of ProjectSettings, when the counts declare more columns
// or rows than a table can show, or for a graph's time column that is no
// column of the table.
ProjectFile LoadProjectFile(const QString& path, QChar decimalSeparator);
