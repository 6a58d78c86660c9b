/*
 * Reads a time axis column by one of two routes, plain numbers or date-times, into one result
 * whose dates are set only for date-times.
 */
#include "TimeColumn.h"
#include "ColumnExtraction.h"
#include "ColumnKinds.h"
#include "DateTimeColumn.h"
#include "Failure.h"
#include "MessageText.h"

std::optional<TimeColumnValues> ReadTimeColumn(const TDataTable& table, int column, QChar decimalSeparator,
                                               const QString& breakMessage)
{
    // A negative column skips the kind lookup and goes to the number route.
    if (column < 0 || ColumnKindOf(table, column, decimalSeparator) != ColumnKind::DateTime) {
        std::optional<ColumnSeries> numbers = CM(table, column, decimalSeparator);
        if (!numbers)
            return std::nullopt;
        return TimeColumnValues{std::move(numbers->rawSeries), std::nullopt};
    }
    int broken = 0;
    std::optional<DateTimeColumn> stamps = ReadDateTimeColumn(table, column, decimalSeparator, &broken);
    // broken counts table rows from 0, hence the + 1 for the spreadsheet row.
    if (!stamps)
        throw Failure(breakMessage.arg(ShownPrefix(table.Cells(column, 0)), QString::number(broken + 1),
                                       MessageQuote(table.Cells(column, broken))));
    const DateTimeStamp& first = stamps->first;
    TimeColumnValues result;
    result.values = std::move(stamps->seconds);
    // The values count from the first stamp, so the clock's origin is that stamp's seconds with
    // its offset and fraction added.
    result.dates = DateTimeAxis{static_cast<double>(first.seconds + first.offset) + first.fraction,
                                stamps->layout == DateTimeLayout::TimeOfDay};
    result.orderAssumed = stamps->orderAssumed;
    result.dayFirst = stamps->layout == DateTimeLayout::DayFirst;
    return result;
}
