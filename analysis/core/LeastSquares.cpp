#include "LeastSquares.h"
#include "FloatingPointCheck.h"

namespace {

// The sample abscissa x = 0 .. n-1, or the times x = times[k], mapped onto
// -1 .. 1. The centre (n-1)/2 is exact and so is x minus it, so the
// mapping of the samples is symmetric to the bit.
class UnitAbscissa {
public:
    explicit UnitAbscissa(std::size_t n, const double* times = nullptr) : times_(times)
    {
        const double first = times && n > 0 ? times[0] : 0.0;
        const double last = times && n > 0 ? times[n - 1] : static_cast<double>(n > 0 ? n - 1 : 0);
        centre_ = n > 1 ? (times ? first + (last - first) / 2 : last / 2) : first;
        halfWidth_ = n > 1 && last > first ? (last - first) / 2 : 1.0;
    }
    double at(std::size_t k) const { return ((times_ ? times_[k] : static_cast<double>(k)) - centre_) / halfWidth_; }
    // dt/dx, turning a derivative in t into one per sample step, or per
    // unit of the times.
    double perSampleStep() const { return 1 / halfWidth_; }

private:
    const double* times_;
    double centre_;
    double halfWidth_;
};

// T_0(t) .. T_last(t) by their recurrence T_(p+1) = 2t T_p - T_(p-1).
// |T_p(t)| <= 1, so no term outgrows the data.
void ChebyshevBasis(double t, int last, double* basis)
{
    basis[0] = 1;
    if (last >= 1)
        basis[1] = t;
    for (int p = 2; p <= last; ++p)
        basis[p] = 2 * t * basis[p - 1] - basis[p - 2];
}

// Since T_i * T_j = (T_(i+j) + T_|i-j|) / 2, every element of the normal
// matrix is a combination of the sums of T_p over the samples for p up to
// 2m. One pass over the samples forms T_0 .. T_2m, no further than the last
// one used, and adds each into its sum and, up to T_m, y[k]*T_i into the
// right-hand side, all in increasing k.
void SumNormalEquations(const TArray& y, std::size_t n, int m, const double* times, TArray& basisSums, TArray& rhs)
{
    const UnitAbscissa abscissa(n, times);
    const int last = 2 * m;
    basisSums.assign(last + 1, 0.0);
    rhs.assign(m + 1, 0.0);
    TArray basis(last + 1);
    for (std::size_t k = 0; k < n; ++k) {
        ChebyshevBasis(abscissa.at(k), last, basis.data());
        for (int p = 0; p <= last; ++p)
            basisSums[p] += basis[p];
        for (int i = 0; i <= m; ++i)
            rhs[i] += y[k] * basis[i];
    }
}

// The right-hand side of the normal equations for the residuals of the fit c,
// y[k] minus c at sample k. Small changes on a large offset (a temperature
// in kelvin, a timestamp) lose their digits in the sums of y[k]*T_i, which
// carry the offset; the residuals carry no offset, and the fit solved for
// them restores what the first solution lost. Each residual is formed in
// extended precision before it is rounded: a fit rounded to the offset's
// ulp first would pass that rounding on to the correction, and on a few
// samples the derivative magnifies it.
TArray SumResidualRightHandSide(const TArray& y, std::size_t n, const double* times, const TArray& c)
{
    const UnitAbscissa abscissa(n, times);
    const int m = static_cast<int>(c.size()) - 1;
    TArray rhs(m + 1, 0.0);
    TArray basis(m + 1);
    for (std::size_t k = 0; k < n; ++k) {
        ChebyshevBasis(abscissa.at(k), m, basis.data());
        long double variation = 0;
        for (int l = 1; l <= m; ++l)
            variation += static_cast<long double>(c[l]) * basis[l];
        const double residual = static_cast<double>(static_cast<long double>(y[k]) - c[0] - variation);
        for (int i = 0; i <= m; ++i)
            rhs[i] += residual * basis[i];
    }
    return rhs;
}

// Forward elimination without pivot search or row exchange, then back
// substitution. The flags are checked after every update, so the first
// division by a zero pivot names the failure: division by zero for a
// non-zero dividend, invalid operation for 0/0.
TArray SolveWithoutPivoting(TMatr M, TArray v)
{
    const int m = static_cast<int>(v.size()) - 1;
    for (int j = 0; j < m; ++j) {
        for (int r = j + 1; r <= m; ++r) {
            for (int q = j + 1; q <= m; ++q) {
                M[q][r] = M[q][r] - (M[j][r] * M[q][j]) / M[j][j];
                checkFloatingPointFailures();
            }
            v[r] = v[r] - (v[j] * M[j][r]) / M[j][j];
            checkFloatingPointFailures();
        }
    }
    TArray c(m + 1, 0.0);
    for (int i = m; i >= 0; --i) {
        double sum = v[i];
        for (int k = i + 1; k <= m; ++k)
            sum = sum - M[i][k] * c[k];
        c[i] = sum / M[i][i];
        checkFloatingPointFailures();
    }
    return c;
}

// The polynomial of degree m solving the normal equations over n samples.
TArray SolveNormalEquations(const TArray& y, std::size_t n, int m, const double* times);

}  // namespace

