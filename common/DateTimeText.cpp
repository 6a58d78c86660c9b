/*
 * Turns date-time texts into seconds since 1970 and finds the layout a text is written in.
 * DateTimeLayoutOf guesses a layout from the first separator and confirms it by a trial reading,
 * while ReadDateTime reads under a layout already chosen. That reading first tries the fixed-place
 * form for ISO, then walks a Cursor through date, clock and offset, each step starting where the
 * last one stopped. Field ranges are checked apart from the digits, and DaysFromCivil turns the
 * checked date into a day count.
 */
#include "DateTimeText.h"

namespace {
constexpr int kSecondsPerDay = 86'400;

// A reading position in the text, each step taking what the layout asks
// for next or refusing it.
class Cursor {
public:
    explicit Cursor(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    bool done() const noexcept { return at_ == end_; }
    // The '\0' at the end matches no separator or sign, so callers can compare the result without
    // asking done() first.
    char peek() const noexcept { return at_ == end_ ? '\0' : *at_; }
    // Moves on only when the character matches, so a failed take leaves the position free for
    // trying another one, as the "." or "," of a fraction does.
    bool take(char c) noexcept
    {
        if (at_ == end_ || *at_ != c)
            return false;
        ++at_;
        return true;
    }
    // At least `fewest` and at most `most` decimal digits, as a number.
    bool number(int fewest, int most, int& value, int* count = nullptr) noexcept
    {
        int taken = 0;
        value = 0;
        // The cast turns characters below '0' into large numbers, so one comparison rules out both
        // sides of the digit range.
        while (taken < most && at_ != end_ && static_cast<unsigned>(*at_ - '0') < 10u) {
            value = value * 10 + (*at_ - '0');
            ++at_;
            ++taken;
        }
        if (count)
            *count = taken;
        return taken >= fewest;
    }
    // One space or more (between a date and its time).
    bool spaces() noexcept
    {
        const char* start = at_;
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\t'))
            ++at_;
        return at_ != start;
    }

private:
    const char* at_;
    const char* end_;
};

struct Clock {
    int hour = 0;
    int minute = 0;
    int second = 0;
    double fraction = 0;
};

bool IsLeapYear(int year) noexcept
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// `month` must be 1 to 12, as it indexes the table; ValidDate checks that before it calls here.
int DaysInMonth(int year, int month) noexcept
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool ValidDate(int year, int month, int day) noexcept
{
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

// H[H]:MM[:SS[.fraction]], the fraction with "." or "," and up to nine
// digits.
bool ReadClock(Cursor& cursor, Clock& clock) noexcept
{
    if (!cursor.number(1, 2, clock.hour) || !cursor.take(':') || !cursor.number(2, 2, clock.minute))
        return false;
    if (cursor.take(':')) {
        if (!cursor.number(2, 2, clock.second))
            return false;
        if (cursor.take('.') || cursor.take(',')) {
            int digits = 0;
            int value = 0;
            if (!cursor.number(1, 9, value, &digits))
                return false;
            static constexpr double kScale[] = {1, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8, 1e-9};
            // The digit count sets the scale, so leading zeros count: ".250" gives 250 * 1e-3 =
            // 0.25 and ".05" gives 5 * 1e-2 = 0.05.
            clock.fraction = value * kScale[digits];
        }
    }
    return clock.hour < 24 && clock.minute < 60 && clock.second < 60;
}

// "Z", or a sign with hours and optional minutes ("+03:00", "+0300",
// "+03"), as seconds east of UTC; nothing at the end leaves it 0.
bool ReadOffset(Cursor& cursor, int& offset) noexcept
{
    offset = 0;
    if (cursor.done() || cursor.take('Z'))
        return true;
    // Read before take moves past it, as the sign is needed again once the hours and minutes are
    // known.
    const char sign = cursor.peek();
    if (!cursor.take('+') && !cursor.take('-'))
        return false;
    int hours = 0;
    int minutes = 0;
    if (!cursor.number(2, 2, hours))
        return false;
    // The result of taking ":" is dropped on purpose, which makes the colon optional; once
    // anything follows the hours, two minute digits are required.
    if (!cursor.done() && (cursor.take(':'), !cursor.number(2, 2, minutes)))
        return false;
    if (hours > 23 || minutes > 59)
        return false;
    offset = (hours * 3600 + minutes * 60) * (sign == '-' ? -1 : 1);
    return true;
}

std::string_view Trimmed(std::string_view text) noexcept
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The date fields in the layout's order; false when the text does not
// begin so.
bool ReadDate(Cursor& cursor, DateTimeLayout layout, int& year, int& month, int& day) noexcept
{
    switch (layout) {
    case DateTimeLayout::Iso:
        return cursor.number(4, 4, year) && cursor.take('-') && cursor.number(2, 2, month) && cursor.take('-')
               && cursor.number(2, 2, day);
    case DateTimeLayout::YearSlashed:
        return cursor.number(4, 4, year) && cursor.take('/') && cursor.number(1, 2, month) && cursor.take('/')
               && cursor.number(1, 2, day);
    case DateTimeLayout::DayFirst:
    case DateTimeLayout::MonthFirst: {
        int first = 0;
        int second = 0;
        if (!cursor.number(1, 2, first))
            return false;
        // The first separator is remembered and required again before the year, so "01.03.2024"
        // reads and "01.03/2024" does not.
        const char separator = cursor.peek();
        if (separator != '.' && separator != '/' && separator != '-')
            return false;
        cursor.take(separator);
        if (!cursor.number(1, 2, second) || !cursor.take(separator) || !cursor.number(4, 4, year))
            return false;
        day = layout == DateTimeLayout::DayFirst ? first : second;
        month = layout == DateTimeLayout::DayFirst ? second : first;
        return true;
    }
    case DateTimeLayout::TimeOfDay: break;
    }
    return false;
}

// A logger's stamp as most write it, "2024-03-01 08:00:00" (or with a "T"),
// told at its fixed places: a column of a million of them is read in a
// fraction of the time the general reading takes. False for any other text,
// which the general reading then takes.
bool ReadPlainIso(std::string_view text, int& year, int& month, int& day, Clock& clock) noexcept
{
    // The length is tested first, which keeps every fixed index below within the text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || (text[10] != ' ' && text[10] != 'T') || text[13] != ':'
        || text[16] != ':')
        return false;
    const auto digits = [&text](std::size_t at, std::size_t count, int& value) {
        value = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            const auto digit = static_cast<unsigned>(text[i] - '0');
            if (digit >= 10)
                return false;
            value = value * 10 + static_cast<int>(digit);
        }
        return true;
    };
    // False is not a final refusal: "2024-03-01  8:00:00", with two spaces and a one-digit hour,
    // also has 19 characters, fails here at the hour and is read by the cursor. The day's range is
    // left to the caller.
    return digits(0, 4, year) && digits(5, 2, month) && digits(8, 2, day) && digits(11, 2, clock.hour)
           && digits(14, 2, clock.minute) && digits(17, 2, clock.second) && clock.hour < 24 && clock.minute < 60
           && clock.second < 60;
}
}  // namespace

