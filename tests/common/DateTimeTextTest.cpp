/*
 * Checks how date-time texts are read, first one at a time and then as a table column. A single
 * text gives whole seconds, a fraction and an offset under a stated layout, and the layout is also
 * told from the text alone. A column is read into seconds counted from its first row, with one
 * layout for all its cells. Where day and month could be swapped, later cells decide the order,
 * and failing that the decimal separator does. The parameterized suites take their cases from the
 * tables kStamps and kColumns.
 */
#include "CaseName.h"
#include "DateTimeColumn.h"
#include "DateTimeText.h"
#include <QDateTime>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Layout = DateTimeLayout;

// One text with the values it must give. For a time of day the date fields are zeros and are not
// used.
struct StampCase {
    const char* text;
    Layout layout;
    // The date and clock it names, its fraction and offset.
    int year, month, day, hour, minute, second;
    // The part of a second beyond the whole ones, such as 0.25 for "08:00:00.250".
    double fraction;
    // Seconds east of UTC, negative to the west: "-05:30" is -(5 * 3600 + 30 * 60) = -19800.
    int offset;
};

class DateTimeTextTest : public testing::TestWithParam<StampCase> {};

// The stamp against the calendar's own count of seconds since 1970.
TEST_P(DateTimeTextTest, ReadsAsTheCalendarCounts)
{
    const StampCase& c = GetParam();
    const std::optional<DateTimeStamp> stamp = ReadDateTime(c.text, c.layout);
    ASSERT_TRUE(stamp.has_value());
    // A time of day counts from midnight, so "8:00" is 28800. The other layouts are counted by Qt
    // as if the written clock were UTC, and the offset is taken off afterwards.
    const qint64 clock =
        c.layout == Layout::TimeOfDay
            ? c.hour * 3600 + c.minute * 60 + c.second
            : QDateTime(QDate(c.year, c.month, c.day), QTime(c.hour, c.minute, c.second), Qt::UTC).toSecsSinceEpoch();
    // Subtracting the offset turns the written clock into UTC: 08:00:00+03:00 is the instant
    // 05:00:00Z, 10800 seconds less than the clock reads.
    EXPECT_EQ(stamp->seconds, clock - c.offset);
    EXPECT_DOUBLE_EQ(stamp->fraction, c.fraction);
    // The flag passed to DateTimeLayoutOf below is true except for MonthFirst cases. It matters
    // for a text such as "01.03.2024", whose fields fit both orders.
    EXPECT_EQ(stamp->offset, c.offset);
    // The layout a text tells by itself is the one it was read under.
    EXPECT_EQ(DateTimeLayoutOf(c.text, c.layout != Layout::MonthFirst), c.layout);
}

