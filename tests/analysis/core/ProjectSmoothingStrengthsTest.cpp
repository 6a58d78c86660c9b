// The manual strengths of smoothing splines after a project's table: only
// written when one is set, read back by their block's name, beside the
// axes block and under either decimal mark.
#include "AnalysisState.h"
#include "ProjectFile.h"
#include "ProjectSmoothingStrengths.h"
#include "TempFolder.h"
#include <gtest/gtest.h>

namespace {
QStringList graphRecord(int column, int smoothing)
{
    return {QString::number(column), QString::number(smoothing), "0", "7"};
}

TDataTable twoColumns()
{
    TDataTable table(2, 3);
    const char* cells[2][3] = {{"t", "1", "2"}, {"v", "1.5", "-2"}};
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 3; ++r)
            table.setCell(c, r, QString::fromUtf8(cells[c][r]));
    return table;
}

class ProjectSmoothingStrengthsTest : public TempFolder {};

TEST_F(ProjectSmoothingStrengthsTest, AutomaticSplinesWriteNothing)
{
    AnalysisState state;
    state.graphHistory = graphRecord(1, 4) + graphRecord(1, 3);
    state.graphStrengths = {std::nullopt, std::nullopt};
    state.phaseBuilt = true;
    state.phaseSmoothing = 3;
    EXPECT_TRUE(ProjectStrengthLines(state).isEmpty());
}

TEST_F(ProjectSmoothingStrengthsTest, ManualStrengthsComeBackBesideTheAxes)
{
    AnalysisState state;
    // Graph 1 automatic, graph 2 manual, graph 3 an LSM whose stale
    // strength is no smoothing spline's; the phase portrait manual, the
    // pseudo-phase one automatic.
    state.graphHistory = graphRecord(1, 4) + graphRecord(1, 4) + graphRecord(1, 2);
    state.graphStrengths = {std::nullopt, 6.5, 3.0};
    state.graphTimeColumns = {-1, 0, -1};
    state.phaseBuilt = true;
    state.phaseSmoothing = 3;
    state.phaseStrength = -1.5;
    state.pseudoBuilt = true;
    state.pseudoSmoothing = 3;
    state.axes = AxesChoice::DataUnits;
    const QStringList strengths = ProjectStrengthLines(state);
    EXPECT_EQ(strengths, QStringList({"Smoothing strengths", "2", "650", "7", "-150"}));

    const TDataTable table = twoColumns();
    for (const QChar mark : {QChar('.'), QChar(',')}) {
        SaveProjectFile(path("s.tsp"), ProjectSettingLines(state, table), table, ProjectAxesLines(state) + strengths);
        const ProjectFile project = LoadProjectFile(path("s.tsp"), mark);
        ASSERT_EQ(project.strengths.graphs.size(), 6) << mark.toLatin1();
        EXPECT_EQ(project.strengths.graphs[0], std::nullopt);
        EXPECT_EQ(project.strengths.graphs[1], 6.5);
        EXPECT_EQ(project.strengths.graphs[2], std::nullopt);
        EXPECT_EQ(project.strengths.phase, -1.5);
        EXPECT_EQ(project.strengths.pseudo, std::nullopt);
        EXPECT_EQ(project.axes.timeColumns, QList<int>({-1, 0, -1}));
        EXPECT_EQ(project.table.ColCount(), 2);
        EXPECT_EQ(project.table.Cells(1, 2), "-2");
    }
}
}  // namespace
