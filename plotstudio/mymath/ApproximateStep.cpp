#include "ApproximateStep.h"
#include "FifteenDigits.h"
#include <cmath>

namespace {

// pi/2 in three parts: the first two of 48 bits, so that their products with
// a quadrant count below 2^16 are exact, the third to the full 64.
constexpr long double kHalfPiHead = 0xc90fdaa22169p-47L;
constexpr long double kHalfPiMiddle = -0xf72cece675d2p-97L;
constexpr long double kHalfPiTail = 0xdc1cd129024e088ap-167L;
constexpr long double kTwoOverPi = 0xa2f9836e4e44152ap-64L;
constexpr long double kLargestReduced = 65536.0L;
// Nearer a multiple of pi/2 than this, the remainder's own rounding would
// weigh too much against its size.
constexpr long double kLeastRemainder = 0x1p-20L;

// a = quadrant * pi/2 + remainder, the remainder within about a quarter of
// pi, where the library's functions take it directly.
struct Reduced {
    long double remainder;
    int quadrant;
};

bool reduce(long double a, Reduced& out)
{
    if (!(std::fabs(a) < kLargestReduced))
        return false;
    const long double k = __builtin_rintl(a * kTwoOverPi);
    out.remainder = ((a - k * kHalfPiHead) - k * kHalfPiMiddle) - k * kHalfPiTail;
    out.quadrant = static_cast<int>(WholeAsInteger(k) & 3);
    return k == 0.0L || std::fabs(out.remainder) >= kLeastRemainder;
}

long double sine(const Reduced& a)
{
    switch (a.quadrant) {
    case 0:
        return std::sin(a.remainder);
    case 1:
        return std::cos(a.remainder);
    case 2:
        return -std::sin(a.remainder);
    default:
        return -std::cos(a.remainder);
    }
}

long double cosine(const Reduced& a)
{
    return sine({a.remainder, (a.quadrant + 1) & 3});
}

// Far enough within the exponential's range that neither it nor its
// reciprocal overflows.
constexpr long double kLargestHyperbolic = 11000.0L;

}

bool ApproximateFunction(StepOperation operation, long double a, long double& value)
{
    switch (operation) {
    case StepOperation::Sin:
    case StepOperation::Cos:
    case StepOperation::Tan:
    case StepOperation::Ctg: {
        Reduced reduced;
        if (!reduce(a, reduced))
            return false;
        if (operation == StepOperation::Sin) {
            value = sine(reduced);
            return true;
        }
        if (operation == StepOperation::Cos) {
            value = cosine(reduced);
            return true;
        }
        const long double s = sine(reduced);
        const long double c = cosine(reduced);
        const long double divisor = operation == StepOperation::Tan ? c : s;
        if (divisor == 0.0L)
            return false;
        value = (operation == StepOperation::Tan ? s : c) / divisor;
        return true;
    }
    case StepOperation::Cosh:
    case StepOperation::Sinh: {
        const long double magnitude = std::fabs(a);
        if (magnitude > kLargestHyperbolic || (operation == StepOperation::Sinh && magnitude < 1.0L))
            return false;
        const long double e = std::exp(a);
        value = operation == StepOperation::Cosh ? (e + 1.0L / e) / 2 : (e - 1.0L / e) / 2;
        return true;
    }
    default:
        return false;
    }
}
