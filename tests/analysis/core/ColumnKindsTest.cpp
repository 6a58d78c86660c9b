#include "ColumnKinds.h"
#include <gtest/gtest.h>

namespace {

// A logger's table: a station name, a date-time, a reading, a time of day,
// a column whose first value is empty, and a count.
TDataTable LoggerTable()
{
    const QStringList names{"Station", "Stamp", "Level", "Clock", "Gap", "Count"};
    const QStringList row1{"north", "2024-03-01 08:00:00", " 1 234,5 ", "08:00:00.250", "", "7"};
    TDataTable table(static_cast<int>(names.size()), 2);
    for (int c = 0; c < names.size(); ++c) {
        table.setCell(c, 0, names[c]);
        table.setCell(c, 1, row1[c]);
    }
    return table;
}

TEST(ColumnKinds, TellTextNumbersAndDateTimesByTheFirstValue)
{
    const TDataTable table = LoggerTable();
    const ColumnKind expected[] = {ColumnKind::Text,     ColumnKind::DateTime, ColumnKind::Number,
                                   ColumnKind::DateTime, ColumnKind::Text,     ColumnKind::Number};
    for (int c = 0; c < table.ColCount(); ++c)
        EXPECT_EQ(ColumnKindOf(table, c, QLatin1Char(',')), expected[c]) << c;
}

TEST(ColumnKinds, TimeColumnsAreDateTimesFirstThenNumbers)
{
    EXPECT_EQ(TimeColumnCandidates(LoggerTable(), QLatin1Char(',')), (QList<int>{1, 3, 2, 5}));
}

TEST(ColumnKinds, ChoosersStartOnTheFirstNumericColumn)
{
    EXPECT_EQ(FirstNumericColumn(LoggerTable(), QLatin1Char(',')), 2);
    // A table of text alone starts on its first column, as before.
    TDataTable words(2, 2);
    words.setCell(0, 1, QStringLiteral("a"));
    words.setCell(1, 1, QStringLiteral("b"));
    EXPECT_EQ(FirstNumericColumn(words, QLatin1Char('.')), 0);
}

}  // namespace