// After the text and layout come year, month, day, hour, minute, second, fraction and offset.
// Fields a text leaves out are expected as zero, so a date alone means its midnight.
const StampCase kStamps[] = {
    // ISO 8601 with a space or a "T", seconds left out, a date alone
    {"2024-03-01 08:00:00", Layout::Iso, 2024, 3, 1, 8, 0, 0, 0, 0},
    {"2024-03-01T08:00:00", Layout::Iso, 2024, 3, 1, 8, 0, 0, 0, 0},
    {"2024-03-01 08:00", Layout::Iso, 2024, 3, 1, 8, 0, 0, 0, 0},
    {"2024-03-01", Layout::Iso, 2024, 3, 1, 0, 0, 0, 0, 0},
    {"  2024-03-01 23:59:59  ", Layout::Iso, 2024, 3, 1, 23, 59, 59, 0, 0},
    // fractions with "." or ",", up to nanoseconds
    {"2024-03-01 08:00:00.250", Layout::Iso, 2024, 3, 1, 8, 0, 0, 0.25, 0},
    {"2024-03-01T08:00:00,5", Layout::Iso, 2024, 3, 1, 8, 0, 0, 0.5, 0},
    {"2024-03-01T08:00:00.123456789", Layout::Iso, 2024, 3, 1, 8, 0, 0, 0.123456789, 0},
    // offsets: "Z", "+03:00", "+0300", "+03", west of UTC
    {"2024-03-01T08:00:00Z", Layout::Iso, 2024, 3, 1, 8, 0, 0, 0, 0},
    {"2024-03-01T08:00:00+03:00", Layout::Iso, 2024, 3, 1, 8, 0, 0, 0, 3 * 3600},
    {"2024-03-01T08:00:00.5+0300", Layout::Iso, 2024, 3, 1, 8, 0, 0, 0.5, 3 * 3600},
    {"2024-03-01T08:00+03", Layout::Iso, 2024, 3, 1, 8, 0, 0, 0, 3 * 3600},
    {"2024-03-01T08:00:00-05:30", Layout::Iso, 2024, 3, 1, 8, 0, 0, 0, -(5 * 3600 + 30 * 60)},
    // leap days, and dates before 1970
    {"2024-02-29 12:00:00", Layout::Iso, 2024, 2, 29, 12, 0, 0, 0, 0},
    {"2000-02-29", Layout::Iso, 2000, 2, 29, 0, 0, 0, 0, 0},
    {"1969-12-31 23:59:59", Layout::Iso, 1969, 12, 31, 23, 59, 59, 0, 0},
    // day first as Russian loggers write, month first, slashes with the year first
    {"01.03.2024 08:00:00", Layout::DayFirst, 2024, 3, 1, 8, 0, 0, 0, 0},
    {"01.03.2024", Layout::DayFirst, 2024, 3, 1, 0, 0, 0, 0, 0},
    {"1.3.2024 8:05", Layout::DayFirst, 2024, 3, 1, 8, 5, 0, 0, 0},
    {"25.12.2023 17:30:15.75", Layout::DayFirst, 2023, 12, 25, 17, 30, 15, 0.75, 0},
    {"03/01/2024 08:00:00", Layout::MonthFirst, 2024, 3, 1, 8, 0, 0, 0, 0},
    {"12/25/2023", Layout::MonthFirst, 2023, 12, 25, 0, 0, 0, 0, 0},
    {"2024/03/01 08:00", Layout::YearSlashed, 2024, 3, 1, 8, 0, 0, 0, 0},
    {"2024/3/1", Layout::YearSlashed, 2024, 3, 1, 0, 0, 0, 0, 0},
    // a time of day alone
    {"08:00:00.250", Layout::TimeOfDay, 0, 0, 0, 8, 0, 0, 0.25, 0},
    {"8:00", Layout::TimeOfDay, 0, 0, 0, 8, 0, 0, 0, 0},
    {"23:59:59", Layout::TimeOfDay, 0, 0, 0, 23, 59, 59, 0, 0},
};

// Spells the layout for the names of the test cases, so that a failing case shows which layout it
// was read under.
std::string LayoutName(Layout layout)
{
    switch (layout) {
    case Layout::Iso: return "Iso";
    case Layout::YearSlashed: return "YearSlashed";
    case Layout::DayFirst: return "DayFirst";
    case Layout::MonthFirst: return "MonthFirst";
    case Layout::TimeOfDay: return "TimeOfDay";
    }
    // Reached only by a value that is none of the enumerators above.
    return "";
}

// GoogleTest needs each case name to be unique within the suite and made of letters, digits and
// underscores, so the raw text goes through CaseName first.
INSTANTIATE_TEST_SUITE_P(Cases, DateTimeTextTest, testing::ValuesIn(kStamps), [](const auto& info) {
    return CaseName(info.param.text) + "_" + LayoutName(info.param.layout);
});

