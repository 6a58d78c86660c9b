#include "DateTimeColumn.h"
#include <algorithm>

namespace {
constexpr double kSecondsPerDay = 86'400;

std::string_view View(QUtf8StringView cell)
{
    return {cell.data(), static_cast<std::size_t>(cell.size())};
}

// Told at the first byte for a value: a column of values costs no search.
bool IsBlank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// The rows of the column down to its first empty cell.
int ValueRows(const TDataTable& table, int column)
{
    const int stored = table.storedRows(column);
    int row = 1;
    while (row < stored && !IsBlank(View(table.cellUtf8(column, row))))
        ++row;
    return row - 1;
}

// The order a day-first-or-month-first column is read in: what all its
// values allow, or the locale's when they allow both.
std::optional<DateTimeLayout> ColumnDayMonthOrder(const TDataTable& table, int column, int rows, QChar decimalSeparator,
                                                  bool& assumed, int& lastRow)
{
    DayMonthOrders allowed{true, true};
    for (lastRow = 1; lastRow <= rows; ++lastRow) {
        const DayMonthOrders orders = DayMonthOrdersOf(View(table.cellUtf8(column, lastRow)));
        allowed.dayFirst = allowed.dayFirst && orders.dayFirst;
        allowed.monthFirst = allowed.monthFirst && orders.monthFirst;
        if (!allowed.dayFirst && !allowed.monthFirst)
            return std::nullopt;
    }
    assumed = allowed.dayFirst && allowed.monthFirst;
    if (assumed)
        return decimalSeparator == QLatin1Char(',') ? DateTimeLayout::DayFirst : DateTimeLayout::MonthFirst;
    if (allowed.dayFirst)
        return DateTimeLayout::DayFirst;
    if (allowed.monthFirst)
        return DateTimeLayout::MonthFirst;
    return std::nullopt;
}
}  // namespace

bool IsDateTimeCell(QUtf8StringView cell)
{
    return DateTimeLayoutOf(View(cell), true).has_value();
}

std::optional<DateTimeColumn> ReadDateTimeColumn(const TDataTable& table, int column, QChar decimalSeparator,
                                                 int* brokenRow)
{
    int broken = 1;
    const auto refused = [&broken, brokenRow]() -> std::optional<DateTimeColumn> {
        if (brokenRow)
            *brokenRow = broken;
        return std::nullopt;
    };
    if (column < 0)
        table.cellUtf8(column, 1);  // the index error every reader of a cell gives
    const QUtf8StringView firstCell = table.cellUtf8(column, 1);
    if (IsBlank(View(firstCell)))
        return std::nullopt;
    std::optional<DateTimeLayout> layout = DateTimeLayoutOf(View(firstCell), true);
    if (!layout)
        return refused();
    DateTimeColumn result;
    if (*layout == DateTimeLayout::DayFirst || *layout == DateTimeLayout::MonthFirst) {
        layout =
            ColumnDayMonthOrder(table, column, ValueRows(table, column), decimalSeparator, result.orderAssumed, broken);
        if (!layout)
            return refused();
    }
    result.layout = *layout;
    // One pass down to the first empty cell: the column is read once.
    const int stored = table.storedRows(column);
    result.seconds.reserve(static_cast<std::size_t>(std::max(stored - 1, 0)));
    const bool timeOfDay = *layout == DateTimeLayout::TimeOfDay;
    double day = 0;
    double before = 0;
    for (int row = 1; row < stored; ++row) {
        const std::string_view text = View(table.cellUtf8(column, row));
        if (IsBlank(text))
            break;
        const std::optional<DateTimeStamp> stamp = ReadDateTime(text, *layout);
        if (!stamp) {
            broken = row;
            return refused();
        }
        if (row == 1)
            result.first = *stamp;
        // Whole seconds apart from fractions, so that a stamp's seconds
        // since 1970 cost no precision of its fraction.
        double time =
            static_cast<double>(stamp->seconds - result.first.seconds) + (stamp->fraction - result.first.fraction);
        if (timeOfDay) {
            if (time + day < before)
                day += kSecondsPerDay;
            time += day;
            before = time;
        }
        result.seconds.push_back(time);
    }
    return result;
}
