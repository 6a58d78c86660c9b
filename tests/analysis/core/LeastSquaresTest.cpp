#include "CaseName.h"
#include "FailureMessage.h"
#include "LeastSquares.h"
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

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
                                         LineCase{-3, -2, 200, 1}, LineCase{-3, -2, 200, 2}, LineCase{0, 1, 2, 1},
                                         LineCase{100, 0.001, 1000, 2}),
                         [](const auto& info) {
                             const LineCase& p = info.param;
                             return "Alpha" + CaseName(p.alpha) + "_Beta" + CaseName(p.beta) + "_N"
                                    + std::to_string(p.n) + "_Degree" + std::to_string(p.m);
                         });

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
    for (std::size_t k = 0; k < y.size(); ++k) {
        EXPECT_NEAR(f.values[k], intercept + slope * k, 1e-12);
        EXPECT_NEAR(f.derivs[k], slope, 1e-12);
        // A line has one slope: the same number at every sample.
        EXPECT_EQ(f.derivs[k], f.derivs[0]);
    }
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

INSTANTIATE_TEST_SUITE_P(Degrees, Interpolation,
                         testing::Values(InterpolationCase{1, 1e-12}, InterpolationCase{2, 1e-12},
                                         InterpolationCase{3, 1e-12}, InterpolationCase{5, 1e-12},
                                         InterpolationCase{7, 1e-12}, InterpolationCase{9, 1e-11},
                                         InterpolationCase{10, 1e-11}),
                         [](const auto& info) { return "Degree" + std::to_string(info.param.m); });

// ---- Fewer samples than the degree needs: the polynomial through them --

TEST(FewSamples, AreFittedByThePolynomialTheyDetermine)
{
    const TArray y{2.0, -1.0, 4.0, 0.5, 3.0, 1.5, -2.0, 0.25, 1.0};
    for (std::size_t n = 3; n <= y.size(); ++n)
        for (int m = static_cast<int>(n); m <= 10; ++m) {
            const TArray head(y.begin(), y.begin() + n);
            const Fitted f = Fit(head, m);
            const Fitted exact = Fit(head, static_cast<int>(n) - 1);
            ASSERT_EQ(f.c.size(), static_cast<std::size_t>(m + 1));
            EXPECT_EQ(f.values, exact.values) << "n = " << n << ", m = " << m;
            EXPECT_EQ(f.derivs, exact.derivs) << "n = " << n << ", m = " << m;
            for (std::size_t k = 0; k < n; ++k)
                EXPECT_NEAR(f.values[k], y[k], 1e-12) << "n = " << n << ", m = " << m;
        }
}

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

INSTANTIATE_TEST_SUITE_P(Degrees, Constant, testing::Values(1, 2, 3, 5),
                         [](const auto& info) { return "Degree" + std::to_string(info.param); });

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

