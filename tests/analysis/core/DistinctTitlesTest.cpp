// Repeated series titles told apart for the headers of drawn points.
#include "DistinctTitles.h"
#include <gtest/gtest.h>

TEST(DistinctTitles, RepeatsGetTheirNumber)
{
    const struct {
        QStringList titles;
        QStringList distinct;
    } cases[] = {
        {{"CO2", "T"}, {"CO2", "T"}},
        {{"CO2", "CO2", "T", "CO2"}, {"CO2", "CO2 (2)", "T", "CO2 (3)"}},
        // A number whose title is already taken is skipped.
        {{"a", "a (2)", "a"}, {"a", "a (2)", "a (3)"}},
        {{"", ""}, {"", " (2)"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DistinctTitles(c.titles), c.distinct) << c.titles.join('|').toStdString();
}
