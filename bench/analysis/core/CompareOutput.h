#pragma once
#include "SplinePoints.h"
#include "TArray.h"
#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

// What the measuring halves of the compare-* scripts share: the best of
// several timings, and a series written as raw little-endian doubles for
// the peers' scripts to read.

inline double BestSeconds(int runs, const std::function<void()>& work)
{
    double best = 1e300;
    for (int r = 0; r < runs; ++r) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

inline void Write(const std::string& path, const TArray& values)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(values.data()),
              static_cast<std::streamsize>(values.size() * sizeof(double)));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

// A spline's points, all of them, as spline_value.bin and spline_deriv.bin.
inline void WriteSplinePoints(const std::string& folder, const SplinePoints& points)
{
    TArray values(points.count());
    TArray derivs(points.count());
    points.sample(0, points.count(), values.data(), derivs.data());
    Write(folder + "/spline_value.bin", values);
    Write(folder + "/spline_deriv.bin", derivs);
}