INSTANTIATE_TEST_SUITE_P(Cases, FloatingPointFailure,
                         testing::Values(
                             // One sample for two coefficients: the last pivot is 0 and so is its dividend.
                             FailureCase{"OneSampleDegreeOne", {4.0}, 1, "Invalid floating point operation"},
                             FailureCase{"TwoSamplesDegreeTwo", {1.0, 3.0}, 2, "Invalid floating point operation"},
                             FailureCase{"TwoSamplesDegreeTen", {1.0, 3.0}, 10, "Invalid floating point operation"},
                             // The sum of the values is near the largest double, and elimination
                             // multiplies it by a sum over the samples.
                             FailureCase{"HugeValues", TArray(100, 1e306), 2, "Floating point overflow"}),
                         [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// ---- Values near the largest double fit where every step is finite ---

TEST(LeastSquaresRange, ALineThroughAHugeLastValueDoesNotOverflow)
{
    // The least-squares line through (0, 0), (1, 0), (2, h): slope h/2,
    // intercept -h/6. Its sums never exceed h; nothing may be formed past
    // the last term of a sum.
    const double h = 5e307;
    const Fitted f = Fit({0, 0, h}, 1);
    const double expected[] = {-h / 6, h / 3, h / 6 * 5};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(f.values[k], expected[k], 1e-15 * h) << "k = " << k;
        EXPECT_NEAR(f.derivs[k], h / 2, 1e-15 * h) << "k = " << k;
    }
}

// ---- Degrees 9 and 10 over long series agree with an exact fit --------

// The least-squares polynomial computed independently in long double: the
// abscissa mapped onto -1 .. 1, the monomials of it as columns, Householder
// QR, the polynomial and its derivative evaluated by Horner's rule.
void ReferenceFit(const TArray& y, int m, std::vector<long double>& values, std::vector<long double>& derivs)
{
    const std::size_t n = y.size();
    const long double half = (n - 1) / 2.0L;
    const auto t = [&](std::size_t k) { return (k - half) / half; };
    const int columns = m + 1;
    std::vector<std::vector<long double>> a(columns, std::vector<long double>(n));
    for (std::size_t k = 0; k < n; ++k) {
        long double power = 1;
        for (int l = 0; l < columns; ++l, power *= t(k))
            a[l][k] = power;
    }
    std::vector<long double> b(y.begin(), y.end());
    std::vector<long double> diagonal(columns);
    const auto reflect = [&](const std::vector<long double>& v, std::size_t from, long double vv,
                             std::vector<long double>& x) {
        long double dot = 0;
        for (std::size_t k = from; k < n; ++k)
            dot += v[k] * x[k];
        for (std::size_t k = from; k < n; ++k)
            x[k] -= 2 * dot / vv * v[k];
    };
    for (int j = 0; j < columns; ++j) {
        std::vector<long double>& v = a[j];
        long double norm = 0;
        for (std::size_t k = j; k < n; ++k)
            norm += v[k] * v[k];
        norm = std::sqrt(norm);
        diagonal[j] = v[j] > 0 ? -norm : norm;
        v[j] -= diagonal[j];
        long double vv = 0;
        for (std::size_t k = j; k < n; ++k)
            vv += v[k] * v[k];
        for (int l = j + 1; l < columns; ++l)
            reflect(v, j, vv, a[l]);
        reflect(v, j, vv, b);
    }
    std::vector<long double> c(columns);
    for (int i = columns - 1; i >= 0; --i) {
        long double sum = b[i];
        for (int l = i + 1; l < columns; ++l)
            sum -= a[l][i] * c[l];
        c[i] = sum / diagonal[i];
    }
    values.assign(n, 0);
    derivs.assign(n, 0);
    for (std::size_t k = 0; k < n; ++k) {
        for (int l = m; l >= 0; --l)
            values[k] = values[k] * t(k) + c[l];
        for (int l = m; l >= 1; --l)
            derivs[k] = derivs[k] * t(k) + l * c[l];
        derivs[k] /= half;
    }
}

long double LargestDifference(const TArray& ours, const std::vector<long double>& reference)
{
    long double largest = 0;
    for (std::size_t k = 0; k < ours.size(); ++k)
        largest = std::max(largest, std::fabs(ours[k] - reference[k]));
    return largest;
}

long double Spread(const std::vector<long double>& values)
{
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return *high - *low;
}

struct HighDegreeCase {
    const char* name;
    std::size_t n;
    std::function<double(std::size_t k, std::size_t n)> y;
};

class HighDegree : public testing::TestWithParam<HighDegreeCase> {};

TEST_P(HighDegree, FitsAndDerivativesMatchTheReference)
{
    const HighDegreeCase& p = GetParam();
    TArray y(p.n);
    for (std::size_t k = 0; k < p.n; ++k)
        y[k] = p.y(k, p.n);
    for (int m : {9, 10}) {
        const Fitted f = Fit(y, m);
        std::vector<long double> values, derivs;
        ReferenceFit(y, m, values, derivs);
        EXPECT_LT(LargestDifference(f.values, values), 1e-9 * Spread(values)) << "degree " << m;
        EXPECT_LT(LargestDifference(f.derivs, derivs), 1e-7 * Spread(derivs)) << "degree " << m;
    }
}

double Noise(std::size_t k)
{
    return static_cast<double>((k * 2654435761u) % 1000) / 1000 - 0.5;
}

INSTANTIATE_TEST_SUITE_P(
    Series, HighDegree,
    testing::Values(
        HighDegreeCase{"NoisySineOfTheLongestColumn", 65535,
                       [](std::size_t k, std::size_t n) { return 3 * std::sin(6 * M_PI * k / n) + 0.2 * Noise(k); }},
        HighDegreeCase{"DecayingOscillationWithOffset", 20000,
                       [](std::size_t k, std::size_t) { return 1e4 + std::exp(-(k / 5e3)) * std::cos(k / 300.0); }},
        HighDegreeCase{"ShortRamp", 12, [](std::size_t k, std::size_t) { return 0.5 * k + Noise(k); }}),
    [](const testing::TestParamInfo<HighDegreeCase>& info) { return std::string(info.param.name); });

// ---- Small changes on a large offset keep their digits -----------------

// The least-squares fits of degree 1 .. m computed independently in long
// double, by the polynomials orthogonal over the samples (Stieltjes'
// recurrence p_(j+1) = (t - a_j) p_j - b_j p_(j-1) over t = (k - c) / c):
// each fit adds one term to the one before, which the visitor receives with
// its derivative per sample step. The data are taken less their first value,
// which is exact, and the offset is added back in the values.
void OrthogonalReferenceFits(const TArray& y, int m,
                             const std::function<void(int degree, const std::vector<long double>& values,
                                                      const std::vector<long double>& derivs)>& visit)
{
    const std::size_t n = y.size();
    const long double centre = (n - 1) / 2.0L;
    std::vector<long double> t(n), data(n), p(n, 1), previous(n, 0), dp(n, 0), dprevious(n, 0);
    std::vector<long double> fit(n, 0), slope(n, 0);
    for (std::size_t k = 0; k < n; ++k) {
        t[k] = (k - centre) / centre;
        data[k] = static_cast<long double>(y[k]) - y[0];
    }
    long double norm = n;  // <p_0, p_0>
    long double previousNorm = 1;
    std::vector<long double> values(n), derivs(n);
    for (int j = 0; j <= m; ++j) {
        long double projection = 0, moment = 0;
        for (std::size_t k = 0; k < n; ++k) {
            projection += data[k] * p[k];
            moment += t[k] * p[k] * p[k];
        }
        const long double coefficient = projection / norm;
        for (std::size_t k = 0; k < n; ++k) {
            fit[k] += coefficient * p[k];
            slope[k] += coefficient * dp[k];
        }
        if (j > 0) {
            for (std::size_t k = 0; k < n; ++k) {
                values[k] = fit[k] + y[0];
                derivs[k] = slope[k] / centre;
            }
            visit(j, values, derivs);
        }
        const long double a = moment / norm;
        const long double b = j == 0 ? 0 : norm / previousNorm;
        long double nextNorm = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const long double next = (t[k] - a) * p[k] - b * previous[k];
            const long double dnext = p[k] + (t[k] - a) * dp[k] - b * dprevious[k];
            previous[k] = p[k];
            p[k] = next;
            dprevious[k] = dp[k];
            dp[k] = dnext;
            nextNorm += next * next;
        }
        previousNorm = norm;
        norm = nextNorm;
    }
}

