#pragma once
#include "TArray.h"
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

// A break in a series: the place of an empty cell that a column goes on
// past (EmptyCells::LeaveBreak). It is a quiet NaN, which the charts draw
// as a gap in the line; the smoothings fit over the values present and
// leave a break wherever a value is missing. Breaks are found with isnan,
// never compared, so that no floating-point failure is raised on the way.
inline constexpr double kSeriesBreak = std::numeric_limits<double>::quiet_NaN();

inline bool IsSeriesBreak(double value) noexcept
{
    return std::isnan(value);
}

// Whether any of the first n values is a break.
bool HasSeriesBreaks(const TArray& series, std::size_t n);

// Maxa, Maxm and Mina of the values present among the first n; 0 when none
// is. On a series without breaks they are Maxa, Maxm and Mina.
double PresentMaxa(const TArray& series, std::size_t n);
double PresentMaxm(const TArray& series, std::size_t n);
double PresentMina(const TArray& series, std::size_t n);
// PresentMaxa and PresentMaxm of the values from `first` up to n alone
// (rows a growth added).
double PresentMaxa(const TArray& series, std::size_t first, std::size_t n);
double PresentMaxm(const TArray& series, std::size_t first, std::size_t n);

// The values present among the first n of a series, in order, with where
// each stands: its position i in the series (row i + 1) and its abscissa,
// times[i] of a time column or the position itself (one sample step).
struct PresentValues {
    std::vector<std::size_t> positions;
    TArray at;
    TArray values;
    std::size_t size() const noexcept { return values.size(); }
};
// `times`, when given, holds at least n values.
PresentValues PresentValuesOf(const TArray& series, std::size_t n, const double* times);

// A series of n breaks with `present` put back at their positions.
TArray ScatteredAtPositions(const TArray& present, const std::vector<std::size_t>& positions, std::size_t n);
