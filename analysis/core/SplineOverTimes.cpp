#include "SplineOverTimes.h"
#include "FloatingPointCheck.h"
#include "SplinePoints.h"
#include <algorithm>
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
    return SampleSplineStretch(spline, t.data(), 0, n < 2 ? 0 : (n - 1) * kSplinePointsPerInterval, value, deriv);
}
