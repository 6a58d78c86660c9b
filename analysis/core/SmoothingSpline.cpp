#include "SmoothingSpline.h"
#include "Failure.h"
#include "FloatingPointCheck.h"
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The series over its own times measured in mean steps from the first, so
// that lambda is the strength's 10^strength whatever the unit of time, and
// the band's numbers stay near 1 however long a step is.
struct ScaledSeries {
    const TArray& y;
    std::size_t n;
    double meanStep;
    TArray step;  // step[i] = (t[i+1] - t[i]) / meanStep, i = 0 .. n-2
};

double MeanStep(const TArray& t, std::size_t n)
{
    return (t[n - 1] - t[0]) / static_cast<double>(n - 1);
}

ScaledSeries Scaled(const TArray& t, const TArray& y, std::size_t n)
{
    if (n < kSmoothingSplineMinValues || t.size() < n || y.size() < n)
        throw Failure(QStringLiteral("A smoothing spline needs at least three values in the column."));
    ScaledSeries series{y, n, MeanStep(t, n), TArray(n - 1)};
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // Equal or falling times leave the curve without an interval to
        // bend over: no smoothing spline exists through them.
        if (!(t[i + 1] > t[i]))
            throw Failure(QStringLiteral("A smoothing spline needs times that rise from row to row."));
        series.step[i] = (t[i + 1] - t[i]) / series.meanStep;
    }
    return series;
}

// The five-band system of the inner knots j = 1 .. n-2, kept at k = j - 1:
// the three upper bands of R and of Q'Q, and Q'y. Q's column j has
// 1/h[j-1], -(1/h[j-1] + 1/h[j]), 1/h[j] in the rows j-1, j, j+1.
struct Bands {
    TArray r0, r1;            // R: diagonal, first super-diagonal
    TArray p0, p1, p2;        // Q'Q: diagonal, first and second super-diagonals
    TArray qy;                // Q'y
    TArray above, on, below;  // Q's column j: rows j-1, j, j+1
};

Bands BandsOf(const ScaledSeries& series)
{
    const std::size_t m = series.n - 2;
    const TArray& h = series.step;
    const TArray& y = series.y;
    Bands bands{TArray(m), TArray(m, 0.0), TArray(m), TArray(m, 0.0), TArray(m, 0.0),
                TArray(m), TArray(m),      TArray(m), TArray(m)};
    // Q's entries of column j: above, on and below the diagonal.
    auto above = [&](std::size_t j) { return 1 / h[j - 1]; };
    auto on = [&](std::size_t j) { return -(1 / h[j - 1] + 1 / h[j]); };
    auto below = [&](std::size_t j) { return 1 / h[j]; };
    for (std::size_t k = 0; k < m; ++k) {
        bands.above[k] = above(k + 1);
        bands.on[k] = on(k + 1);
        bands.below[k] = below(k + 1);
        const std::size_t j = k + 1;
        bands.r0[k] = (h[j - 1] + h[j]) / 3;
        bands.p0[k] = above(j) * above(j) + on(j) * on(j) + below(j) * below(j);
        bands.qy[k] = (y[j + 1] - y[j]) / h[j] - (y[j] - y[j - 1]) / h[j - 1];
        if (k + 1 < m) {
            bands.r1[k] = h[j] / 6;
            bands.p1[k] = on(j) * above(j + 1) + below(j) * on(j + 1);
        }
        if (k + 2 < m)
            bands.p2[k] = below(j) * above(j + 2);
    }
    return bands;
}

// R + lambda Q'Q = L D L', L unit lower triangular with two bands below
// the diagonal: l1[k] = L(k+1, k), l2[k] = L(k+2, k); and gamma, which
// solves (R + lambda Q'Q) gamma = Q'y. Kept between the scores of one
// search, so that each score writes the same memory again. Every array
// has two zeros beyond the last inner knot, where the recurrences reach.
struct Factors {
    TArray inverseD, l1, l2, gamma;

    explicit Factors(std::size_t m) : inverseD(m + 2, 0.0), l1(m + 2, 0.0), l2(m + 2, 0.0), gamma(m + 2, 0.0) {}
};