// Fields out of range and texts that break the layout they begin in.
TEST(ReadDateTime, RefusesWhatBreaksItsLayout)
{
    struct Case {
        const char* text;
        Layout layout;
    };
    // Each text begins as its layout asks and then breaks it: a day the month lacks (29 February
    // 2023, 31 April), a clock field out of range, a wrong or missing separator, too few digits,
    // or something left over at the end. An offset is refused under DayFirst although Iso takes
    // one.
    const Case cases[] = {
        {"2023-02-29", Layout::Iso},
        {"2024-04-31", Layout::Iso},
        {"2024-13-01", Layout::Iso},
        {"2024-03-01 24:00:00", Layout::Iso},
        {"2024-03-01 08:60:00", Layout::Iso},
        {"2024-03-01 08:00:61", Layout::Iso},
        {"2023-02-29 08:00:00", Layout::Iso},
        {"2024-03-01 08:0a:00", Layout::Iso},
        {"2024-03-01_08:00:00", Layout::Iso},
        {"2024-03-0108:00:00", Layout::Iso},
        {"2024-03-01 08:00:00 x", Layout::Iso},
        {"2024-03-01 08:00:00+3", Layout::Iso},
        {"2024-3-1", Layout::Iso},
        {"2024-03-01.", Layout::Iso},
        {"01.03.2024 08:00:00Z", Layout::DayFirst},
        {"01.03/2024", Layout::DayFirst},
        {"32.01.2024", Layout::DayFirst},
        {"8:0", Layout::TimeOfDay},
        {"08:00:00.", Layout::TimeOfDay},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(ReadDateTime(c.text, c.layout).has_value()) << c.text;
}

// Texts that are no date-time under any layout: numbers, words, a bare
// year, a time with a date's separators.
TEST(DateTimeLayoutOf, RefusesWhatIsNoDateTime)
{
    for (const char* text :
         {"", " ", "42", "-1.5", "1,5", "2024", "12.5", "1.2.3", "Time", "08:00 PM", "1e5", "2024-03-01x", "08.00.00"})
        EXPECT_FALSE(DateTimeLayoutOf(text, true).has_value()) << text;
}

// What each field order allows: a first field above 12 rules out month
// first, a second above 12 day first, both at most 12 allow both.
TEST(DayMonthOrdersOf, FollowsTheFieldsAbove12)
{
    struct Case {
        const char* text;
        bool dayFirst;
        bool monthFirst;
    };
    for (const Case& c : {Case{"13.01.2024", true, false}, Case{"01.13.2024", false, true},
                          Case{"05.06.2024", true, true}, Case{"13.13.2024", false, false}}) {
        // Only the limit of 12 is looked at, with no preference between the orders. In
        // "13.13.2024" neither field can be a month, so both answers are false.
        const DayMonthOrders orders = DayMonthOrdersOf(c.text);
        EXPECT_EQ(orders.dayFirst, c.dayFirst) << c.text;
        EXPECT_EQ(orders.monthFirst, c.monthFirst) << c.text;
    }
}

// Builds a one-column table with the name "Time" in row 0 and the cells from row 1 on. An empty
// list leaves a table of one row, the name alone.
TDataTable Column(const std::vector<const char*>& cells)
{
    TDataTable table(1, static_cast<int>(cells.size()) + 1);
    table.setCell(0, 0, QStringLiteral("Time"));
    for (std::size_t k = 0; k < cells.size(); ++k)
        table.setCell(0, static_cast<int>(k) + 1, QString::fromUtf8(cells[k]));
    return table;
}

struct ColumnCase {
    const char* about;
    std::vector<const char*> cells;
    // The decimal separator in use. It settles the order of day and month when the cells leave
    // both open: a comma gives day first, a point month first.
    char16_t separator;
    // False when the column must be taken as text. The fields below are then not compared.
    bool reads;
    Layout layout;
    // True when the order came from the separator and not from the cells themselves.
    bool orderAssumed;
    // Expected seconds since the first cell, which is why each list begins with 0.
    std::vector<double> seconds;
};

class DateTimeColumnTest : public testing::TestWithParam<ColumnCase> {};

TEST_P(DateTimeColumnTest, ReadsSecondsFromTheFirstRow)
{
    const ColumnCase& c = GetParam();
    const std::optional<DateTimeColumn> column = ReadDateTimeColumn(Column(c.cells), 0, QChar(c.separator));
    // Must stop the test on a mismatch, because the lines below dereference the column.
    ASSERT_EQ(column.has_value(), c.reads);
    if (!c.reads)
        return;
    EXPECT_EQ(column->layout, c.layout);
    EXPECT_EQ(column->orderAssumed, c.orderAssumed);
    // Equal sizes are required before the loop indexes both lists by the same k.
    ASSERT_EQ(column->seconds.size(), c.seconds.size());
    for (std::size_t k = 0; k < c.seconds.size(); ++k)
        EXPECT_DOUBLE_EQ(column->seconds[k], c.seconds[k]) << k;
}

// Some values worked out: 08:00:00+03:00 is 05:00:00Z, so 06:00:01Z comes 3601 s later.
// "01.03.2024" to "01.04.2024" is 31 days when read day first (1 March to 1 April) but one day
// when read month first (3 to 4 January). Times of day go on past midnight, so 23:59:59.5 to
// 00:00:00.5 is 1 s and not a step back.
const ColumnCase kColumns[] = {
    {"IsoEverySecond",
     {"2024-03-01 08:00:00", "2024-03-01 08:00:01", "2024-03-01 08:00:02"},
     u'.',
     true,
     Layout::Iso,
     false,
     {0, 1, 2}},
    {"IsoFractionsKeptBesideLargeSeconds",
     {"2024-03-01T08:00:00.100", "2024-03-01T08:00:00.350"},
     u'.',
     true,
     Layout::Iso,
     false,
     {0, 0.25}},
    {"IsoOffsetsOnOneClock",
     {"2024-03-01T08:00:00+03:00", "2024-03-01T06:00:01Z"},
     u'.',
     true,
     Layout::Iso,
     false,
     {0, 3601}},
    {"IsoAcrossDays",
     {"2024-02-28 23:00", "2024-02-29 01:00", "2024-03-01 01:00"},
     u'.',
     true,
     Layout::Iso,
     false,
     {0, 7200, 93600}},
    {"EndsAtTheFirstEmptyCell",
     {"2024-03-01 08:00:00", "2024-03-01 08:00:01", " ", "2024-03-01 08:00:03"},
     u'.',
     true,
     Layout::Iso,
     false,
     {0, 1}},
    {"DayFirstDecidedByALaterDay",
     {"01.03.2024", "02.03.2024", "13.03.2024"},
     u'.',
     true,
     Layout::DayFirst,
     false,
     {0, 86400, 12 * 86400}},
    {"MonthFirstDecidedByALaterDay",
     {"03/01/2024", "03/02/2024", "03/13/2024"},
     u',',
     true,
     Layout::MonthFirst,
     false,
     {0, 86400, 12 * 86400}},
    {"AmbiguousDayFirstUnderComma", {"01.03.2024", "01.04.2024"}, u',', true, Layout::DayFirst, true, {0, 31 * 86400}},
    {"AmbiguousMonthFirstUnderPoint", {"01.03.2024", "01.04.2024"}, u'.', true, Layout::MonthFirst, true, {0, 86400}},
    {"BothOrdersRuledOutIsText", {"13.01.2024", "01.13.2024"}, u'.', false, Layout::Iso, false, {}},
    {"TimeOfDayCrossesMidnight",
     {"23:59:59.5", "00:00:00.5", "00:00:01"},
     u'.',
     true,
     Layout::TimeOfDay,
     false,
     {0, 1, 1.5}},
    {"YearSlashed", {"2024/03/01 08:00", "2024/03/01 08:30"}, u'.', true, Layout::YearSlashed, false, {0, 1800}},
    {"ACellBreakingTheFormatMakesText",
     {"2024-03-01 08:00:00", "2024-03-01 08:00:01", "n/a"},
     u'.',
     false,
     Layout::Iso,
     false,
     {}},
    {"AnotherLayoutBelowMakesText",
     {"2024-03-01 08:00:00", "01.03.2024 08:00:01"},
     u'.',
     false,
     Layout::Iso,
     false,
     {}},
    {"NumbersAreNoDateTimes", {"0", "0.5", "1"}, u'.', false, Layout::Iso, false, {}},
    {"EmptyColumn", {}, u'.', false, Layout::Iso, false, {}},
};

// The about text becomes the test name as it stands, so it has to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, DateTimeColumnTest, testing::ValuesIn(kColumns),
                         [](const auto& info) { return std::string(info.param.about); });

}  // namespace
