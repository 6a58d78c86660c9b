// A formula of x and the x to evaluate it at, as the Creation tab and the
// batch mode hand them over: a number or one clear failure, never a crash or
// a hang. The first line of the input is x (a C number text), the rest is the
// formula as typed.
#include "Failure.h"
#include "FormulaOfX.h"
#include <cmath>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = input.find('\n');
    if (lineEnd == std::string::npos)
        return 0;
    const long double x = std::strtold(input.substr(0, lineEnd).c_str(), nullptr);
    if (!std::isfinite(x))
        return 0;
    try {
        const FormulaOfX formula(
            QString::fromUtf8(input.data() + lineEnd + 1, static_cast<qsizetype>(size - lineEnd - 1)),
            QLatin1Char(','));
        formula.At(x);
    } catch (const Failure&) {
    }
    return 0;
}