void Factorise(const Bands& bands, double lambda, Factors& f)
{
    const std::size_t m = bands.r0.size();
    double dBefore = 0, dBeforeLast = 0, l1Before = 0, l2Before = 0, l2BeforeLast = 0;
    for (std::size_t k = 0; k < m; ++k) {
        const double d = bands.r0[k] + lambda * bands.p0[k] - l1Before * l1Before * dBefore
                         - l2BeforeLast * l2BeforeLast * dBeforeLast;
        const double a1 = bands.r1[k] + lambda * bands.p1[k] - l2Before * l1Before * dBefore;
        const double inverse = 1 / d;
        f.inverseD[k] = inverse;
        f.l1[k] = a1 * inverse;
        f.l2[k] = lambda * bands.p2[k] * inverse;
        dBeforeLast = dBefore;
        dBefore = d;
        l2BeforeLast = l2Before;
        l1Before = f.l1[k];
        l2Before = f.l2[k];
    }
    TArray& x = f.gamma;
    double before = 0, beforeLast = 0;
    for (std::size_t k = 0; k < m; ++k) {
        const double z =
            bands.qy[k] - (k >= 1 ? f.l1[k - 1] : 0.0) * before - (k >= 2 ? f.l2[k - 2] : 0.0) * beforeLast;
        x[k] = z;
        beforeLast = before;
        before = z;
    }
    for (std::size_t k = m; k-- > 0;)
        x[k] = x[k] * f.inverseD[k] - f.l1[k] * x[k + 1] - f.l2[k] * x[k + 2];
}

// (Q gamma)[i], the knot i's row: gamma at the inner knots i-1, i, i+1
// (k = i-2, i-1, i) through the entries below, on and above the diagonal
// of their columns, where those columns exist.
double QTimes(const Bands& bands, const TArray& gamma, std::size_t i)
{
    const std::size_t m = bands.r0.size();
    double row = 0;
    if (i >= 2)
        row += gamma[i - 2] * bands.below[i - 2];
    if (i >= 1 && i <= m)
        row += gamma[i - 1] * bands.on[i - 1];
    if (i < m)
        row += gamma[i] * bands.above[i];
    return row;
}

// The sum of the squared residuals, lambda^2 |Q gamma|^2.
double ResidualSquares(const ScaledSeries& series, const Bands& bands, const TArray& gamma, double lambda)
{
    double squares = 0;
    for (std::size_t i = 0; i < series.n; ++i) {
        const double row = QTimes(bands, gamma, i);
        squares += row * row;
    }
    return lambda * lambda * squares;
}

// n - df, the trace of I - S, from the central band of (R + lambda Q'Q)^-1
// (Hutchinson and de Hoog: the band follows from the factors, from the last
// row up, without the rest of the inverse). Since lambda B Q'Q = I - B R,
// n - df = lambda tr(B Q'Q) = (n - 2) - tr(B R); the first is taken where
// the smoothing is light (df near n, the second would cancel), the second
// where it is heavy.
double ResidualDegrees(const Bands& bands, const Factors& f, double lambda)
{
    const std::size_t m = bands.r0.size();
    double b0Next = 0, b0NextNext = 0, b1Next = 0;  // B(k+1,k+1), B(k+2,k+2), B(k+1,k+2)
    double traceR = 0, traceP = 0;
    for (std::size_t k = m; k-- > 0;) {
        const double b2 = -f.l1[k] * b1Next - f.l2[k] * b0NextNext;
        const double b1 = -f.l1[k] * b0Next - f.l2[k] * b1Next;
        const double b0 = f.inverseD[k] - f.l1[k] * b1 - f.l2[k] * b2;
        traceR += b0 * bands.r0[k] + 2 * b1 * bands.r1[k];
        traceP += b0 * bands.p0[k] + 2 * b1 * bands.p1[k] + 2 * b2 * bands.p2[k];
        b0NextNext = b0Next;
        b0Next = b0;
        b1Next = b1;
    }
    const double inner = static_cast<double>(m);
    return traceR > inner / 2 ? lambda * traceP : inner - traceR;
}

SmoothingSplineScore ScoreOf(const ScaledSeries& series, const Bands& bands, double lambda, Factors& f)
{
    Factorise(bands, lambda, f);
    const double squares = ResidualSquares(series, bands, f.gamma, lambda);
    const double residualDegrees = ResidualDegrees(bands, f, lambda);
    const double n = static_cast<double>(series.n);
    return {n * squares / (residualDegrees * residualDegrees), squares, n - residualDegrees};
}

SmoothingSplineFit FitOf(const ScaledSeries& series, const Bands& bands, double lambda, Factors& f)
{
    Factorise(bands, lambda, f);
    SmoothingSplineFit fit{TArray(series.n), TArray(series.n, 0.0), lambda * std::pow(series.meanStep, 3)};
    const double perSquaredStep = 1 / (series.meanStep * series.meanStep);
    for (std::size_t i = 0; i < series.n; ++i)
        fit.values[i] = series.y[i] - lambda * QTimes(bands, f.gamma, i);
    for (std::size_t k = 0; k + 2 < series.n; ++k)
        fit.curvatures[k + 1] = f.gamma[k] * perSquaredStep;
    return fit;
}

