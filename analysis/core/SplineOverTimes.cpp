#include "SplineOverTimes.h"
#include "FloatingPointCheck.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

SplineCoefficients SplineOverTimes(const TArray& y, const TArray& t, std::size_t n)
{
    TArray h(std::max<std::size_t>(n, 1), 0.0);
    for (std::size_t i = 1; i < n; ++i)
        h[i] = t[i - 1] - t[i];
    return SetSystem3DWithSteps(y, h, n);
}

bool SplineOverTimesSamplesStayFinite(const SplineCoefficients& spline, const TArray& t, std::size_t n)
{
    // On its interval |s| <= |h|: each term is bounded by its coefficient
    // times that power of |h|; a quarter of the largest double leaves room
    // for the rounding of one sample's few operations.
    constexpr double kLimit = std::numeric_limits<double>::max() / 4;
    bool finite = true;
    for (std::size_t i = 1; i < n; ++i) {
        const double h = std::fabs(t[i] - t[i - 1]);
        const double a = std::fabs(spline.coefA[i]), b = std::fabs(spline.coefB[i]) * h;
        const double c = std::fabs(spline.coefC[i]) * h * h, d = std::fabs(spline.coefD[i]) * h * h * h;
        const double slope =
            std::fabs(spline.coefB[i]) + (2 * std::fabs(spline.coefC[i]) + 3 * std::fabs(spline.coefD[i]) * h) * h;
        finite &= ((a + b) + (c + d)) < kLimit && slope < kLimit;
    }
    clearFloatingPointFailures();
    return finite;
}

SplineSampleExtremes SampleSplineOverTimesInto(const SplineCoefficients& spline, const TArray& t, std::size_t n,
                                               double* value, double* deriv)
{
    // Point j of an interval stands at the share 1 - 0.02 (j + 1) of its
    // step before the right knot; the last share is 0, the knot itself.
    std::array<double, kSplinePointsPerInterval> before;
    for (int j = 1; j <= kSplinePointsPerInterval; ++j)
        before[j - 1] = 1 - j * 0.02;
    // As over the samples, the largest magnitudes are kept per position
    // within an interval, so that an interval's points are computed side by
    // side.
    std::array<double, kSplinePointsPerInterval> valueMax{};
    std::array<double, kSplinePointsPerInterval> derivMax{};
    for (std::size_t i = 1; i < n; ++i) {
        const double a = spline.coefA[i], b = spline.coefB[i], c = spline.coefC[i], d = spline.coefD[i];
        // s runs from h = t[i-1] - t[i] to 0 over the interval.
        const double h = t[i - 1] - t[i];
        for (int j = 0; j < kSplinePointsPerInterval; ++j) {
            const double s = h * before[j];
            const double s2 = s * s;
            const double v = ((s2 * s * d + s2 * c) + s * b) + a;
            const double slope = (s2 * (3 * d) + (2 * c) * s) + b;
            value[j] = v;
            deriv[j] = slope;
            valueMax[j] = std::max(valueMax[j], std::fabs(v));
            derivMax[j] = std::max(derivMax[j], std::fabs(slope));
        }
        value += kSplinePointsPerInterval;
        deriv += kSplinePointsPerInterval;
    }
    return {*std::max_element(valueMax.begin(), valueMax.end()), *std::max_element(derivMax.begin(), derivMax.end())};
}