TArray LeastSquaresCoefficients(const TArray& y, std::size_t n, int m)
{
    return LeastSquaresCoefficientsOverTimes(y, nullptr, n, m);
}

TArray LeastSquaresCoefficientsOverTimes(const TArray& y, const double* times, std::size_t n, int m)
{
    // Three or more samples but fewer than m + 1: every polynomial of degree
    // n - 1 or more through them is a least-squares fit, and the one of
    // degree n - 1 is the one they determine. One or two samples are fitted
    // as asked, and meet the zero pivot of their singular system.
    const int degree = n >= 3 && n <= static_cast<std::size_t>(m) ? static_cast<int>(n) - 1 : m;
    TArray c = SolveNormalEquations(y, n, degree, times);
    c.resize(m + 1, 0.0);
    return c;
}

namespace {

TArray SolveNormalEquations(const TArray& y, std::size_t n, int m, const double* times)
{
    clearFloatingPointFailures();
    TArray basisSums;
    TArray v;
    SumNormalEquations(y, n, m, times, basisSums, v);
    checkFloatingPointFailures();

    TMatr M(m + 1, TArray(m + 1));
    for (int i = 0; i <= m; ++i)
        for (int j = i; j <= m; ++j) {
            M[i][j] = (basisSums[i + j] + basisSums[j - i]) / 2;
            M[j][i] = M[i][j];
        }
    checkFloatingPointFailures();
    TArray c = SolveWithoutPivoting(M, v);

    // One step of refinement: the same normal matrix solved for the
    // residuals of the first solution.
    const TArray correction = SolveWithoutPivoting(M, SumResidualRightHandSide(y, n, times, c));
    for (int l = 0; l <= m; ++l)
        c[l] += correction[l];
    checkFloatingPointFailures();
    return c;
}

}  // namespace

void PolynomialAtSamples(const TArray& c, std::size_t n, TArray& values, TArray& derivs)
{
    PolynomialAtTimes(c, nullptr, n, values, derivs);
}

void PolynomialAtTimes(const TArray& c, const double* times, std::size_t n, TArray& values, TArray& derivs)
{
    const int m = static_cast<int>(c.size()) - 1;
    const UnitAbscissa abscissa(n, times);
    // T_l' = l * U_(l-1), U the Chebyshev polynomials of the second kind;
    // slope[l] = l * c[l] * dt/dx gives the derivative per sample step.
    TArray slope(c.size(), 0.0);
    for (int l = 1; l <= m; ++l)
        slope[l] = l * c[l] * abscissa.perSampleStep();

    clearFloatingPointFailures();
    values.resize(n);
    derivs.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        const double t = abscissa.at(k);
        // The constant is added last: on offset data c[0] is by far the
        // largest, and adding the small terms to it one by one would round
        // each sum to the offset's ulp.
        double variation = 0;
        double deriv = 0;
        double firstKind[2] = {1, t};   // T_(l-1), T_l
        double secondKind[2] = {0, 1};  // U_(l-2), U_(l-1)
        for (int l = 1; l <= m; ++l) {
            variation += c[l] * firstKind[1];
            deriv += slope[l] * secondKind[1];
            if (l == m)
                break;
            const double nextFirst = 2 * t * firstKind[1] - firstKind[0];
            const double nextSecond = 2 * t * secondKind[1] - secondKind[0];
            firstKind[0] = firstKind[1];
            firstKind[1] = nextFirst;
            secondKind[0] = secondKind[1];
            secondKind[1] = nextSecond;
        }
        values[k] = c[0] + variation;
        derivs[k] = deriv;
    }
    checkFloatingPointFailures();
}