// The least of a function of the strength within [low, high], to within
// `tolerance`, by Brent's method: parabolas through the three best points
// while they close in, golden sections where they do not.
template <class Score>
double BrentMinimum(double low, double high, double tolerance, Score score)
{
    const double golden = (3 - std::sqrt(5.0)) / 2;
    double x = low + golden * (high - low), w = x, v = x;
    double fx = score(x), fw = fx, fv = fx;
    double step = 0, lastStep = 0;
    for (int iteration = 0; iteration < 100; ++iteration) {
        const double middle = (low + high) / 2;
        if (std::fabs(x - middle) <= 2 * tolerance - (high - low) / 2)
            break;
        bool parabolic = false;
        if (std::fabs(lastStep) > tolerance) {
            const double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0)
                p = -p;
            q = std::fabs(q);
            if (std::fabs(p) < std::fabs(q * lastStep / 2) && p > q * (low - x) && p < q * (high - x)) {
                lastStep = step;
                step = p / q;
                parabolic = true;
                if (x + step - low < 2 * tolerance || high - (x + step) < 2 * tolerance)
                    step = middle > x ? tolerance : -tolerance;
            }
        }
        if (!parabolic) {
            lastStep = (x < middle ? high : low) - x;
            step = golden * lastStep;
        }
        const double u = std::fabs(step) >= tolerance ? x + step : x + (step > 0 ? tolerance : -tolerance);
        const double fu = score(u);
        if (fu <= fx) {
            (u < x ? high : low) = x;
            v = w, fv = fw;
            w = x, fw = fx;
            x = u, fx = fu;
        } else {
            (u < x ? low : high) = u;
            if (fu <= fw || w == x) {
                v = w, fv = fw;
                w = u, fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u, fv = fu;
            }
        }
    }
    return x;
}

}  // namespace

double SmoothingLambda(const TArray& t, std::size_t n, double strength)
{
    return std::pow(10.0, strength) * std::pow(MeanStep(t, n), 3);
}

double SmoothingStrength(const TArray& t, std::size_t n, double lambda)
{
    return std::log10(lambda / std::pow(MeanStep(t, n), 3));
}

SmoothingSplineFit SmoothingSplineAt(const TArray& t, const TArray& y, std::size_t n, double lambda)
{
    const ScaledSeries series = Scaled(t, y, n);
    clearFloatingPointFailures();
    Factors factors(n - 2);
    SmoothingSplineFit fit = FitOf(series, BandsOf(series), lambda / std::pow(series.meanStep, 3), factors);
    checkFloatingPointFailures();
    return fit;
}

SmoothingSplineScore SmoothingSplineScoreAt(const TArray& t, const TArray& y, std::size_t n, double lambda)
{
    const ScaledSeries series = Scaled(t, y, n);
    clearFloatingPointFailures();
    Factors factors(n - 2);
    const SmoothingSplineScore score = ScoreOf(series, BandsOf(series), lambda / std::pow(series.meanStep, 3), factors);
    checkFloatingPointFailures();
    return score;
}

SmoothingSplineFit AutomaticSmoothingSpline(const TArray& t, const TArray& y, std::size_t n)
{
    const ScaledSeries series = Scaled(t, y, n);
    clearFloatingPointFailures();
    const Bands bands = BandsOf(series);
    Factors factors(n - 2);
    auto gcv = [&](double strength) { return ScoreOf(series, bands, std::pow(10.0, strength), factors).gcv; };

    // The score may have more than one dip: the whole range is searched a
    // step at a time, and the best step's neighbourhood refined.
    constexpr double kCoarseStep = 2;
    double best = kLowestSmoothingStrength;
    double bestScore = gcv(best);
    for (double s = kLowestSmoothingStrength + kCoarseStep; s <= kHighestSmoothingStrength; s += kCoarseStep) {
        const double score = gcv(s);
        if (score < bestScore) {
            best = s;
            bestScore = score;
        }
    }
    const double low = std::max(kLowestSmoothingStrength, best - kCoarseStep);
    const double high = std::min(kHighestSmoothingStrength, best + kCoarseStep);
    const double strength = BrentMinimum(low, high, 1e-3, gcv);

    SmoothingSplineFit fit = FitOf(series, bands, std::pow(10.0, strength), factors);
    checkFloatingPointFailures();
    return fit;
}

SplineCoefficients SmoothingSplinePieces(const SmoothingSplineFit& fit, const TArray& t, std::size_t n)
{
    SplineCoefficients pieces{TArray(n, 0.0), TArray(n, 0.0), TArray(n, 0.0), TArray(n, 0.0)};
    const TArray& g = fit.values;
    const TArray& gamma = fit.curvatures;
    for (std::size_t i = 0; i < n; ++i)
        pieces.coefC[i] = gamma[i] / 2;
    for (std::size_t i = 1; i < n; ++i) {
        const double h = t[i] - t[i - 1];
        pieces.coefA[i] = g[i];
        pieces.coefD[i] = (gamma[i] - gamma[i - 1]) / (6 * h);
        pieces.coefB[i] = (g[i] - g[i - 1]) / h + h * (2 * gamma[i] + gamma[i - 1]) / 6;
    }
    return pieces;
}
