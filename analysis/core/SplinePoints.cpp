#include "SplinePoints.h"
#include "Failure.h"
#include "FloatingPointCheck.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr std::size_t kPer = kSplinePointsPerInterval;

// Where point j of an interval stands, each share rounded once and the same
// for every interval: over the samples u = j * 0.02 + (i - 1), so the offset
// j * 0.02; over times the share 1 - 0.02 j of the step before the right
// knot (the last share 0, the knot itself).
struct Shares {
    std::array<double, kPer> offset;
    std::array<double, kPer> before;
    Shares()
    {
        for (std::size_t j = 1; j <= kPer; ++j) {
            offset[j - 1] = static_cast<double>(j) * 0.02;
            before[j - 1] = 1 - static_cast<double>(j) * 0.02;
        }
    }
};
const Shares kShares;

}  // namespace

SplineSampleExtremes SampleSplineStretch(const SplineCoefficients& spline, const double* times, std::size_t first,
                                         std::size_t count, double* value, double* deriv)
{
    // The largest magnitudes are kept per position within an interval, so
    // that the points of one interval are computed side by side, and
    // combined at the end: the largest of them all is the same number.
    std::array<double, kPer> valueMax{};
    std::array<double, kPer> derivMax{};
    std::array<double, kPer> s;
    const std::size_t end = first + count;
    for (std::size_t p = first; p < end;) {
        const std::size_t i = p / kPer + 1;
        const std::size_t j0 = p % kPer;
        const std::size_t j1 = std::min(kPer, j0 + (end - p));
        // s = u - (right knot) runs from the left knot's offset to 0.
        if (times) {
            const double h = times[i - 1] - times[i];
            for (std::size_t j = j0; j < j1; ++j)
                s[j] = h * kShares.before[j];
        } else {
            const double left = static_cast<double>(i - 1);
            const double right = static_cast<double>(i);
            for (std::size_t j = j0; j < j1; ++j)
                s[j] = (kShares.offset[j] + left) - right;
        }
        const double a = spline.coefA[i], b = spline.coefB[i], c = spline.coefC[i], d = spline.coefD[i];
        for (std::size_t j = j0; j < j1; ++j) {
            const double s2 = s[j] * s[j];
            const double s3 = s2 * s[j];
            const double v = ((s3 * d + s2 * c) + s[j] * b) + a;
            const double slope = (s2 * (3 * d) + (2 * c) * s[j]) + b;
            value[j - j0] = v;
            deriv[j - j0] = slope;
            valueMax[j] = std::max(valueMax[j], std::fabs(v));
            derivMax[j] = std::max(derivMax[j], std::fabs(slope));
        }
        value += j1 - j0;
        deriv += j1 - j0;
        p += j1 - j0;
    }
    return {*std::max_element(valueMax.begin(), valueMax.end()), *std::max_element(derivMax.begin(), derivMax.end())};
}

SplinePoints::SplinePoints(SplineCoefficients pieces, std::size_t n)
    : pieces_(std::move(pieces)), knots_(n), count_(n < 2 ? 0 : (n - 1) * kPer)
{
}

SplinePoints::SplinePoints(SplineCoefficients pieces, TArray times, std::size_t n)
    : pieces_(std::move(pieces)), times_(std::move(times)), knots_(n), count_(n < 2 ? 0 : (n - 1) * kPer)
{
}

void SplinePoints::sample(std::size_t first, std::size_t count, double* values, double* derivs) const
{
    if (first > count_ || count > count_ - first)
        throw Failure(QStringLiteral("List index out of bounds (%1)").arg(static_cast<qulonglong>(first + count)));
    clearFloatingPointFailures();
    SampleSplineStretch(pieces_, times_ ? times_->data() : nullptr, first, count, values, derivs);
    checkFloatingPointFailures();
}

SplineSampleExtremes SplinePoints::extremes() const
{
    // A stretch of a few thousand intervals at a time stays in the cache.
    constexpr std::size_t kStretch = 4096 * kPer;
    TArray values(std::min(kStretch, count_));
    TArray derivs(values.size());
    SplineSampleExtremes largest;
    clearFloatingPointFailures();
    for (std::size_t first = 0; first < count_; first += kStretch) {
        const std::size_t count = std::min(kStretch, count_ - first);
        const SplineSampleExtremes part =
            SampleSplineStretch(pieces_, times_ ? times_->data() : nullptr, first, count, values.data(), derivs.data());
        largest.valueMax = std::max(largest.valueMax, part.valueMax);
        largest.derivMax = std::max(largest.derivMax, part.derivMax);
    }
    checkFloatingPointFailures();
    return largest;
}
