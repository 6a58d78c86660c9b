#include "CsvNumber.h"
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
constexpr int kDigits = 17;

// Whether the exact value of the double may have 18 significant digits:
// the only values that may lie halfway between two numbers of 17 digits.
// A double with E binary digits after the point has E decimal places, the
// last a 5; a whole number of 18 digits or more may end in zeros.
bool mayLieHalfway(double value)
{
    std::uint64_t bits = std::bit_cast<std::uint64_t>(value) & ~(std::uint64_t{1} << 63);
    const int exponent = static_cast<int>(bits >> 52);
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (exponent ? std::uint64_t{1} << 52 : 0);
    const int shift = std::max(exponent, 1) - 1075;  // value = mantissa * 2^shift
    const int places = std::max(0, -(shift + std::countr_zero(mantissa)));
    const double magnitude = std::fabs(value);
    if (places == 0)
        return magnitude >= 1e17 && magnitude < 1e40;
    // 18 digits with that many places: 17 - places digits before the point
    // at the most, which no double of more than 26 places has. The decade
    // of the magnitude is then looked up, a little widely (the powers of
    // ten below 1 are not exact), since halfwayRoundedUp() looks again.
    constexpr int kMostPlaces = 26;
    if (places > kMostPlaces)
        return false;
    static constexpr double kTens[] = {1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1,
                                       1e1,   1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12,  1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20};
    const int lowest = kDigits - places;  // the decade of the least magnitude, 10^lowest
    return magnitude >= kTens[lowest + 10] * 0.999 && magnitude < kTens[lowest + 12] * 1.001;
}

// The 17 digits of a number of that decimal exponent (the power of ten of
// its first digit), laid out as "%.17g" does: trailing zeros dropped, the
// exponent form below 1e-4 and from 1e17 on.
char* laidOut(char* out, bool negative, const char* digits, int exponent10)
{
    int shown = kDigits;
    while (shown > 1 && digits[shown - 1] == '0')
        --shown;
    if (negative)
        *out++ = '-';
    if (exponent10 < -4 || exponent10 >= kDigits) {
        *out++ = digits[0];
        if (shown > 1) {
            *out++ = '.';
            out = std::copy(digits + 1, digits + shown, out);
        }
        *out++ = 'e';
        *out++ = exponent10 < 0 ? '-' : '+';
        const int magnitude = std::abs(exponent10);
        if (magnitude < 10)
            *out++ = '0';
        return std::to_chars(out, out + 4, magnitude).ptr;
    }
    // Every digit is copied, the dropped zeros too (there is room for them
    // after the number): a copy of a known size costs less than a loop.
    const int point = exponent10 + 1;  // digits before the decimal point
    if (point <= 0) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -point, '0');
        std::memcpy(out, digits, kDigits);
        return out + shown;
    }
    std::memcpy(out, digits, kDigits);
    if (shown <= point)
        return out + point;
    std::memmove(out + point + 1, out + point, static_cast<std::size_t>(kDigits - point));
    out[point] = '.';
    return out + shown + 1;
}

// Eight decimal digits of a number below 10^8, leading zeros included, two
// at a time: the digits of one number are found apart, not one after the
// other.
void writeEightDigits(char* out, std::uint32_t value)
{
    static constexpr auto kPairs = [] {
        std::array<char, 200> pairs{};
        for (int k = 0; k < 100; ++k) {
            pairs[static_cast<std::size_t>(2 * k)] = static_cast<char>('0' + k / 10);
            pairs[static_cast<std::size_t>(2 * k + 1)] = static_cast<char>('0' + k % 10);
        }
        return pairs;
    }();
    const auto writeFour = [](char* at, std::uint32_t four) {
        std::memcpy(at, &kPairs[2 * (four / 100)], 2);
        std::memcpy(at + 2, &kPairs[2 * (four % 100)], 2);
    };
    writeFour(out, value / 10000);
    writeFour(out + 4, value % 10000);
}

