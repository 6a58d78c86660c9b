/*
 * Checks the smoothing spline against references computed independently. Generated times and noisy
 * values go both to the library and to a dense long double solution of the same equations, and the
 * fitted values, curvatures and scores must agree. The dense score also serves a brute-force
 * search that the automatic choice of lambda has to match. Further tests cover the interpolating
 * and straight-line limits, the joints between the pieces and the messages for unusable input.
 * Tests mostly state a strength, which SmoothingLambda turns into the lambda for the given times.
 */
#include "FailureMessage.h"
#include "SmoothingSpline.h"
#include "Spline.h"
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Long = long double;
using LongMatrix = std::vector<std::vector<Long>>;

// Uneven times, so that every step of the band sees its own h.
TArray UnevenTimes(std::size_t n)
{
    // Steps lie between 0.4 and 1.1, so the times rise strictly, as the spline requires; the first
    // step is exactly 0.4, since sin(0) is 0.
    TArray t(n);
    double at = 2.5;
    for (std::size_t i = 0; i < n; ++i) {
        t[i] = at;
        at += 0.4 + 0.7 * std::fabs(std::sin(1.3 * static_cast<double>(i)));
    }
    return t;
}

TArray NoisySine(const TArray& t, double noise)
{
    TArray y(t.size());
    // A fixed seed and unsigned arithmetic that wraps give the same noise on every run, so the
    // tolerances below meet the same data each time.
    std::uint64_t state = 12345;
    for (std::size_t i = 0; i < t.size(); ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shift leaves the upper 53 bits, which a double holds exactly; divided by 2^53 they
        // lie in [0, 1), so u lies in [-1, 1).
        const double u = static_cast<double>(state >> 11) / 9007199254740992.0 * 2 - 1;
        y[i] = 3 * std::sin(0.35 * t[i]) + noise * u;
    }
    return y;
}

// Solves a * x = b by Gauss-Jordan with partial pivoting, in long double.
LongMatrix SolveDense(LongMatrix a, LongMatrix b)
{
    // Both matrices are copies, reduced in place. Each column of b is a right-hand side of its
    // own, so an identity for b yields the inverse of a. The matrix a must be square and not
    // singular, or a pivot is zero.
    const std::size_t n = a.size();
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c]))
                pivot = r;
        std::swap(a[c], a[pivot]);
        std::swap(b[c], b[pivot]);
        for (std::size_t r = 0; r < n; ++r) {
            // The pivot row would get a factor of 1 and wipe itself out.
            if (r == c)
                continue;
            // Taken before the loop, because the step k == c sets a[r][c] to zero.
            const Long factor = a[r][c] / a[c][c];
            for (std::size_t k = 0; k < n; ++k)
                a[r][k] -= factor * a[c][k];
            for (std::size_t k = 0; k < b[r].size(); ++k)
                b[r][k] -= factor * b[c][k];
        }
    }
    // Only the diagonal of a is left by now, so one division per row finishes the solution.
    for (std::size_t r = 0; r < n; ++r)
        for (Long& x : b[r])
            x /= a[r][r];
    return b;
}

// The smoothing spline from its definition, in long double and dense:
// g = (I + lambda Q R^-1 Q')^-1 y, gamma = R^-1 Q' g, df = tr of the
// smoother.
struct DenseFit {
    std::vector<Long> values;
    std::vector<Long> curvatures;  // at the inner knots
    Long gcv;
};

