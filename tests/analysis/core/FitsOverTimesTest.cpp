// Least squares and the natural spline over the times of a time column:
// on irregular times against references computed here in long double, on
// evenly spaced times equal to the fits over the samples.
#include "AllSplinePoints.h"
#include "AnalysisState.h"
#include "FailureMessage.h"
#include "LeastSquares.h"
#include "Spline.h"
#include "SplineOverTimes.h"
#include "SplinePoints.h"
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Long = long double;

// The natural cubic spline through (t, y) by its second derivatives M
// (M[0] = M[n-1] = 0), the tridiagonal system solved by elimination in
// long double, evaluated at x in interval i (t[i-1] <= x <= t[i]).
class ReferenceSpline {
public:
    ReferenceSpline(const TArray& t, const TArray& y) : t_(t.begin(), t.end()), y_(y.begin(), y.end())
    {
        const std::size_t n = t.size();
        std::vector<Long> sub(n), diag(n), sup(n), rhs(n);
        M_.assign(n, 0);
        for (std::size_t i = 1; i + 1 < n; ++i) {
            const Long left = t_[i] - t_[i - 1];
            const Long right = t_[i + 1] - t_[i];
            sub[i] = left / 6;
            diag[i] = (left + right) / 3;
            sup[i] = right / 6;
            rhs[i] = (y_[i + 1] - y_[i]) / right - (y_[i] - y_[i - 1]) / left;
        }
        for (std::size_t i = 2; i + 1 < n; ++i) {
            const Long factor = sub[i] / diag[i - 1];
            diag[i] -= factor * sup[i - 1];
            rhs[i] -= factor * rhs[i - 1];
        }
        for (std::size_t i = n - 2; i >= 1; --i)
            M_[i] = (rhs[i] - (i + 2 < n ? sup[i] * M_[i + 1] : 0)) / diag[i];
    }
    Long value(std::size_t i, Long x) const
    {
        const Long h = t_[i] - t_[i - 1], a = (t_[i] - x) / h, b = (x - t_[i - 1]) / h;
        return a * y_[i - 1] + b * y_[i] + ((a * a * a - a) * M_[i - 1] + (b * b * b - b) * M_[i]) * h * h / 6;
    }
    Long slope(std::size_t i, Long x) const
    {
        const Long h = t_[i] - t_[i - 1], a = (t_[i] - x) / h, b = (x - t_[i - 1]) / h;
        return (y_[i] - y_[i - 1]) / h + ((1 - 3 * a * a) * M_[i - 1] + (3 * b * b - 1) * M_[i]) * h / 6;
    }

private:
    std::vector<Long> t_, y_, M_;
};

Long Range(const TArray& values)
{
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return static_cast<Long>(*high) - *low;
}

struct Sampled {
    TArray values;
    TArray derivs;
};

Sampled SplineOverTimesSamples(const TArray& y, const TArray& t)
{
    const SplineCoefficients spline = SplineOverTimes(y, t, y.size());
    Sampled s{TArray(static_cast<std::size_t>(HeldSplinePointCount(y.size()))),
              TArray(static_cast<std::size_t>(HeldSplinePointCount(y.size())))};
    SampleSplineOverTimesInto(spline, t, y.size(), s.values.data(), s.derivs.data());
    return s;
}

// The irregular column, and a long one of uneven steps.
TEST(SplineOverTimes, EqualsTheNaturalSplineOverIrregularTimes)
{
    std::vector<std::pair<TArray, TArray>> cases{{{0, 0.1, 0.3, 0.7, 1.5, 3.1}, {1, 3, 2, 5, -1, 4}}};
    TArray t{0};
    TArray y{std::sin(0.0)};
    for (int k = 1; k < 2000; ++k) {
        t.push_back(t.back() + 0.05 + 0.9 * std::fabs(std::sin(k * 1.7)));
        y.push_back(std::sin(t.back() / 7) * 100 + std::cos(k * 0.3));
    }
    cases.emplace_back(t, y);
    for (const auto& [times, values] : cases) {
        const ReferenceSpline reference(times, values);
        const Sampled ours = SplineOverTimesSamples(values, times);
        const Long range = Range(values);
        Long worst = 0;
        for (std::size_t p = 0; p < ours.values.size(); ++p) {
            const std::size_t i = p / kSplinePointsPerInterval + 1;
            const Long share = static_cast<Long>(p % kSplinePointsPerInterval + 1) / kSplinePointsPerInterval;
            const Long x = times[i - 1] + share * (static_cast<Long>(times[i]) - times[i - 1]);
            worst = std::max(worst, std::fabs(ours.values[p] - reference.value(i, x)));
        }
        EXPECT_LE(worst, 1e-12L * range) << times.size() << " knots";
        // The derivative is per unit of time: at each knot, the reference's.
        for (std::size_t i = 1; i < times.size(); ++i) {
            const double slope = ours.derivs[i * kSplinePointsPerInterval - 1];
            EXPECT_NEAR(slope, static_cast<double>(reference.slope(i, times[i])),
                        1e-9 * std::max<double>(1, std::fabs(slope)))
                << i;
        }
    }
}

// On times 0.25 apart the spline is the one over the samples, its slope
// four times as steep.
TEST(SplineOverTimes, OnEvenTimesIsTheSplineOverSamples)
{
    TArray y;
    TArray t;
    for (int k = 0; k < 300; ++k) {
        y.push_back(std::sin(k * 0.1) * 10 + k % 3);
        t.push_back(0.25 * k);
    }
    const Sampled ours = SplineOverTimesSamples(y, t);
    TArray values;
    TArray derivs;
    SampleSpline(SetSystem3D(y, y.size()), y.size(), values, derivs);
    ASSERT_EQ(ours.values.size(), values.size());
    for (std::size_t p = 0; p < values.size(); ++p) {
        EXPECT_NEAR(ours.values[p], values[p], 1e-12 * 12) << p;
        EXPECT_NEAR(ours.derivs[p], derivs[p] * 4, 1e-10) << p;
    }
}

