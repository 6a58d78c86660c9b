#include "LeastSquares.h"
#include "FloatingPointCheck.h"

namespace {

// Every element M[i][j] of the normal matrix is the sum of k^(i+j) over the
// samples in increasing k, so elements on one anti-diagonal are the same
// sum. powerSums[p] is that sum for p = i + j; rhs[i] sums y[k]*k*...*k
// (i factors k) in increasing k. One pass over the samples feeds all sums,
// each still added in increasing k, and each power is the previous one
// times k, which is the same product as p multiplications from 1.
void SumNormalEquations(const TArray& y, std::size_t n, int m, TArray& powerSums, TArray& rhs)
{
    const int powers = 2 * m + 1;
    powerSums.assign(powers, 0.0);
    rhs.assign(m + 1, 0.0);
    for (std::size_t k = 0; k < n; ++k) {
        const double x = static_cast<double>(k);
        double power = 1;
        for (int p = 0; p < powers; ++p) {
            powerSums[p] += power;
            power *= x;
        }
        double term = y[k];
        for (int i = 0; i <= m; ++i) {
            rhs[i] += term;
            term *= x;
        }
    }
}

// Forward elimination without pivot search or row exchange, then back
// substitution. The flags are checked after every update, so the first
// division by a zero pivot names the failure: division by zero for a
// non-zero dividend, invalid operation for 0/0.
TArray SolveWithoutPivoting(TMatr& M, TArray& v)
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

} // namespace

TArray LeastSquaresCoefficients(const TArray& y, std::size_t n, int m)
{
    clearFloatingPointFailures();
    TArray powerSums;
    TArray v;
    SumNormalEquations(y, n, m, powerSums, v);
    checkFloatingPointFailures();

    TMatr M(m + 1, TArray(m + 1));
    for (int i = 0; i <= m; ++i)
        for (int j = i; j <= m; ++j) {
            M[i][j] = powerSums[i + j];
            M[j][i] = M[i][j];
        }
    return SolveWithoutPivoting(M, v);
}

void PolynomialAtSamples(const TArray& c, std::size_t n, TArray& values, TArray& derivs)
{
    const int m = static_cast<int>(c.size()) - 1;
    // l * c[l], the coefficients of the derivative, rounded once.
    TArray slope(c.size(), 0.0);
    for (int l = 1; l <= m; ++l)
        slope[l] = l * c[l];

    clearFloatingPointFailures();
    values.resize(n);
    derivs.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        const double x = static_cast<double>(k);
        double value = c[0];
        double deriv = 0;
        double power = 1;  // x^(l-1)
        for (int l = 1; l <= m; ++l) {
            deriv += power * slope[l];
            power *= x;
            value += c[l] * power;
        }
        values[k] = value;
        derivs[k] = deriv;
    }
    checkFloatingPointFailures();
}