DenseFit DenseSmoothingSpline(const TArray& t, const TArray& y, Long lambda)
{
    // There is one unknown curvature for each inner knot. At least three times are needed: with
    // fewer, m would be zero or wrap round.
    const std::size_t n = t.size(), m = n - 2;
    LongMatrix q(n, std::vector<Long>(m, 0)), r(m, std::vector<Long>(m, 0));
    for (std::size_t j = 1; j + 1 < n; ++j) {
        // Widened before subtracting, so that the reference does not take over a difference
        // rounded to double.
        const Long before = Long(t[j]) - t[j - 1], after = Long(t[j + 1]) - t[j];
        // Column j - 1 of q takes the change of slope at knot j: steps of 1 and 1 give 1, -2, 1,
        // which is zero for values on a straight line.
        q[j - 1][j - 1] = 1 / before;
        q[j][j - 1] = -1 / before - 1 / after;
        q[j + 1][j - 1] = 1 / after;
        // The band matrix r ties the curvatures of neighbouring inner knots: with steps of 1 it
        // has 2/3 on the diagonal and 1/6 beside it. The last inner knot has no neighbour to its
        // right.
        r[j - 1][j - 1] = (before + after) / 3;
        if (j + 2 < n)
            r[j - 1][j] = r[j][j - 1] = after / 6;
    }
    LongMatrix qt(m, std::vector<Long>(n));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < m; ++j)
            qt[j][i] = q[i][j];
    const LongMatrix rInvQt = SolveDense(r, qt);
    LongMatrix smootherInverse(n, std::vector<Long>(n, 0)), identity(n, std::vector<Long>(n, 0));
    for (std::size_t i = 0; i < n; ++i) {
        identity[i][i] = 1;
        for (std::size_t k = 0; k < n; ++k) {
            Long sum = 0;
            for (std::size_t j = 0; j < m; ++j)
                sum += q[i][j] * rInvQt[j][k];
            smootherInverse[i][k] = (i == k ? 1 : 0) + lambda * sum;
        }
    }
    // Solving against the identity gives the whole smoother, not just the fitted values, because
    // the score needs its trace.
    const LongMatrix smoother = SolveDense(smootherInverse, identity);
    DenseFit fit{std::vector<Long>(n, 0), std::vector<Long>(m, 0), 0};
    Long trace = 0, squares = 0;
    for (std::size_t i = 0; i < n; ++i) {
        trace += smoother[i][i];
        for (std::size_t k = 0; k < n; ++k)
            fit.values[i] += smoother[i][k] * y[k];
        // The fitted value is complete only after the loop over k, so its residual is added here.
        squares += (y[i] - fit.values[i]) * (y[i] - fit.values[i]);
    }
    for (std::size_t j = 0; j < m; ++j)
        for (std::size_t k = 0; k < n; ++k)
            fit.curvatures[j] += rInvQt[j][k] * fit.values[k];
    // Generalised cross-validation: the squared residuals weighed against the degrees of freedom
    // left over. Without smoothing the trace is n and this would be 0 / 0, so lambda must be above
    // zero.
    fit.gcv = n * squares / ((n - trace) * (n - trace));
    return fit;
}

// ---- Against the dense definition, over uneven times ----------------------

struct DenseCase {
    std::size_t n;
    double strength;
};

class AgainstDense : public testing::TestWithParam<DenseCase> {};

TEST_P(AgainstDense, ValuesCurvaturesAndScoreAgree)
{
    const auto [n, strength] = GetParam();
    const TArray t = UnevenTimes(n);
    const TArray y = NoisySine(t, 0.4);
    const double lambda = SmoothingLambda(t, n, strength);
    const DenseFit dense = DenseSmoothingSpline(t, y, lambda);
    const SmoothingSplineFit fit = SmoothingSplineAt(t, y, n, lambda);
    EXPECT_DOUBLE_EQ(fit.lambda, lambda);
    ASSERT_EQ(fit.values.size(), n);
    ASSERT_EQ(fit.curvatures.size(), n);
    EXPECT_EQ(fit.curvatures[0], 0);
    EXPECT_EQ(fit.curvatures[n - 1], 0);
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_NEAR(fit.values[i], static_cast<double>(dense.values[i]), 1e-10) << i;
    // The dense curvatures start at the first inner knot, so entry j belongs to knot j + 1 of the
    // fit, whose two end curvatures are the zeros checked above.
    for (std::size_t j = 0; j + 2 < n; ++j)
        EXPECT_NEAR(fit.curvatures[j + 1], static_cast<double>(dense.curvatures[j]), 1e-9) << j;
    const SmoothingSplineScore score = SmoothingSplineScoreAt(t, y, n, lambda);
    // The tolerance is relative here, as the score's size depends on the data and on lambda.
    EXPECT_NEAR(score.gcv, static_cast<double>(dense.gcv), 1e-10 * static_cast<double>(dense.gcv));
}