// The least-squares polynomial of degree m through (t, y), fitted in the
// monomial basis of t mapped onto -1 .. 1, its normal equations solved in
// long double with partial pivoting; its values at the times.
std::vector<Long> ReferenceFit(const TArray& t, const TArray& y, int m)
{
    const Long centre = (static_cast<Long>(t.front()) + t.back()) / 2,
               half = (static_cast<Long>(t.back()) - t.front()) / 2;
    const int size = m + 1;
    std::vector<std::vector<Long>> A(size, std::vector<Long>(size + 1, 0));
    for (std::size_t k = 0; k < t.size(); ++k) {
        const Long x = (t[k] - centre) / half;
        std::vector<Long> power(2 * m + 1, 1);
        for (int p = 1; p <= 2 * m; ++p)
            power[p] = power[p - 1] * x;
        for (int i = 0; i < size; ++i) {
            for (int j = 0; j < size; ++j)
                A[i][j] += power[i + j];
            A[i][size] += y[k] * power[i];
        }
    }
    for (int j = 0; j < size; ++j) {
        int pivot = j;
        for (int r = j + 1; r < size; ++r)
            if (std::fabs(A[r][j]) > std::fabs(A[pivot][j]))
                pivot = r;
        std::swap(A[j], A[pivot]);
        for (int r = j + 1; r < size; ++r) {
            const Long factor = A[r][j] / A[j][j];
            for (int c = j; c <= size; ++c)
                A[r][c] -= factor * A[j][c];
        }
    }
    std::vector<Long> c(size);
    for (int i = size - 1; i >= 0; --i) {
        Long sum = A[i][size];
        for (int k = i + 1; k < size; ++k)
            sum -= A[i][k] * c[k];
        c[i] = sum / A[i][i];
    }
    std::vector<Long> fitted;
    for (const double time : t) {
        const Long x = (time - centre) / half;
        Long value = 0;
        for (int l = m; l >= 0; --l)
            value = value * x + c[l];
        fitted.push_back(value);
    }
    return fitted;
}

TEST(LeastSquaresOverTimes, EqualsALongDoubleFitOverIrregularTimes)
{
    TArray t{0};
    TArray y{3};
    for (int k = 1; k < 500; ++k) {
        t.push_back(t.back() + 0.1 + std::fabs(std::sin(k * 2.3)));
        y.push_back(3 + std::sin(t.back() / 40) * 50 + std::cos(k * 1.1));
    }
    const double floor = DBL_EPSILON * *std::max_element(y.begin(), y.end());
    for (const int m : {1, 3, 5}) {
        const TArray c = LeastSquaresCoefficientsOverTimes(y, t.data(), t.size(), m);
        TArray values;
        TArray derivs;
        PolynomialAtTimes(c, t.data(), t.size(), values, derivs);
        const std::vector<Long> reference = ReferenceFit(t, y, m);
        for (std::size_t k = 0; k < t.size(); ++k)
            EXPECT_LE(std::fabs(values[k] - reference[k]), 10 * floor) << "degree " << m << " at " << k;
    }
}

// On times 2 apart: the fit over the samples, its slope half as steep.
TEST(LeastSquaresOverTimes, OnEvenTimesIsTheFitOverSamples)
{
    AnalysisState samples;
    AnalysisState timed;
    TArray t;
    for (int k = 0; k < 400; ++k) {
        samples.rawSeries.push_back(std::cos(k * 0.02) * 7 + (k % 5) * 0.1);
        t.push_back(2.0 * k);
    }
    samples.seriesLength = 400;
    timed.rawSeries = samples.rawSeries;
    timed.seriesLength = 400;
    samples.mnk(7);
    timed.mnk(7, &t);
    for (std::size_t k = 0; k < t.size(); ++k) {
        EXPECT_NEAR(timed.lsmSeries[k], samples.lsmSeries[k], 1e-12 * 8) << k;
        EXPECT_NEAR(timed.lsmDeriv[k], samples.lsmDeriv[k] / 2, 1e-12) << k;
    }
}

// The analysis state's smoothings over times: the spline's points and
// slope per unit of time, and a time column shorter than the series
// refused before it is read past its end.
TEST(AnalysisStateOverTimes, SplinesAndFitsOverTheTimesGiven)
{
    AnalysisState state;
    state.rawSeries = {1, 3, 2, 5, -1, 4};
    state.seriesLength = 6;
    const TArray t{0, 0.1, 0.3, 0.7, 1.5, 3.1};
    state.spline(&t);
    const Sampled direct = SplineOverTimesSamples(state.rawSeries, t);
    EXPECT_EQ(state.splineCount, 250);
    ASSERT_EQ(state.splinePoints->count(), 250u);
    const AllSplinePoints made(*state.splinePoints);
    EXPECT_EQ(made.values, direct.values);
    EXPECT_EQ(made.derivs, direct.derivs);
    const TArray shorter{0, 1, 2};
    EXPECT_EQ(FailureMessage([&] { state.spline(&shorter); }), "List index out of bounds (3)");
    EXPECT_EQ(FailureMessage([&] { state.mnk(2, &shorter); }), "List index out of bounds (3)");
    EXPECT_EQ(AllSplinePoints(*state.splinePoints).values, direct.values);
}

}  // namespace
