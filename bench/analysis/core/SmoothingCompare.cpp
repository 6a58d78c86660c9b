// The measuring half of bench/analysis/core/compare-smoothing. On a noisy sine of n
// values it times either
//   lsm:    least-squares smoothing at every degree 1 .. 10, or
//   spline: spline smoothing (its pieces and the extremes of its points),
//           repeated and the first of a run, and the floor that sampling
//           into arrays once had: writing two fresh arrays of 50 * (n - 1)
//           doubles that replace the previous pair;
// prints "ours NAME SECONDS" lines (best of several runs) and writes the
// series and our results as raw little-endian doubles into the given
// folder, for bench/analysis/core/peers.py to time the peers on and compare.
// An OFFSET is added to every value (small changes on a large offset, as a
// temperature in kelvin or a timestamp).
//   smoothing_compare lsm|spline OUTPUT_FOLDER N [OFFSET]
#include "AnalysisState.h"
#include "CompareOutput.h"
#include "Failure.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

TArray NoisySine(std::size_t n, double offset)
{
    TArray y(n);
    std::uint64_t state = 20261220;
    for (std::size_t k = 0; k < n; ++k) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const double noise = static_cast<double>(state >> 11) / 9007199254740992.0 * 2 - 1;
        y[k] = offset + 3 * std::sin(2 * M_PI * 3 * static_cast<double>(k) / static_cast<double>(n)) + 0.2 * noise;
    }
    return y;
}

void LeastSquares(AnalysisState& state, const std::string& folder)
{
    for (int m = 1; m <= 10; ++m) {
        const double seconds = BestSeconds(7, [&] { state.mnk(m); });
        std::printf("ours lsm_m%d %.6g\n", m, seconds);
        Write(folder + "/lsm" + std::to_string(m) + "_value.bin", state.lsmSeries);
        Write(folder + "/lsm" + std::to_string(m) + "_deriv.bin", state.lsmDeriv);
    }
}

volatile double sink;

void Spline(AnalysisState& state, const std::string& folder, std::size_t n)
{
    const double first = BestSeconds(5, [&] {
        AnalysisState fresh;
        fresh.rawSeries = state.rawSeries;
        fresh.seriesLength = state.seriesLength;
        fresh.spline();
    });
    std::printf("ours spline_first %.6g\n", first);
    const double spline = BestSeconds(9, [&] { state.spline(); });
    std::printf("ours spline %.6g\n", spline);
    WriteSplinePoints(folder, *state.splinePoints);

    // The floor replaces a kept pair of arrays by fresh ones, so that it
    // meets the allocator as fresh output arrays would.
    const std::size_t points = 50 * (n - 1);
    TArray keptValues;
    TArray keptDerivs;
    const double floor = BestSeconds(9, [&] {
        TArray values(points);
        TArray derivs(points);
        std::fill(values.begin(), values.end(), 1.0);
        std::fill(derivs.begin(), derivs.end(), -1.0);
        keptValues = std::move(values);
        keptDerivs = std::move(derivs);
    });
    sink = keptValues[points / 2] + keptDerivs[points / 3];
    std::printf("ours floor %.6g\n", floor);
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): a measuring program; only running out of memory escapes it
int main(int argc, char** argv)
{
    if (argc < 4 || (std::strcmp(argv[1], "lsm") != 0 && std::strcmp(argv[1], "spline") != 0)) {
        std::fprintf(stderr, "usage: %s lsm|spline OUTPUT_FOLDER N [OFFSET]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[2];
    const std::size_t n = std::strtoul(argv[3], nullptr, 10);
    const double offset = argc > 4 ? std::strtod(argv[4], nullptr) : 0.0;

    AnalysisState state;
    state.rawSeries = NoisySine(n, offset);
    state.seriesLength = static_cast<int>(n);
    Write(folder + "/y.bin", state.rawSeries);
    try {
        if (std::strcmp(argv[1], "lsm") == 0)
            LeastSquares(state, folder);
        else
            Spline(state, folder, n);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "failure: %s\n", qPrintable(failure.message()));
        return 1;
    }
    return 0;
}