INSTANTIATE_TEST_SUITE_P(Sizes, AgainstDense,
                         testing::Values(DenseCase{3, 0}, DenseCase{4, -2}, DenseCase{7, 1}, DenseCase{12, -3.5},
                                         DenseCase{12, 2}, DenseCase{25, 0.5}, DenseCase{25, 5}),
                         [](const auto& info) {
                             // The index stands in for the strength, since a test name may not
                             // hold a minus sign or a point; it also keeps cases of equal n apart.
                             // DenseCase{12, -3.5} becomes n12_strength3.
                             return "n" + std::to_string(info.param.n) + "_strength" + std::to_string(info.index);
                         });

// ---- The automatic lambda is the score's least, found by brute force ------

TEST(AutomaticSmoothingSpline, TakesTheLambdaOfTheLeastScore)
{
    for (std::size_t n : {14u, 20u, 30u}) {
        const TArray t = UnevenTimes(n);
        const TArray y = NoisySine(t, 1.0);
        // Every fiftieth of a strength step over the searched range, then
        // every ten-thousandth around the best of them.
        auto score = [&](double strength) { return DenseSmoothingSpline(t, y, SmoothingLambda(t, n, strength)).gcv; };
        double bestStrength = kLowestSmoothingStrength;
        Long bestScore = score(bestStrength);
        auto search = [&](double from, double to, double step) {
            for (double strength = from; strength <= to; strength += step) {
                const Long s = score(strength);
                if (s < bestScore) {
                    bestScore = s;
                    bestStrength = strength;
                }
            }
        };
        search(kLowestSmoothingStrength, kHighestSmoothingStrength, 2e-2);
        // The bounds are passed by value, so the range stays put while the search moves
        // bestStrength. One coarse step to either side covers the gap around the coarse winner.
        search(bestStrength - 2e-2, bestStrength + 2e-2, 1e-4);
        // The least score must lie well inside the range; at an edge, a match would only show that
        // both searches stopped at the same bound.
        ASSERT_GT(bestStrength, kLowestSmoothingStrength + 0.5) << n;
        ASSERT_LT(bestStrength, kHighestSmoothingStrength - 0.5) << n;
        const SmoothingSplineFit fit = AutomaticSmoothingSpline(t, y, n);
        EXPECT_NEAR(SmoothingStrength(t, n, fit.lambda), bestStrength, 2e-3) << n;
        // The score is flat near its least, so the strength may differ slightly, but the score
        // reached may hardly exceed the best one found.
        EXPECT_LE(SmoothingSplineScoreAt(t, y, n, fit.lambda).gcv, static_cast<double>(bestScore) * (1 + 1e-6)) << n;
    }
}

// ---- The two limits -----------------------------------------------------

TEST(SmoothingSplineLimits, NoSmoothingIsTheInterpolatingNaturalSpline)
{
    const std::size_t n = 20;
    TArray t(n);
    for (std::size_t i = 0; i < n; ++i)
        t[i] = static_cast<double>(i);
    // The times are one apart because SetSystem3D receives only the values and no times.
    const TArray y = NoisySine(t, 0.5);
    const SplineCoefficients natural = SetSystem3D(y, n);
    // A lambda this small leaves the values practically unsmoothed, so the coefficients can be
    // compared piece by piece. Pieces count from 1: piece i runs from knot i - 1 to knot i.
    const SplineCoefficients smooth = SmoothingSplinePieces(SmoothingSplineAt(t, y, n, 1e-12), t, n);
    for (std::size_t i = 1; i < n; ++i) {
        EXPECT_NEAR(smooth.coefA[i], natural.coefA[i], 1e-9) << i;
        EXPECT_NEAR(smooth.coefB[i], natural.coefB[i], 1e-9) << i;
        EXPECT_NEAR(smooth.coefC[i], natural.coefC[i], 1e-9) << i;
        EXPECT_NEAR(smooth.coefD[i], natural.coefD[i], 1e-9) << i;
    }
}

