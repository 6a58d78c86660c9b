#include "FailureMessage.h"
#include "LeastSquares.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

struct Fitted {
    TArray c, values, derivs;
};

Fitted Fit(const TArray& y, int m)
{
    Fitted f;
    f.c = LeastSquaresCoefficients(y, y.size(), m);
    PolynomialAtSamples(f.c, y.size(), f.values, f.derivs);
    return f;
}

TArray Line(double alpha, double beta, int n)
{
    TArray y(n);
    for (int k = 0; k < n; ++k)
        y[k] = alpha + beta * k;
    return y;
}

// ---- A straight line comes back, its derivative is the slope -----------

struct LineCase {
    double alpha, beta;
    int n, m;
};

class StraightLine : public testing::TestWithParam<LineCase> {};

TEST_P(StraightLine, ComesBackWithItsSlopeAsDerivative)
{
    const LineCase p = GetParam();
    const TArray y = Line(p.alpha, p.beta, p.n);
    const Fitted f = Fit(y, p.m);
    ASSERT_EQ(f.c.size(), static_cast<std::size_t>(p.m + 1));
    ASSERT_EQ(f.values.size(), y.size());
    ASSERT_EQ(f.derivs.size(), y.size());
    const double scale = std::fabs(p.alpha) + std::fabs(p.beta) * p.n;
    for (int k = 0; k < p.n; ++k) {
        EXPECT_NEAR(f.values[k], y[k], 1e-9 * scale) << "k = " << k;
        EXPECT_NEAR(f.derivs[k], p.beta, 1e-9 * scale) << "k = " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(DegreeOneAndTwo, StraightLine,
                         testing::Values(LineCase{2.5, 0.75, 10, 1}, LineCase{2.5, 0.75, 10, 2},
                                         LineCase{-3, -2, 200, 1}, LineCase{-3, -2, 200, 2},
                                         LineCase{0, 1, 2, 1}, LineCase{100, 0.001, 1000, 2}));

// ---- Degree 1 is the least-squares line through the points ------------

TEST(LeastSquaresLine, MatchesTheClosedFormLineThroughNoisyPoints)
{
    const TArray y{3.1, 2.7, 4.9, 4.2, 6.8, 5.9, 8.3};
    const double n = static_cast<double>(y.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t k = 0; k < y.size(); ++k) {
        sx += k;
        sy += y[k];
        sxx += double(k) * k;
        sxy += k * y[k];
    }
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double intercept = (sy - slope * sx) / n;

    const Fitted f = Fit(y, 1);
    EXPECT_NEAR(f.c[0], intercept, 1e-12);
    EXPECT_NEAR(f.c[1], slope, 1e-12);
    for (std::size_t k = 0; k < y.size(); ++k) {
        EXPECT_NEAR(f.values[k], intercept + slope * k, 1e-12);
        EXPECT_DOUBLE_EQ(f.derivs[k], f.c[1]);
    }
    // The value at x = 0 is c0 and the derivative there is c1, exactly.
    EXPECT_EQ(f.values[0], f.c[0]);
    EXPECT_EQ(f.derivs[0], f.c[1]);
}

// ---- With n = m + 1 the polynomial passes through every sample --------

struct InterpolationCase {
    int m;
    double tolerance;
};

class Interpolation : public testing::TestWithParam<InterpolationCase> {};

TEST_P(Interpolation, PassesThroughEverySample)
{
    const auto [m, tolerance] = GetParam();
    TArray y(m + 1);
    for (int k = 0; k <= m; ++k)
        y[k] = std::sin(1.3 * k) + 0.1 * k;
    const Fitted f = Fit(y, m);
    for (int k = 0; k <= m; ++k)
        EXPECT_NEAR(f.values[k], y[k], tolerance) << "m = " << m << ", k = " << k;
}

// The normal equations square the conditioning of the powers of k: at
// degree 10 over x = 0..10 about twelve digits are lost.
INSTANTIATE_TEST_SUITE_P(Degrees, Interpolation,
                         testing::Values(InterpolationCase{1, 1e-12}, InterpolationCase{2, 1e-12},
                                         InterpolationCase{3, 1e-10}, InterpolationCase{5, 1e-9},
                                         InterpolationCase{7, 1e-7}, InterpolationCase{9, 1e-5},
                                         InterpolationCase{10, 1e-3}));

// ---- A constant series has a (nearly) zero derivative -----------------

class Constant : public testing::TestWithParam<int> {};

TEST_P(Constant, HasAVanishingDerivative)
{
    const int m = GetParam();
    const TArray y(40, -7.25);
    const Fitted f = Fit(y, m);
    for (std::size_t k = 0; k < y.size(); ++k) {
        EXPECT_NEAR(f.values[k], -7.25, 1e-6);
        EXPECT_NEAR(f.derivs[k], 0, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Degrees, Constant, testing::Values(1, 2, 3, 5));

// ---- Floating-point failures end the fit with the system's message ----

struct FailureCase {
    const char* name;
    TArray y;
    int m;
    const char* message;
};

class FloatingPointFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(FloatingPointFailure, IsRaisedWithItsMessage)
{
    const FailureCase& p = GetParam();
    EXPECT_EQ(FailureMessage([&] { Fit(p.y, p.m); }), p.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FloatingPointFailure,
    testing::Values(
        // One sample for two coefficients: the last pivot is 0 and so is its dividend.
        FailureCase{"OneSampleDegreeOne", {4.0}, 1, "Invalid floating point operation"},
        FailureCase{"TwoSamplesDegreeTwo", {1.0, 3.0}, 2, "Invalid floating point operation"},
        // y * k^2 leaves the range of doubles while the sums are formed.
        FailureCase{"HugeValues", TArray(100, 1e306), 2, "Floating point overflow"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

} // namespace
