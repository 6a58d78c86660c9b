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

SplinePoints::SplinePoints(SplineCoefficients pieces, const PresentValues& present, std::size_t n)
    : pieces_(std::move(pieces)),
      times_(present.at),
      knots_(n),
      count_(n < 2 ? 0 : (n - 1) * kPer),
      presentAt_(n, kNone)
{
    for (std::size_t j = 0; j < present.size(); ++j)
        presentAt_[present.positions[j]] = j;
}

void SplinePoints::sample(std::size_t first, std::size_t count, double* values, double* derivs) const
{
    if (first > count_ || count > count_ - first)
        throw Failure(QStringLiteral("List index out of bounds (%1)").arg(static_cast<qulonglong>(first + count)));
    clearFloatingPointFailures();
    if (presentAt_.empty())
        SampleSplineStretch(pieces_, times_ ? times_->data() : nullptr, first, count, values, derivs);
    else
        sampleAcrossBreaks(first, count, values, derivs);
    checkFloatingPointFailures();
}

void SplinePoints::sampleAcrossBreaks(std::size_t first, std::size_t count, double* value, double* deriv) const
{
    const double* at = times_->data();
    const std::size_t end = first + count;
    for (std::size_t p = first; p < end;) {
        // Interval i of the series, between positions i - 1 and i.
        const std::size_t i = p / kPer + 1;
        const std::size_t j0 = p % kPer;
        const std::size_t j1 = std::min(kPer, j0 + (end - p));
        const std::size_t left = presentAt_[i - 1];
        const std::size_t right = presentAt_[i];
        if (left != kNone && right != kNone) {
            // Neighbouring values present: interval `right` of the spline.
            SampleSplineStretch(pieces_, at, (right - 1) * kPer + j0, j1 - j0, value, deriv);
        } else {
            std::fill(value, value + (j1 - j0), kSeriesBreak);
            std::fill(deriv, deriv + (j1 - j0), kSeriesBreak);
            // A value present after a gap keeps its own point.
            if (right != kNone && j1 == kPer) {
                double* knotValue = value + (kPer - 1 - j0);
                double* knotDeriv = deriv + (kPer - 1 - j0);
                if (right > 0) {
                    SampleSplineStretch(pieces_, at, right * kPer - 1, 1, knotValue, knotDeriv);
                } else {
                    // The first value present is no interval's right end: its
                    // point comes from the first piece at its left end.
                    const double s = at[0] - at[1];
                    const double a = pieces_.coefA[1], b = pieces_.coefB[1], c = pieces_.coefC[1], d = pieces_.coefD[1];
                    *knotValue = ((d * s + c) * s + b) * s + a;
                    *knotDeriv = (3 * d * s + 2 * c) * s + b;
                }
            }
        }
        value += j1 - j0;
        deriv += j1 - j0;
        p += j1 - j0;
    }
}

SplineSampleExtremes SplinePoints::extremes() const
{
    // A stretch of a few thousand intervals at a time stays in the cache.
    constexpr std::size_t kStretch = 4096 * kPer;
    TArray values(std::min(kStretch, count_));
    TArray derivs(values.size());
    SplineSampleExtremes largest;
    for (std::size_t first = 0; first < count_; first += kStretch) {
        const std::size_t count = std::min(kStretch, count_ - first);
        if (!presentAt_.empty()) {
            // The breaks have no size.
            sample(first, count, values.data(), derivs.data());
            largest.valueMax = std::max(largest.valueMax, PresentMaxa(values, count));
            largest.derivMax = std::max(largest.derivMax, PresentMaxa(derivs, count));
            continue;
        }
        clearFloatingPointFailures();
        const SplineSampleExtremes part =
            SampleSplineStretch(pieces_, times_ ? times_->data() : nullptr, first, count, values.data(), derivs.data());
        checkFloatingPointFailures();
        largest.valueMax = std::max(largest.valueMax, part.valueMax);
        largest.derivMax = std::max(largest.derivMax, part.derivMax);
    }
    return largest;
}
