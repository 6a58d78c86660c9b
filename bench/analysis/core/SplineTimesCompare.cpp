// The measuring half of bench/analysis/core/compare-spline-times. On a noisy
// sine of N values it times the natural spline over the samples (today's)
// and over N irregular times (steps of 0.5 to 1.5 s), each repeated at the
// same size as the Graph view repeats it, prints
//   ours samples_s SECONDS
//   ours times_s SECONDS
// (best of several runs) and writes the times, the values and our spline
// over the times as raw little-endian doubles into the folder, for scipy's
// CubicSpline to be timed on and compared with.
//   spline_times_compare OUTPUT_FOLDER N
#include "AnalysisState.h"
#include "CompareOutput.h"
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: spline_times_compare OUTPUT_FOLDER N\n");
        return 2;
    }
    const std::string folder = argv[1];
    const auto n = static_cast<std::size_t>(std::atol(argv[2]));
    AnalysisState state;
    TArray times(n);
    std::uint64_t random = 20270103;
    const auto next = [&random] {
        random = random * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(random >> 11) / 9007199254740992.0;
    };
    for (std::size_t k = 0; k < n; ++k) {
        times[k] = k == 0 ? 0 : times[k - 1] + 0.5 + next();
        state.rawSeries.push_back(3 * std::sin(times[k] / 500) + 0.2 * (next() * 2 - 1));
    }
    state.seriesLength = static_cast<int>(n);
    state.spline();
    std::printf("ours samples_s %.6g\n", BestSeconds(9, [&] { state.spline(); }));
    state.spline(&times);
    std::printf("ours times_s %.6g\n", BestSeconds(9, [&] { state.spline(&times); }));
    Write(folder + "/times.bin", times);
    Write(folder + "/values.bin", state.rawSeries);
    WriteSplinePoints(folder, *state.splinePoints);
    return 0;
}
