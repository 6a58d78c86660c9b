#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The date-time texts loggers write, read without a locale's help:
// - ISO 8601: "2024-03-01 08:00:00", "2024-03-01T08:00:00", a date alone,
//   seconds left out ("2024-03-01 08:00"), fractions of a second ("." or
//   ","), and a trailing "Z", "+03:00", "+0300" or "+03";
// - year first with slashes: "2024/03/01 08:00";
// - day or month first with the year last: "01.03.2024 08:00:00",
//   "01.03.2024", "03/01/2024 8:00" (which of the two comes first is the
//   layout's order: a column decides it, see DateTimeColumnReader);
// - a time of day alone: "08:00:00.250", "8:00".
// Spaces around the text are allowed; anything else that is not part of
// the layout makes the text no date-time.
enum class DateTimeLayout : std::uint8_t { Iso, YearSlashed, DayFirst, MonthFirst, TimeOfDay };

// One stamp: whole seconds since 1970-01-01 00:00 (UTC when the text says
// its offset, the logger's own clock otherwise; for a time of day alone,
// seconds since midnight), the fraction of a second, and the offset the
// text named, in seconds east of UTC.
struct DateTimeStamp {
    std::int64_t seconds = 0;
    double fraction = 0;
    std::int32_t offset = 0;
    bool operator==(const DateTimeStamp&) const = default;
};

// The text read under one layout; nullopt when it does not read so (a
// field out of its range, "2024-02-30" included, is no date-time).
std::optional<DateTimeStamp> ReadDateTime(std::string_view text, DateTimeLayout layout);

// The layout a text reads under when it is a date-time at all. A text with
// the year last reads under both day and month first when both first
// fields are 12 or less: `dayFirst` tells which of the two is returned
// then; otherwise the only one that reads. nullopt for any other text.
std::optional<DateTimeLayout> DateTimeLayoutOf(std::string_view text, bool dayFirst);

// For a text with the year last, which orders it reads under: a first
// field above 12 rules out month first, a second above 12 day first.
struct DayMonthOrders {
    bool dayFirst = false;
    bool monthFirst = false;
};
DayMonthOrders DayMonthOrdersOf(std::string_view text);

// Days from 1970-01-01 to the date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int year, unsigned month, unsigned day) noexcept;
