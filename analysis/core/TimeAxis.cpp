/*
 * Turns sample positions into times, by a fixed step or along the straight lines between a time
 * column's values, and checks that such a column fits its series. Positions outside a time column
 * are clamped to its ends; with a fixed step they are not.
 */
#include "TimeAxis.h"
#include <algorithm>
#include <cmath>

TimeAxis::TimeAxis(QString columnName, TArray times, std::optional<DateTimeAxis> dates)
    : name_(std::move(columnName)), times_(std::move(times)), dates_(dates)
{
}

double TimeAxis::at(double u) const
{
    if (inSeconds())
        return u * perSample_;
    const double last = static_cast<double>(times_.size() - 1);
    const double clamped = std::clamp(u, 0.0, last);
    const auto k = static_cast<std::size_t>(std::floor(clamped));
    // The last sample has no times_[k + 1] to interpolate towards.
    if (static_cast<double>(k) >= last)
        return times_.back();
    const double t = clamped - static_cast<double>(k);
    return times_[k] + (times_[k + 1] - times_[k]) * t;
}

double TimeAxis::stepAt(double u) const
{
    if (inSeconds())
        return perSample_;
    if (times_.size() < 2)
        return 1.0;
    const std::size_t last = times_.size() - 1;
    const double clamped = std::clamp(u, 0.0, static_cast<double>(last));
    const auto k = static_cast<std::size_t>(std::floor(clamped));
    if (static_cast<double>(k) != clamped)
        return times_[k + 1] - times_[k];
    if (k == 0)
        return times_[1] - times_[0];
    if (k == last)
        return times_[last] - times_[last - 1];
    // For times 0, 1, 4 the step at u = 1 is (4 - 0) / 2 = 2.
    return (times_[k + 1] - times_[k - 1]) / 2;
}

TimeColumnFault CheckTimeColumn(const TArray& times, int seriesLength)
{
    if (static_cast<int>(times.size()) < seriesLength)
        return {TimeColumnFault::Shorter, static_cast<int>(times.size())};
    for (int i = 1; i < seriesLength; ++i) {
        // Written as a negated > so that a NaN, which compares false, is refused too. Value i
        // stands in spreadsheet row i + 2, as i counts from 0 below the names' row.
        if (!(times[static_cast<std::size_t>(i)] > times[static_cast<std::size_t>(i - 1)]))
            return {TimeColumnFault::NotIncreasing, i + 2};
    }
    return {};
}