TEST(SmoothingSplineLimits, EndlessSmoothingIsTheLeastSquaresLine)
{
    const std::size_t n = 40;
    const TArray t = UnevenTimes(n);
    const TArray y = NoisySine(t, 0.5);
    Long st = 0, sy = 0, stt = 0, sty = 0;
    for (std::size_t i = 0; i < n; ++i) {
        st += t[i];
        sy += y[i];
        stt += Long(t[i]) * t[i];
        sty += Long(t[i]) * y[i];
    }
    // Slope and intercept come from the normal equations of a straight-line fit, summed in long
    // double.
    const Long slope = (n * sty - st * sy) / (n * stt - st * st);
    const Long intercept = (sy - slope * st) / n;
    const SmoothingSplineFit fit = SmoothingSplineAt(t, y, n, SmoothingLambda(t, n, kHighestSmoothingStrength));
    const SplineCoefficients pieces = SmoothingSplinePieces(fit, t, n);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_NEAR(fit.values[i], static_cast<double>(intercept + slope * t[i]), 1e-6) << i;
        EXPECT_NEAR(fit.curvatures[i], 0, 1e-9) << i;
    }
    for (std::size_t i = 1; i < n; ++i)
        EXPECT_NEAR(pieces.coefB[i], static_cast<double>(slope), 1e-6) << i;
    // A straight line has two free parameters, its intercept and its slope, so the trace of the
    // smoother must approach 2.
    EXPECT_NEAR(SmoothingSplineScoreAt(t, y, n, fit.lambda).degreesOfFreedom, 2, 1e-6);
}

// ---- The pieces join up: values, slopes and curvatures are continuous -----

TEST(SmoothingSplinePieces, JoinAtEveryKnotOverUnevenTimes)
{
    const std::size_t n = 15;
    const TArray t = UnevenTimes(n);
    const TArray y = NoisySine(t, 0.5);
    const SmoothingSplineFit fit = SmoothingSplineAt(t, y, n, SmoothingLambda(t, n, 0.5));
    const SplineCoefficients p = SmoothingSplinePieces(fit, t, n);
    // Each piece is a cubic in s, the distance from its right knot, so s runs from -h to 0. The
    // two lambdas below are its first and second derivatives.
    auto value = [&](std::size_t i, double s) {
        return p.coefA[i] + s * (p.coefB[i] + s * (p.coefC[i] + s * p.coefD[i]));
    };
    auto slope = [&](std::size_t i, double s) { return p.coefB[i] + s * (2 * p.coefC[i] + 3 * s * p.coefD[i]); };
    auto curvature = [&](std::size_t i, double s) { return 2 * p.coefC[i] + 6 * s * p.coefD[i]; };
    for (std::size_t i = 1; i < n; ++i) {
        const double h = t[i] - t[i - 1];
        EXPECT_NEAR(value(i, 0), fit.values[i], 1e-12) << i;
        EXPECT_NEAR(value(i, -h), fit.values[i - 1], 1e-12) << i;
        EXPECT_NEAR(curvature(i, 0), fit.curvatures[i], 1e-12) << i;
        EXPECT_NEAR(curvature(i, -h), fit.curvatures[i - 1], 1e-12) << i;
        // The fit stores no slopes, so the end of one piece is compared with the start of the
        // next; the last piece has no successor.
        if (i + 1 < n) {
            EXPECT_NEAR(slope(i, 0), slope(i + 1, -(t[i + 1] - t[i])), 1e-12) << i;
        }
    }
}

// ---- What has no smoothing spline -----------------------------------------

TEST(SmoothingSplineFailures, SayWhatIsMissing)
{
    const TArray two{0, 1};
    // Two equal times are refused just like falling ones, as the step between them would be zero
    // and the equations divide by it.
    const TArray level{0, 1, 1, 2};
    const TArray y{1, 2, 3, 4};
    EXPECT_EQ(FailureMessage([&] { AutomaticSmoothingSpline(two, two, 2); }),
              "A smoothing spline needs at least three values in the column.");
    EXPECT_EQ(FailureMessage([&] { AutomaticSmoothingSpline(level, y, 4); }),
              "A smoothing spline needs times that rise from row to row.");
    // Falling times go to the fit with a given lambda, so the check is shown to hold there as well
    // as in the automatic one.
    EXPECT_EQ(FailureMessage([&] {
                  SmoothingSplineAt(TArray{3, 2, 1, 0}, y, 4, 1);
              }),
              "A smoothing spline needs times that rise from row to row.");
}

}  // namespace
