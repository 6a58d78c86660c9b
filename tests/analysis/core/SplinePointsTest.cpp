#include "FailureMessage.h"
#include "SmoothingSpline.h"
#include "Spline.h"
#include "SplineOverTimes.h"
#include "SplinePoints.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A noisy wave, and times of uneven steps.
TArray Wave(std::size_t n)
{
    TArray y(n);
    for (std::size_t k = 0; k < n; ++k)
        y[k] = 40 * std::sin(k * 0.07) + 3 * std::cos(k * 2.9) + 1e3;
    return y;
}

TArray UnevenTimes(std::size_t n)
{
    TArray t(n);
    for (std::size_t k = 1; k < n; ++k)
        t[k] = t[k - 1] + 0.05 + 0.9 * std::fabs(std::sin(k * 1.7));
    return t;
}

TArray Samples(std::size_t n)
{
    TArray t(n);
    for (std::size_t k = 0; k < n; ++k)
        t[k] = static_cast<double>(k);
    return t;
}

struct Whole {
    TArray values;
    TArray derivs;
    SplineSampleExtremes extremes;
};

// The whole spline sampled at once, as its points were always made.
Whole SampledWhole(const SplinePoints& points)
{
    const std::size_t n = points.knots();
    Whole whole{TArray(points.count()), TArray(points.count()), {}};
    whole.extremes = points.times() ? SampleSplineOverTimesInto(points.pieces(), *points.times(), n,
                                                                whole.values.data(), whole.derivs.data())
                                    : SampleSplineInto(points.pieces(), n, whole.values.data(), whole.derivs.data());
    return whole;
}

// The natural and the smoothing spline, over samples and over a time
// column: every stretch, begun and ended anywhere in an interval, gives the
// very numbers of the whole sampling, and so do the extremes.
TEST(SplinePoints, AnyStretchIsTheWholeSamplingToTheLastBit)
{
    const std::size_t n = 203;
    const TArray y = Wave(n);
    const TArray t = UnevenTimes(n);
    const TArray k = Samples(n);
    const struct {
        const char* what;
        SplinePoints points;
    } cases[] = {
        {"natural over samples", SplinePoints(SetSystem3D(y, n), n)},
        {"natural over times", SplinePoints(SplineOverTimes(y, t, n), t, n)},
        {"smoothing over samples", SplinePoints(SmoothingSplinePieces(AutomaticSmoothingSpline(k, y, n), k, n), n)},
        {"smoothing over times",
         SplinePoints(SmoothingSplinePieces(SmoothingSplineAt(t, y, n, SmoothingLambda(t, n, 2.5)), t, n), t, n)},
        {"two values", SplinePoints(SplineCoefficients{{0, 5}, {0, 2}, {0, 0}, {0, 0}}, 2)},
    };
    const std::size_t stretches[][2] = {{0, 1}, {0, 50}, {0, 51}, {49, 2}, {17, 1000}, {3333, 4321}, {9999, 1}};
    for (const auto& c : cases) {
        const SplinePoints& points = c.points;
        ASSERT_EQ(points.count(), 50 * (points.knots() - 1)) << c.what;
        const Whole whole = SampledWhole(points);
        // Over samples point p is F3(i, u) at u = j * 0.02 + (i - 1), j = p
        // mod 50 + 1.
        for (std::size_t p = 0; p < points.count() && !points.times(); ++p) {
            const std::size_t i = p / 50 + 1;
            const double u = static_cast<double>(p % 50 + 1) * 0.02 + static_cast<double>(i - 1);
            ASSERT_EQ(whole.values[p], F3(points.pieces(), i, u)) << c.what << ", point " << p;
            ASSERT_EQ(whole.derivs[p], F3p(points.pieces(), i, u)) << c.what << ", point " << p;
        }
        for (const auto& [first, length] : stretches) {
            if (first + length > points.count())
                continue;
            TArray values(length), derivs(length);
            points.sample(first, length, values.data(), derivs.data());
            for (std::size_t p = 0; p < length; ++p) {
                ASSERT_EQ(values[p], whole.values[first + p]) << c.what << ", point " << first + p;
                ASSERT_EQ(derivs[p], whole.derivs[first + p]) << c.what << ", point " << first + p;
            }
        }
        const SplineSampleExtremes extremes = points.extremes();
        EXPECT_EQ(extremes.valueMax, whole.extremes.valueMax) << c.what;
        EXPECT_EQ(extremes.derivMax, whole.extremes.derivMax) << c.what;
    }
}

// A stretch beyond the last point is refused before anything is read.
TEST(SplinePoints, AStretchBeyondTheLastPointFails)
{
    const TArray y{1, 4, 2};
    const SplinePoints points(SetSystem3D(y, 3), 3);
    TArray values(2), derivs(2);
    EXPECT_EQ(FailureMessage([&] { points.sample(99, 2, values.data(), derivs.data()); }),
              "List index out of bounds (101)");
    EXPECT_EQ(FailureMessage([&] { points.sample(101, 0, values.data(), derivs.data()); }),
              "List index out of bounds (101)");
}

}
