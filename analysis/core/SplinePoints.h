#pragma once
#include "SeriesBreaks.h"
#include "Spline.h"
#include "TArray.h"
#include <cstddef>
#include <optional>
#include <vector>

// The points of a spline, 50 to an interval (0.01 s apart at 0.5 s a
// sample), made from its pieces when they are asked for, any stretch of
// them at a time: a spline through a million values has fifty million
// points, which nothing needs in memory at once. Point p lies in interval
// i = p / 50 + 1, at its share (p mod 50 + 1) / 50 from knot i - 1 towards
// knot i; so point 50 k - 1 is knot k, and knot 0 is not a point.
//
// Each point is the same number, to the last bit, as sampling the whole
// spline gives (SampleSplineInto, SampleSplineOverTimesInto).

// Points first .. first + count - 1 of the spline through n knots (over the
// sample index when `times` is null, else over times[0 .. n)): values and
// derivatives into values[0 .. count) and derivs[0 .. count), and their
// largest magnitudes. The points must lie within 50 (n - 1). Leaves the
// floating-point flags for the caller to check.
SplineSampleExtremes SampleSplineStretch(const SplineCoefficients& spline, const double* times, std::size_t first,
                                         std::size_t count, double* values, double* derivs);

// A spline's pieces (and the times it runs over, if any), standing for all
// of its points.
class SplinePoints {
public:
    // Over the sample index: the pieces of a spline through n values.
    SplinePoints(SplineCoefficients pieces, std::size_t n);
    // Over the times t[0 .. n) of a time column.
    SplinePoints(SplineCoefficients pieces, TArray times, std::size_t n);
    // A spline through the values present of a series of n values with
    // breaks (empty cells), its pieces over present.at, its points laid out
    // as those of the whole series: an interval between two values present
    // has the spline's 50 points spread over its span; one with a break at
    // either end is a break, all but its right end where that is a value
    // present, which keeps the spline's point there. So neither the curve
    // nor its slope is drawn across a gap, though the spline was fitted
    // over the values on both sides.
    SplinePoints(SplineCoefficients pieces, const PresentValues& present, std::size_t n);

    // 50 (n - 1) points; none for fewer than two values.
    std::size_t count() const noexcept { return count_; }
    // n, the values of the series (of them the spline runs through those
    // present).
    std::size_t knots() const noexcept { return knots_; }
    const SplineCoefficients& pieces() const noexcept { return pieces_; }
    // The times its pieces run over (of the values present where there
    // are breaks), if not the sample index.
    const std::optional<TArray>& times() const noexcept { return times_; }

    // Points first .. first + count - 1 into values and derivs, as
    // SampleSplineStretch gives them; fails with Failure on a
    // floating-point failure and for points beyond count().
    void sample(std::size_t first, std::size_t count, double* values, double* derivs) const;
    // The largest magnitudes of all the values and all the derivatives, one
    // pass over the points, holding none of them; fails as sample() does.
    SplineSampleExtremes extremes() const;

private:
    // Where there are breaks: points first .. first + count - 1 laid out
    // over the whole series.
    void sampleAcrossBreaks(std::size_t first, std::size_t count, double* values, double* derivs) const;

    SplineCoefficients pieces_;
    std::optional<TArray> times_;
    std::size_t knots_;
    std::size_t count_;
    // Where there are breaks: of each position of the series, which value
    // present stands there (kNone for a break).
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> presentAt_;
};