// The numbers of drawn points, between 1e-16 and 1e17: their 17 digits in
// whole-number arithmetic, exactly. A double m * 2^e times 10^s, s = 16 -
// the exponent, is m * 5^s shifted by e + s places, which 128 bits hold
// for s up to 32; the bits shifted out round it, a half away from zero.
// Returns nullptr for any other number.
char* exactlyRounded(char* out, double value)
{
    using Wide = unsigned __int128;
    static constexpr auto kFives = [] {
        std::array<Wide, 33> fives{};
        fives[0] = 1;
        for (std::size_t k = 1; k < fives.size(); ++k)
            fives[k] = fives[k - 1] * 5;
        return fives;
    }();
    constexpr std::uint64_t kLeast = 10'000'000'000'000'000;  // 10^16, the least of 17 digits
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0 || biased == 0x7FF)
        return nullptr;
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e = biased - 1075;
    // The exponent is that of 2^(e + 52) or one more (the loop tries the
    // next when the digits come out one too many).
    // floor((e + 52) log10 2), exact over every exponent a double has.
    int exponent10 = ((e + 52) * 78913) >> 18;
    std::uint64_t digits = 0;
    for (;;) {
        const int s = kDigits - 1 - exponent10;
        if (s < 0 || s > 32)
            return nullptr;
        // 5^27 is the last power of five in 64 bits: one multiplication.
        const Wide five = kFives[static_cast<std::size_t>(s)];
        const Wide scaled = s <= 27 ? Wide{mantissa} * static_cast<std::uint64_t>(five) : Wide{mantissa} * five;
        const int shift = -e - s;
        const Wide truncated = shift <= 0 ? scaled << -shift : scaled >> shift;
        if (truncated >= 10 * kLeast || truncated < kLeast) {
            exponent10 += truncated < kLeast ? -1 : 1;
            continue;
        }
        digits = static_cast<std::uint64_t>(truncated);
        // The first bit shifted out is that of a half.
        if (shift > 0 && ((scaled >> (shift - 1)) & 1) != 0)
            ++digits;
        break;
    }
    if (digits == 10 * kLeast) {  // rounded up to the next power of ten
        digits = kLeast;
        ++exponent10;
    }
    char text[kDigits];
    constexpr std::uint64_t kEight = 100'000'000;
    text[0] = static_cast<char>('0' + digits / (kEight * kEight));
    writeEightDigits(text + 1, static_cast<std::uint32_t>(digits / kEight % kEight));
    writeEightDigits(text + 9, static_cast<std::uint32_t>(digits % kEight));
    return laidOut(out, value < 0, text, exponent10);
}

// The value rounded half away from zero, where C rounds half to even: the
// value lies halfway, so its 17 digits are its first ones, the last one up.
// Returns nullptr when the value does not lie halfway after all.
char* halfwayRoundedUp(char* out, double value)
{
    // At most 24 binary places (and below 1e40): 24 decimal places show the
    // exact value.
    char exact[80];
    const char* end = std::to_chars(exact, exact + sizeof exact, std::fabs(value), std::chars_format::fixed, 24).ptr;
    char digits[kDigits + 2];
    int count = 0;
    int point = 0;  // significant digits before the decimal point
    bool pointSeen = false;
    for (const char* c = exact; c < end; ++c) {
        if (*c == '.') {
            pointSeen = true;
        } else if (count == 0 && *c == '0') {
            point -= pointSeen ? 1 : 0;
        } else {
            if (count < kDigits + 1)
                digits[count] = *c;
            else if (*c != '0')
                return nullptr;
            ++count;
            point += pointSeen ? 0 : 1;
        }
    }
    if (count < kDigits + 1 || digits[kDigits] != '5')
        return nullptr;
    int last = kDigits - 1;
    while (last >= 0 && digits[last] == '9')
        digits[last--] = '0';
    if (last < 0) {
        digits[0] = '1';
        ++point;
    } else {
        ++digits[last];
    }
    return laidOut(out, value < 0, digits, point - 1);
}
}

char* AppendCsvNumber(char* out, double value)
{
    // A NaN of either sign is one "nan", and a zero of either sign "0", as
    // Qt writes them.
    if (std::isnan(value)) {
        std::memcpy(out, "nan", 3);
        return out + 3;
    }
    if (value == 0) {
        *out = '0';
        return out + 1;
    }
    if (char* end = exactlyRounded(out, value))
        return end;
    if (std::isfinite(value) && mayLieHalfway(value)) {
        if (char* end = halfwayRoundedUp(out, value))
            return end;
    }
    return std::to_chars(out, out + kCsvNumberMaxBytes, value, std::chars_format::general, kDigits).ptr;
}