// The larger of a derivative's spread and its largest magnitude: the spread
// of a nearly constant slope says nothing of how closely it is held.
long double DerivativeScale(const std::vector<long double>& derivs)
{
    long double largest = 0;
    for (long double d : derivs)
        largest = std::max(largest, std::fabs(d));
    return std::max(Spread(derivs), largest);
}

struct OffsetCase {
    std::size_t n;
    double offset;
};

class OffsetData : public testing::TestWithParam<OffsetCase> {};

// The best a double can do is to hold each fitted value to half an ulp of
// the data, a fraction `floor` of the data's range; the fitted values (as a
// fraction of that range) and the derivative (of its own scale) stay within
// ten times that at every degree.
TEST_P(OffsetData, FitsAndDerivativesStayWithinTenTimesTheDoublesFloor)
{
    const auto [n, offset] = GetParam();
    TArray y(n);
    for (std::size_t k = 0; k < n; ++k)
        y[k] = offset + 3 * std::sin(6 * M_PI * k / n) + 0.2 * Noise(k);
    const auto [low, high] = std::minmax_element(y.begin(), y.end());
    const double largest = std::max(std::fabs(*low), std::fabs(*high));
    const double range = *high - *low;
    const double floor = (std::nextafter(largest, HUGE_VAL) - largest) / 2 / range;

    OrthogonalReferenceFits(
        y, 10, [&](int m, const std::vector<long double>& values, const std::vector<long double>& derivs) {
            const Fitted f = Fit(y, m);
            EXPECT_LE(LargestDifference(f.values, values) / range, 10 * floor) << "degree " << m;
            EXPECT_LE(LargestDifference(f.derivs, derivs) / DerivativeScale(derivs), 10 * floor) << "degree " << m;
        });
}

INSTANTIATE_TEST_SUITE_P(Series, OffsetData,
                         testing::Values(OffsetCase{12, 1e6}, OffsetCase{12, 1e9}, OffsetCase{65535, 1e6},
                                         OffsetCase{65535, 1e9}, OffsetCase{1000000, 1e6}, OffsetCase{1000000, 1e9}),
                         [](const testing::TestParamInfo<OffsetCase>& info) {
                             return "N" + std::to_string(info.param.n) + "Around1e"
                                    + std::to_string(static_cast<int>(std::log10(info.param.offset)));
                         });

}  // namespace
