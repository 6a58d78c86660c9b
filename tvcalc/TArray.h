#pragma once
#include <vector>

// Every series of the analysis program: 0-based, 64-bit floats.
using TArray = std::vector<double>;
// A dense matrix as rows of series.
using TMatr = std::vector<TArray>;
