#include "Spline.h"
#include "Failure.h"
#include "FloatingPointCheck.h"
#include "SplinePoints.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One piece of the spline, evaluated at s = u - i (s runs from -1 to 0 on
// its interval).
struct SplinePiece {
    double a, b, c, d;

    double value(double s) const
    {
        const double s2 = s * s;
        const double s3 = s2 * s;
        return ((s3 * d + s2 * c) + s * b) + a;
    }
    double slope(double s) const { return (s * s * (3 * d) + (2 * c) * s) + b; }
};

SplinePiece PieceOf(const SplineCoefficients& spline, std::size_t i)
{
    return {spline.coefA[i], spline.coefB[i], spline.coefC[i], spline.coefD[i]};
}

}  // namespace

void System_3D(const TArray& a, TArray& b, const TArray& c, TArray& d)
{
    if (d.size() < 2)
        throw Failure(QStringLiteral("List index out of bounds (%1)").arg(static_cast<int>(d.size()) - 2));
    const std::size_t nn = d.size() - 1;
    for (std::size_t i = 2; i + 1 <= nn; ++i) {
        b[i] = b[i] - (c[i - 1] * a[i]) / b[i - 1];
        d[i] = d[i] - (d[i - 1] * a[i]) / b[i - 1];
    }
    d[nn - 1] = d[nn - 1] / b[nn - 1];
    for (std::size_t i = nn - 1; i-- > 1;)
        d[i] = (d[i] - d[i + 1] * c[i]) / b[i];
}

SplineCoefficients SetSystem3D(const TArray& y, std::size_t n)
{
    // Through a single point there is no curve to draw: say so plainly
    // instead of reading outside the system.
    if (n < 2)
        throw Failure(QStringLiteral("A spline needs at least two values in the column."));

    TArray h(n, 0.0);
    for (std::size_t i = 1; i < n; ++i)
        h[i] = -1;  // the signed step from a piece's right knot to its left one
    return SetSystem3DWithSteps(y, h, n);
}

SplineCoefficients SetSystem3DWithSteps(const TArray& y, const TArray& h, std::size_t n)
{
    if (n < 2)
        throw Failure(QStringLiteral("A spline needs at least two values in the column."));
    clearFloatingPointFailures();
    TArray R(n, 0.0), L(n, 0.0), D(n, 0.0), U(n, 0.0);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        R[i] = (y[i + 1] - y[i]) / h[i + 1] + (y[i - 1] - y[i]) / h[i];
        L[i] = h[i] / 3;
        D[i] = (h[i] + h[i + 1]) * 2 / 3;
        U[i] = h[i + 1] / 3;
    }
    System_3D(L, D, U, R);
    checkFloatingPointFailures();

    SplineCoefficients spline{TArray(n, 0.0), TArray(n, 0.0), TArray(n, 0.0), TArray(n, 0.0)};
    for (std::size_t i = 1; i < n; ++i)
        spline.coefC[i] = R[i];
    spline.coefC[n - 1] = 0;
    for (std::size_t i = 1; i < n; ++i) {
        spline.coefA[i] = y[i];
        spline.coefD[i] = (spline.coefC[i - 1] - spline.coefC[i]) / (3 * h[i]);
        spline.coefB[i] = (y[i - 1] - y[i]) / h[i] - h[i] * spline.coefC[i - 1] / 3 - 2 * h[i] * spline.coefC[i] / 3;
    }
    checkFloatingPointFailures();
    return spline;
}

double F3(const SplineCoefficients& spline, std::size_t i, double u)
{
    return PieceOf(spline, i).value(u - static_cast<double>(i));
}

double F3p(const SplineCoefficients& spline, std::size_t i, double u)
{
    return PieceOf(spline, i).slope(u - static_cast<double>(i));
}

namespace {

// 50 points an interval, when no more than `limit`; else fails with the
// message (%1 values, %2 points, %3 the limit).
int PointCountWithin(std::size_t n, int limit, const QString& tooMany)
{
    if (n < 2)
        return 0;
    const std::size_t intervals = n - 1;
    if (intervals > static_cast<std::size_t>(limit / kSplinePointsPerInterval))
        throw Failure(tooMany.arg(n).arg(static_cast<qulonglong>(intervals) * kSplinePointsPerInterval).arg(limit));
    return static_cast<int>(intervals) * kSplinePointsPerInterval;
}

}  // namespace

int SplinePointCount(std::size_t n)
{
    return PointCountWithin(n, kMaxSplinePoints,
                            QStringLiteral("The column has too many values for a spline: %1 values would give %2 "
                                           "points, and at most %3 points can be counted."));
}

int HeldSplinePointCount(std::size_t n)
{
    return PointCountWithin(n, kMaxHeldSplinePoints,
                            QStringLiteral("The column has too many values for a spline: %1 values would give %2 "
                                           "points, and at most %3 points fit in memory."));
}

SplineSampleExtremes SampleSplineInto(const SplineCoefficients& spline, std::size_t n, double* value, double* deriv)
{
    return SampleSplineStretch(spline, nullptr, 0, n < 2 ? 0 : (n - 1) * kSplinePointsPerInterval, value, deriv);
}

void SampleSpline(const SplineCoefficients& spline, std::size_t n, TArray& values, TArray& derivs)
{
    const int count = HeldSplinePointCount(n);
    clearFloatingPointFailures();
    values.resize(count);
    derivs.resize(count);
    SampleSplineInto(spline, n, values.data(), derivs.data());
    checkFloatingPointFailures();
}

bool SplineSamplesStayFinite(const SplineCoefficients& spline, std::size_t n)
{
    // A quarter of the largest double leaves room for the rounding of the
    // few operations of one sample; a bound that itself overflows is
    // infinite and fails the test.
    constexpr double kLimit = std::numeric_limits<double>::max() / 4;
    bool finite = true;
    for (std::size_t i = 1; i < n; ++i) {
        const double a = std::fabs(spline.coefA[i]), b = std::fabs(spline.coefB[i]);
        const double c = std::fabs(spline.coefC[i]), d = std::fabs(spline.coefD[i]);
        finite &= ((a + b) + (c + d)) < kLimit && (b + 2 * c + 3 * d) < kLimit;
    }
    // The bound may have raised the overflow flag; it is no failure here.
    clearFloatingPointFailures();
    return finite;
}
