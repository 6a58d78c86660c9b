/*
 * Takes maxima, minima and packed copies of a series while passing over its breaks, and spreads
 * packed values out again. PresentValuesOf records the position of each value it keeps, and
 * ScatteredAtPositions uses such positions to put values, for instance smoothed ones, back where
 * they stood. The functions that read a series cap n at its size, so a larger n is allowed.
 */
#include "SeriesBreaks.h"
#include <algorithm>

namespace {
// Folds the values present from `first` up to n with `pick`; 0 when none
// is present.
template <class Pick>
double FoldPresent(const TArray& series, std::size_t n, Pick pick, std::size_t first = 0)
{
    bool any = false;
    double result = 0;
    for (std::size_t i = first; i < std::min(n, series.size()); ++i) {
        const double value = series[i];
        if (IsSeriesBreak(value))
            continue;
        // The first value present starts the fold in place of 0, so the maximum of -3 and -5 is
        // -3.
        result = any ? pick(result, value) : value;
        any = true;
    }
    return result;
}
}

bool HasSeriesBreaks(const TArray& series, std::size_t n)
{
    const auto end = series.begin() + static_cast<std::ptrdiff_t>(std::min(n, series.size()));
    return std::any_of(series.begin(), end, IsSeriesBreak);
}

double PresentMaxa(const TArray& series, std::size_t n)
{
    return PresentMaxa(series, 0, n);
}

double PresentMaxa(const TArray& series, std::size_t first, std::size_t n)
{
    // One pass as Maxa makes it, a break passed over without a comparison.
    double largest = 0;
    // No absolute value is below 0, so 0 can serve as the start here, and it stays the result when
    // every value is a break.
    for (std::size_t i = first; i < std::min(n, series.size()); ++i) {
        if (!IsSeriesBreak(series[i]))
            largest = std::max(largest, std::fabs(series[i]));
    }
    return largest;
}

double PresentMaxm(const TArray& series, std::size_t n)
{
    return FoldPresent(series, n, [](double largest, double value) { return std::max(largest, value); });
}

double PresentMaxm(const TArray& series, std::size_t first, std::size_t n)
{
    return FoldPresent(
        series, n, [](double largest, double value) { return std::max(largest, value); }, first);
}

double PresentMina(const TArray& series, std::size_t n)
{
    return FoldPresent(series, n, [](double smallest, double value) { return std::min(smallest, value); });
}

PresentValues PresentValuesOf(const TArray& series, std::size_t n, const double* times)
{
    PresentValues present;
    for (std::size_t i = 0; i < std::min(n, series.size()); ++i) {
        if (IsSeriesBreak(series[i]))
            continue;
        present.positions.push_back(i);
        // The abscissa comes from the place in the full series, so a break keeps its width: 4,
        // break, 6 without times gives 0 and 2.
        present.at.push_back(times ? times[i] : static_cast<double>(i));
        present.values.push_back(series[i]);
    }
    return present;
}

TArray ScatteredAtPositions(const TArray& present, const std::vector<std::size_t>& positions, std::size_t n)
{
    TArray series(n, kSeriesBreak);
    // Each position must be below n, and present must hold a value for each of them.
    for (std::size_t k = 0; k < positions.size(); ++k)
        series[positions[k]] = present[k];
    return series;
}
