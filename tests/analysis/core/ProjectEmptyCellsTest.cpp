// The project block "Empty cells": written only when empty cells are left
// as breaks, read back by name beside the other blocks after the table,
// and a damaged value refused with the block's name.
#include "AnalysisState.h"
#include "FailureMessage.h"
#include "ProjectEmptyCells.h"
#include "ProjectFile.h"
#include "ProjectSampleInterval.h"
#include "TempFolder.h"
#include <gtest/gtest.h>

namespace {

class ProjectEmptyCellsTest : public TempFolder {
protected:
    // A project of a two-column table whose trailing lines are `trailing`.
    ProjectFile savedAndLoaded(const QStringList& trailing)
    {
        TDataTable table(2, 4);
        const char* cells[2][4] = {{"t", "1", "2", "3"}, {"v", "1.5", "", "4"}};
        for (int c = 0; c < 2; ++c)
            for (int r = 0; r < 4; ++r)
                table.setCell(c, r, QString::fromUtf8(cells[c][r]));
        AnalysisState state;
        SaveProjectFile(path("p.tsp"), ProjectSettingLines(state, table), table, trailing);
        return LoadProjectFile(path("p.tsp"), '.');
    }
};

TEST_F(ProjectEmptyCellsTest, KeptOnlyWhenBreaksAreLeftAndReadBackBesideOtherBlocks)
{
    EXPECT_TRUE(ProjectEmptyCellsLines(EmptyCells::EndColumn).isEmpty());
    const QStringList lines = ProjectEmptyCellsLines(EmptyCells::LeaveBreak);
    EXPECT_EQ(lines, (QStringList{"Empty cells", "2"}));

    EXPECT_EQ(savedAndLoaded({}).emptyCells, EmptyCells::EndColumn);
    const ProjectFile both = savedAndLoaded(ProjectSampleIntervalLines(2) + lines);
    EXPECT_EQ(both.emptyCells, EmptyCells::LeaveBreak);
    EXPECT_EQ(both.secondsPerSample, 2);
    // The table the views read is the one saved, its empty cell included.
    EXPECT_EQ(both.table.ColCount(), 2);
    EXPECT_EQ(both.table.Cells(1, 2), "");
    EXPECT_EQ(both.table.Cells(1, 3), "4");
    EXPECT_EQ(savedAndLoaded(lines + ProjectSampleIntervalLines(2)).emptyCells, EmptyCells::LeaveBreak);
}

TEST_F(ProjectEmptyCellsTest, ADamagedValueIsRefusedWithTheBlocksName)
{
    EXPECT_EQ(
        FailureMessage([this] {
            savedAndLoaded({"Empty cells", "3"});
        }),
        "Cannot open file \"" + path("p.tsp").toStdString() + "\". Its block \"Empty cells\" reads '3', not 1 or 2.");
    EXPECT_EQ(savedAndLoaded({"Empty cells", "1"}).emptyCells, EmptyCells::EndColumn);
}

}  // namespace
