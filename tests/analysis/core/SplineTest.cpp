#include "CaseName.h"
#include "FailureMessage.h"
#include "Spline.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {

// ---- Three values: one unknown, coefC[1] = (y0 - 2 y1 + y2) * 3/4 -----

class ThreeValues : public testing::TestWithParam<TArray> {};

TEST_P(ThreeValues, SolveForTheMiddleCurvature)
{
    const TArray y = GetParam();
    const SplineCoefficients s = SetSystem3D(y, 3);
    ASSERT_EQ(s.coefC.size(), 3u);
    EXPECT_EQ(s.coefC[0], 0);
    EXPECT_NEAR(s.coefC[1], (y[0] - 2 * y[1] + y[2]) * 3 / 4, 1e-12 * (1 + std::fabs(y[1])));
    EXPECT_EQ(s.coefC[2], 0);
}

INSTANTIATE_TEST_SUITE_P(Triples, ThreeValues,
                         testing::Values(TArray{0, 1, 0}, TArray{1, 2, 3}, TArray{-5, 4, 2.5}, TArray{1e6, -3e6, 7}),
                         [](const auto& info) { return CaseName(info.param); });

// ---- A straight line: no curvature, the samples lie on the line -------

TEST(SplineOfALine, HasNoCurvatureAndTheLinesSlope)
{
    const double alpha = -1.5, beta = 0.25;
    const std::size_t n = 12;
    TArray y(n);
    for (std::size_t k = 0; k < n; ++k)
        y[k] = alpha + beta * k;
    const SplineCoefficients s = SetSystem3D(y, n);
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_NEAR(s.coefC[i], 0, 1e-14) << i;

    TArray values, derivs;
    SampleSpline(s, n, values, derivs);
    for (std::size_t p = 0; p < values.size(); ++p) {
        const double u = (p + 1) / 50.0;
        EXPECT_NEAR(values[p], alpha + beta * u, 1e-12) << p;
        EXPECT_NEAR(derivs[p], beta, 1e-12) << p;
    }
}

// ---- Sampling: 50 points per interval, point 50k - 1 is knot k --------

class Sampling : public testing::TestWithParam<TArray> {};

TEST_P(Sampling, HitsEveryKnotAtPoint50kMinus1)
{
    const TArray y = GetParam();
    const std::size_t n = y.size();
    TArray values, derivs;
    SampleSpline(SetSystem3D(y, n), n, values, derivs);
    ASSERT_EQ(values.size(), 50 * (n - 1));
    ASSERT_EQ(derivs.size(), 50 * (n - 1));
    for (std::size_t k = 1; k < n; ++k)
        EXPECT_NEAR(values[50 * k - 1], y[k], 1e-12 * (1 + std::fabs(y[k]))) << "k = " << k;
    EXPECT_NEAR(values.back(), y.back(), 1e-12 * (1 + std::fabs(y.back())));
}

// ---- Value and derivative are continuous across the inner knots -------

TEST_P(Sampling, IsContinuousAcrossInnerKnots)
{
    const TArray y = GetParam();
    const std::size_t n = y.size();
    const SplineCoefficients s = SetSystem3D(y, n);
    for (std::size_t k = 1; k + 1 < n; ++k) {
        const double u = static_cast<double>(k);
        EXPECT_NEAR(F3(s, k, u), y[k], 1e-12 * (1 + std::fabs(y[k]))) << "k = " << k;
        EXPECT_NEAR(F3(s, k + 1, u), y[k], 1e-12 * (1 + std::fabs(y[k]))) << "k = " << k;
        EXPECT_NEAR(F3p(s, k, u), F3p(s, k + 1, u), 1e-9 * (1 + std::fabs(F3p(s, k, u)))) << "k = " << k;
    }
}

// ---- Natural ends: no curvature at the first and last knot -----------

TEST_P(Sampling, HasNoCurvatureAtEitherEnd)
{
    const TArray y = GetParam();
    const std::size_t n = y.size();
    const SplineCoefficients s = SetSystem3D(y, n);
    // Second derivative of piece i at s: 2C + 6D s. At the left end of piece
    // 1 (s = -1) and the right end of piece n-1 (s = 0) it is 0.
    EXPECT_NEAR(2 * s.coefC[1] - 6 * s.coefD[1], 0, 1e-9 * (1 + std::fabs(s.coefC[1])));
    EXPECT_EQ(s.coefC[n - 1], 0);
}

INSTANTIATE_TEST_SUITE_P(Series, Sampling,
                         testing::Values(TArray{1, 4, 2}, TArray{0, 1, 0, -1, 0, 1}, TArray{3, 3, 3, 3},
                                         TArray{-2.5, 10, 1e-3, 7, 7.5, -40, 2, 0}),
                         [](const auto& info) { return CaseName(info.param); });

// ---- Too few values and floating-point failures -----------------------

struct FailureCase {
    const char* name;
    TArray y;
    const char* message;
};

class SplineFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(SplineFailure, IsRaisedWithItsMessage)
{
    const FailureCase& p = GetParam();
    EXPECT_EQ(FailureMessage([&] { SetSystem3D(p.y, p.y.size()); }), p.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplineFailure,
    testing::Values(FailureCase{"OneValue", {5.0}, "A spline needs at least two values in the column."},
                    // No unknown in the system: the last step divides 0 by 0.
                    FailureCase{"TwoValues", {1.0, 2.0}, "Invalid floating point operation"},
                    FailureCase{"Overflow", {-1e308, 1e308, -1e308}, "Floating point overflow"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// ---- Point counts and the memory bound --------------------------------

TEST(SplinePointCount, IsFiftyPerIntervalUpToTheBound)
{
    EXPECT_EQ(SplinePointCount(3), 100);
    EXPECT_EQ(SplinePointCount(65535), 3276700);
    EXPECT_EQ(SplinePointCount(1000000), 49999950);
    const std::size_t largest = kMaxSplinePoints / 50 + 1;
    EXPECT_EQ(SplinePointCount(largest), 50 * static_cast<int>(largest - 1));
    EXPECT_EQ(FailureMessage([&] { SplinePointCount(largest + 1); }),
              "The column has too many values for a spline: 42949674 values would give 2147483650 points, "
              "and at most 2147483647 points can be counted.");
    EXPECT_THROW(SplinePointCount(std::size_t(1) << 40), Failure);

    // Where every point is held in memory at once.
    const std::size_t held = kMaxHeldSplinePoints / 50 + 1;
    EXPECT_EQ(HeldSplinePointCount(held), 50 * static_cast<int>(held - 1));
    EXPECT_EQ(FailureMessage([&] { HeldSplinePointCount(held + 1); }),
              "The column has too many values for a spline: 335546 values would give 16777250 points, "
              "and at most 16777216 points fit in memory.");
}

}  // namespace