std::int64_t DaysFromCivil(int year, unsigned month, unsigned day) noexcept
{
    // Counted in eras of 400 years from a year that starts in March, so
    // that the leap day ends the year.
    const int y = year - (month <= 2 ? 1 : 0);
    // Division rounds toward zero, so negative years are lowered by 399 first to land in the era
    // that contains them.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(y - era * 400);
    // Months count from March as 0, and (153 * m + 2) / 5 gives the days before month m: 0 for
    // March, 31 for April, 61 for May.
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146,097 days, and the last number moves day 0 to 1970-01-01. For 2024-03-01 the
    // era is 5 and the day of the era 8,766, so 730,485 + 8,766 - 719,468 = 19,783.
    return static_cast<std::int64_t>(era) * 146'097 + static_cast<std::int64_t>(dayOfEra) - 719'468;
}

std::optional<DateTimeStamp> ReadDateTime(std::string_view text, DateTimeLayout layout)
{
    Clock clock;
    DateTimeStamp stamp;
    // Fraction and offset keep their zeros on this path, since the plain form has neither.
    if (int year, month, day; layout == DateTimeLayout::Iso && ReadPlainIso(text, year, month, day, clock)) {
        if (!ValidDate(year, month, day))
            return std::nullopt;
        stamp.seconds = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * kSecondsPerDay
                        + clock.hour * 3600 + clock.minute * 60 + clock.second;
        return stamp;
    }
    Cursor cursor(Trimmed(text));
    if (layout == DateTimeLayout::TimeOfDay) {
        if (!ReadClock(cursor, clock) || !cursor.done())
            return std::nullopt;
    } else {
        int year = 0;
        int month = 0;
        int day = 0;
        if (!ReadDate(cursor, layout, year, month, day) || !ValidDate(year, month, day))
            return std::nullopt;
        stamp.seconds = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * kSecondsPerDay;
        // A date alone leaves the clock at zero and so stands for midnight.
        if (!cursor.done()) {
            const bool separated = layout == DateTimeLayout::Iso && cursor.take('T') ? true : cursor.spaces();
            if (!separated || !ReadClock(cursor, clock))
                return std::nullopt;
            // Only ISO texts name their offset.
            int offset = 0;
            if (layout == DateTimeLayout::Iso ? !ReadOffset(cursor, offset) : !cursor.done())
                return std::nullopt;
            stamp.offset = offset;
        }
    }
    // The offset is subtracted to reach UTC: 08:00 with "+03:00" gives 28,800 - 10,800 = 18,000
    // seconds, which is 05:00.
    stamp.seconds += clock.hour * 3600 + clock.minute * 60 + clock.second - stamp.offset;
    stamp.fraction = clock.fraction;
    return stamp;
}

