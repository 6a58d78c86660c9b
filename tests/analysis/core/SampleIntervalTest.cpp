/*
 * Follows the seconds between samples from text to number and back, into the whole seconds of the
 * time labels, and into a project's trailing block. The project test hands the writer's lines
 * straight to the reader, with no file between.
 */
#include "ProjectSampleInterval.h"
#include "ReadFailure.h"
#include "SampleInterval.h"
#include <gtest/gtest.h>

namespace {

TEST(SampleInterval, ReadsPositiveSecondsUnderEitherMark)
{
    struct Case {
        const char* text;
        std::optional<double> seconds;
    };
    // The upper bound belongs to the range: 31622400 is read, 31622401 is not.
    for (const Case& c :
         {Case{"0.5", 0.5}, Case{" 1 ", 1.0}, Case{"0,25", 0.25}, Case{"1e-3", 0.001}, Case{"31622400", 31622400.0},
          Case{"0", std::nullopt}, Case{"-1", std::nullopt}, Case{"31622401", std::nullopt}, Case{"inf", std::nullopt},
          Case{"nan", std::nullopt}, Case{"", std::nullopt}, Case{"1 s", std::nullopt}})
        EXPECT_EQ(SampleIntervalFromText(QString::fromUtf8(c.text)), c.seconds) << c.text;
    // Compared without a tolerance, so the text must carry enough digits to give back the same
    // double, even for 1.0 / 3.
    for (const double seconds : {0.5, 0.1, 1.0 / 3, 2.5e-3, 86400.0})
        EXPECT_EQ(SampleIntervalFromText(SampleIntervalText(seconds)), seconds) << seconds;
    EXPECT_EQ(SampleIntervalText(0.1), "0.1");
}

// At 0.5 s the time labels count as they always did; at another interval
// the whole seconds of the sample's time.
TEST(SampleInterval, TimeLabelsCountWholeSeconds)
{
    EXPECT_EQ(WholeSecondsAt(21, false, 0.5), 10);
    EXPECT_EQ(WholeSecondsAt(199, true, 0.5), 1);
    EXPECT_EQ(WholeSecondsAt(3, false, 1), 3);
    EXPECT_EQ(WholeSecondsAt(7, false, 0.1), 0);
    EXPECT_EQ(WholeSecondsAt(30, false, 0.1), 3);
    // The division by 50 keeps its fraction: 1.98 samples of 2 s make 3.96, cut to 3, where a
    // whole-number division would give 2.
    EXPECT_EQ(WholeSecondsAt(99, true, 2), 3);  // (99 / 50) samples of 2 s
}

TDataTable WithTrailingBlock(const QStringList& block)
{
    // The table counts one column, so a block put in column 1 lies beyond the counts.
    TDataTable table(1, 3);
    table.setCell(0, 0, QStringLiteral("v"));
    for (int row = 0; row < block.size(); ++row)
        table.setCell(1, row, block[row]);
    return table;
}

TEST(ProjectSampleInterval, WrittenOnlyAwayFromTheDefaultAndReadBack)
{
    EXPECT_TRUE(ProjectSampleIntervalLines(0.5).isEmpty());
    const QStringList lines = ProjectSampleIntervalLines(0.25);
    EXPECT_EQ(lines, (QStringList{"Seconds per sample", "0.25"}));
    EXPECT_EQ(ReadProjectSampleInterval(WithTrailingBlock(lines)), 0.25);
    EXPECT_EQ(ReadProjectSampleInterval(WithTrailingBlock({})), 0.5);
    try {
        ReadProjectSampleInterval(WithTrailingBlock({"Seconds per sample", "-2"}));
        FAIL() << "a negative interval was read";
    } catch (const ReadFailure& failure) {
        EXPECT_EQ(failure.naming("p.tsp").message(),
                  "Cannot open file \"p.tsp\". Its block \"Seconds per sample\" reads '-2', not a number of seconds "
                  "above 0.");
    }
}

}  // namespace
