/*
 * Samples a spline through the present values alone, then spreads its points over the grid of all
 * n rows, leaving kSeriesBreak where rows are missing. Index j counts present values, while a
 * position counts rows, so each stretch is copied from one numbering to the other.
 */
#include "SplineAcrossBreaks.h"
#include "FloatingPointCheck.h"
#include "SplineOverTimes.h"
#include <algorithm>

SplineSampleExtremes SampleSplineAcrossBreaks(const SplineCoefficients& pieces, const PresentValues& present,
                                              std::size_t n, TArray& values, TArray& derivs)
{
    // At least two present values are needed: the first knot's point below reads at[1] and piece
    // 1.
    const std::size_t knots = present.size();
    const auto count = static_cast<std::size_t>(SplinePointCount(n));
    const auto perInterval = static_cast<std::size_t>(kSplinePointsPerInterval);
    TArray knotValues(static_cast<std::size_t>(SplinePointCount(knots)));
    TArray knotDerivs(knotValues.size());
    clearFloatingPointFailures();
    SampleSplineOverTimesInto(pieces, present.at, knots, knotValues.data(), knotDerivs.data());
    // The first knot is no interval's right end: its point comes from the
    // first piece at its left end, s = at[0] - at[1].
    const double s = present.at[0] - present.at[1];
    const double firstValue = ((pieces.coefD[1] * s + pieces.coefC[1]) * s + pieces.coefB[1]) * s + pieces.coefA[1];
    const double firstDeriv = (3 * pieces.coefD[1] * s + 2 * pieces.coefC[1]) * s + pieces.coefB[1];
    // Checked before the output arrays are touched, so a failure raised here leaves the caller's
    // earlier samples as they were.
    checkFloatingPointFailures();

    values.assign(count, kSeriesBreak);
    derivs.assign(count, kSeriesBreak);
    // A knot at position p is point perInterval * p - 1 (knot 0 has none).
    const auto placeKnot = [&](std::size_t position, double value, double deriv) {
        if (position == 0)
            return;
        values[perInterval * position - 1] = value;
        derivs[perInterval * position - 1] = deriv;
    };
    placeKnot(present.positions[0], firstValue, firstDeriv);
    for (std::size_t j = 1; j < knots; ++j) {
        const std::size_t left = present.positions[j - 1];
        const std::size_t right = present.positions[j];
        const auto from = static_cast<std::ptrdiff_t>(perInterval * (j - 1));
        // With positions 0, 1, 4 and 50 points an interval, j = 1 copies points 0 to 49 whole; j =
        // 2 spans a gap, so only its right knot is placed, sample 99 going to point 199.
        if (right == left + 1) {
            std::copy_n(knotValues.begin() + from, perInterval, values.begin() + perInterval * left);
            std::copy_n(knotDerivs.begin() + from, perInterval, derivs.begin() + perInterval * left);
        } else {
            placeKnot(right, knotValues[perInterval * j - 1], knotDerivs[perInterval * j - 1]);
        }
    }
    return {PresentMaxa(values, count), PresentMaxa(derivs, count)};
}