DayMonthOrders DayMonthOrdersOf(std::string_view text)
{
    // Both orders are tried in full, so the time part has to read as well; a bad clock makes both
    // false.
    return {ReadDateTime(text, DateTimeLayout::DayFirst).has_value(),
            ReadDateTime(text, DateTimeLayout::MonthFirst).has_value()};
}

std::optional<DateTimeLayout> DateTimeLayoutOf(std::string_view text, bool dayFirst)
{
    const std::string_view trimmed = Trimmed(text);
    // The separator after the leading digits tells the layout.
    std::size_t digits = 0;
    while (digits < trimmed.size() && static_cast<unsigned>(trimmed[digits] - '0') < 10u)
        ++digits;
    // Without leading digits, or with nothing after them, there is no separator to judge by:
    // "20240301" is refused here.
    if (digits == 0 || digits == trimmed.size())
        return std::nullopt;
    const char separator = trimmed[digits];
    std::optional<DateTimeLayout> layout;
    if (digits == 4 && separator == '-')
        layout = DateTimeLayout::Iso;
    else if (digits == 4 && separator == '/')
        layout = DateTimeLayout::YearSlashed;
    else if (digits <= 2 && separator == ':')
        layout = DateTimeLayout::TimeOfDay;
    else if (digits <= 2 && (separator == '.' || separator == '/' || separator == '-')) {
        const DayMonthOrders orders = DayMonthOrdersOf(trimmed);
        // `dayFirst` only settles a tie. "03.04.2024" reads both ways and follows it, while
        // "03/14/2024" comes out as MonthFirst even when it is true.
        if (orders.dayFirst && (dayFirst || !orders.monthFirst))
            return DateTimeLayout::DayFirst;
        if (orders.monthFirst)
            return DateTimeLayout::MonthFirst;
        return std::nullopt;
    }
    if (layout && ReadDateTime(trimmed, *layout))
        return layout;
    return std::nullopt;
}
