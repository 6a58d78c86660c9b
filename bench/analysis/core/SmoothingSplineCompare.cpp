// The measuring half of bench/analysis/core/compare-smoothing-spline, on a
// sine of three periods over n values with noise of a tenth of its
// amplitude. The automatic curve is compared over the times k / 1000 (a
// logger's milliseconds, in seconds), where scipy's search for its lambda,
// which stops at lambda = n, reaches the least score, and where its band
// stays positive definite:
//   auto FOLDER N:        times the automatic smoothing spline (best of
//                         several runs), prints "ours auto SECONDS" and
//                         "ours lambda LAMBDA", and writes the series and
//                         the curve at its knots (raw little-endian doubles)
//                         for the peer script;
//   at FOLDER N LAMBDA:   writes the curve at the knots at that lambda;
//   derivative N:         over the times 0, 1, .. n-1, the RMS error of the derivative of the automatic
//                         smoothing spline, of least squares of degree 10
//                         and of the natural spline against the sine's own
//                         derivative, each as a fraction of that
//                         derivative's RMS, at the knots.
//   smoothing_spline_compare auto|at|derivative ...
#include "CompareOutput.h"
#include "Failure.h"
#include "LeastSquares.h"
#include "SmoothingSpline.h"
#include "Spline.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr double kAmplitude = 3;
constexpr double kPeriods = 3;

double Angle(std::size_t k, std::size_t n)
{
    return 2 * M_PI * kPeriods * static_cast<double>(k) / static_cast<double>(n);
}

// Gaussian noise of a tenth of the amplitude, by Box and Muller.
TArray NoisySine(std::size_t n)
{
    TArray y(n);
    std::uint64_t state = 20270103;
    auto uniform = [&] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return (static_cast<double>(state >> 11) + 0.5) / 9007199254740992.0;
    };
    for (std::size_t k = 0; k < n; ++k) {
        const double noise = std::sqrt(-2 * std::log(uniform())) * std::cos(2 * M_PI * uniform());
        y[k] = kAmplitude * std::sin(Angle(k, n)) + 0.1 * kAmplitude * noise;
    }
    return y;
}

TArray Times(std::size_t n, double step)
{
    TArray t(n);
    for (std::size_t k = 0; k < n; ++k)
        t[k] = static_cast<double>(k) * step;
    return t;
}

constexpr double kComparedStep = 1e-3;

TArray ComparedTimes(std::size_t n)
{
    return Times(n, kComparedStep);
}

void Automatic(const std::string& folder, std::size_t n)
{
    const TArray t = ComparedTimes(n);
    const TArray y = NoisySine(n);
    Write(folder + "/y.bin", y);
    SmoothingSplineFit fit;
    const double seconds = BestSeconds(5, [&] { fit = AutomaticSmoothingSpline(t, y, n); });
    std::printf("ours auto %.6g\nours lambda %.17g\n", seconds, fit.lambda);
    Write(folder + "/auto_value.bin", fit.values);
}

void AtLambda(const std::string& folder, std::size_t n, double lambda)
{
    Write(folder + "/at_value.bin", SmoothingSplineAt(ComparedTimes(n), NoisySine(n), n, lambda).values);
}

// The RMS of the differences from the sine's derivative per sample step at
// the knots, over that derivative's RMS.
double DerivativeError(const TArray& slopes, std::size_t n)
{
    double error = 0, truth = 0;
    const double perStep = 2 * M_PI * kPeriods / static_cast<double>(n);
    for (std::size_t k = 0; k < n; ++k) {
        const double exact = kAmplitude * perStep * std::cos(Angle(k, n));
        error += (slopes[k] - exact) * (slopes[k] - exact);
        truth += exact * exact;
    }
    return std::sqrt(error / truth);
}

// The slope at every knot: piece i's at its right knot, piece 1's at its
// left for knot 0.
TArray KnotSlopes(const SplineCoefficients& pieces, std::size_t n)
{
    TArray slopes(n);
    slopes[0] = F3p(pieces, 1, 0);
    for (std::size_t k = 1; k < n; ++k)
        slopes[k] = F3p(pieces, k, static_cast<double>(k));
    return slopes;
}

void Derivative(std::size_t n)
{
    const TArray t = Times(n, 1);
    const TArray y = NoisySine(n);
    const SmoothingSplineFit fit = AutomaticSmoothingSpline(t, y, n);
    std::printf("smoothing spline (strength %.3f): %.4g\n", SmoothingStrength(t, n, fit.lambda),
                DerivativeError(KnotSlopes(SmoothingSplinePieces(fit, t, n), n), n));
    TArray values, slopes;
    PolynomialAtSamples(LeastSquaresCoefficients(y, n, 10), n, values, slopes);
    std::printf("least squares of degree 10: %.4g\n", DerivativeError(slopes, n));
    std::printf("natural spline: %.4g\n", DerivativeError(KnotSlopes(SetSystem3D(y, n), n), n));
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): a measuring program; only running out of memory escapes it
int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool known =
        (mode == "auto" && argc == 4) || (mode == "at" && argc == 5) || (mode == "derivative" && argc == 3);
    if (!known) {
        std::fprintf(stderr, "usage: %s auto FOLDER N | at FOLDER N LAMBDA | derivative N\n", argv[0]);
        return 2;
    }
    try {
        if (mode == "derivative")
            Derivative(std::strtoul(argv[2], nullptr, 10));
        else if (mode == "auto")
            Automatic(argv[2], std::strtoul(argv[3], nullptr, 10));
        else
            AtLambda(argv[2], std::strtoul(argv[3], nullptr, 10), std::strtod(argv[4], nullptr));
    } catch (const Failure& failure) {
        std::fprintf(stderr, "failure: %s\n", qPrintable(failure.message()));
        return 1;
    }
    return 0;
}
