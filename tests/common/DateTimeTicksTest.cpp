#include "DateTimeTicks.h"
#include <QLocale>
#include <gtest/gtest.h>

namespace {

// The step a clock reads round for about five ticks over each span.
TEST(DateTimeTickStep, IsARoundClockStep)
{
    struct Case {
        double span;
        double step;
    };
    for (const Case& c :
         {Case{0.3, 0.1}, Case{4, 1}, Case{40, 10}, Case{300, 60}, Case{3600, 15 * 60}, Case{6 * 3600, 2 * 3600},
          Case{2 * 86'400, 12 * 3600}, Case{20 * 86'400, 7 * 86'400}, Case{3 * 365 * 86'400, 365 * 86'400}})
        EXPECT_DOUBLE_EQ(DateTimeTickStep(c.span, 5), c.step) << c.span;
}

// 2024-03-01 08:05:30.25 on the column's clock, under a Russian locale:
// the time of day within a day, with seconds (and their fraction) when
// the step asks for them, the date and time within weeks, the date beyond.
TEST(DateTimeTickText, FollowsTheSpan)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const double clock = 1'709'280'330.25;
    EXPECT_EQ(DateTimeTickText(clock, 3600, 600, false, russian), "08:05");
    EXPECT_EQ(DateTimeTickText(clock, 120, 30, false, russian), "08:05:30");
    EXPECT_EQ(DateTimeTickText(clock, 2, 0.5, false, russian), "08:05:30.250");
    EXPECT_EQ(DateTimeTickText(clock, 5 * 86'400, 12 * 3600, false, russian), "01.03.2024\n08:05");
    EXPECT_EQ(DateTimeTickText(clock, 90 * 86'400, 30 * 86'400, false, russian), "01.03.2024");
    // Times of day alone never show a date.
    EXPECT_EQ(DateTimeTickText(8 * 3600 + 300 + 2 * 86'400, 3 * 86'400, 12 * 3600, true, russian), "08:05");
}

TEST(DateTimeIsoText, WritesTheColumnsClock)
{
    EXPECT_EQ(DateTimeIsoText(1'709'280'330.25, false), "2024-03-01T08:05:30.250");
    EXPECT_EQ(DateTimeIsoText(8 * 3600 + 0.5, true), "08:00:00.500");
    EXPECT_EQ(DateTimeIsoText(25 * 3600, true), "25:00:00.000");
}

TEST(DurationText, ReadsAsAClock)
{
    EXPECT_EQ(DurationText(0, '.'), "0 s");
    EXPECT_EQ(DurationText(45.5, ','), "45,5 s");
    EXPECT_EQ(DurationText(300, '.'), "0:05:00");
    EXPECT_EQ(DurationText(3 * 86'400 + 3661.125, '.'), "3 d 1:01:01.125");
    EXPECT_EQ(DurationText(-90, '.'), "-0:01:30");
}

}  // namespace
