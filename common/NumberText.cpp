#include "NumberText.h"
#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

namespace {

// A text split into its parts by the number syntax. The significant digits
// are gathered into `mantissa` as they are checked, so that most texts of
// measured values convert without a second look at the characters.
struct NumberParts {
    QStringView body;        // the text without its surrounding spaces
    bool negative = false;
    std::uint64_t mantissa = 0;
    long long significant = 0;  // digits from the first one not 0 on
    bool mantissaHeld = true;   // false beyond 19 significant digits
    long long exponent = 0;    // value = mantissa * 10^exponent
};

constexpr bool isDigit(char16_t c) noexcept { return c >= u'0' && c <= u'9'; }

// Gathers a run of digits into the mantissa; returns the run's end.
const char16_t* gatherDigits(const char16_t* i, const char16_t* end, std::uint64_t& mantissa) noexcept
{
    for (; i < end && isDigit(*i); ++i)
        mantissa = mantissa * 10 + (*i - u'0');  // wraps past 19 digits: then not held
    return i;
}

// Whether the text follows the syntax (spaces, a sign, digits with at most
// one separator and at least one digit, an exponent of "E" or "e", a sign
// and digits, spaces); fills the parts when it does.
bool split(QStringView text, char16_t separator, NumberParts& parts) noexcept
{
    const char16_t* begin = text.utf16();
    const char16_t* end = begin + text.size();
    while (begin < end && *begin == u' ')
        ++begin;
    while (end > begin && end[-1] == u' ')
        --end;
    parts.body = QStringView(begin, end);

    const char16_t* i = begin;
    if (i < end && (*i == u'+' || *i == u'-'))
        parts.negative = *i++ == u'-';

    const char16_t* const integerStart = i;
    while (i < end && *i == u'0')
        ++i;
    const char16_t* const significantStart = i;
    i = gatherDigits(i, end, parts.mantissa);
    long long significant = i - significantStart;
    bool digits = i > integerStart;
    if (i < end && *i == separator) {
        const char16_t* fractionStart = ++i;
        if (significant == 0) {  // zeros after the separator lead too
            while (i < end && *i == u'0')
                ++i;
        }
        const char16_t* fractionDigits = i;
        i = gatherDigits(i, end, parts.mantissa);
        significant += i - fractionDigits;
        parts.exponent -= i - fractionStart;
        digits = digits || i > fractionStart;
    }
    if (!digits)
        return false;
    parts.significant = significant;
    parts.mantissaHeld = significant <= 19;

    if (i < end && (*i == u'E' || *i == u'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (*i == u'+' || *i == u'-'))
            negativeExponent = *i++ == u'-';
        const char16_t* const exponentStart = i;
        long long exponent = 0;
        for (; i < end && isDigit(*i); ++i)
            if (exponent < 1'000'000'000)  // far beyond any double: saturate
                exponent = exponent * 10 + (*i - u'0');
        if (i == exponentStart)
            return false;
        parts.exponent += negativeExponent ? -exponent : exponent;
    }
    return i == end;
}

// Exact when the mantissa and the power of ten are both exact doubles: one
// correctly rounded multiplication or division then gives the nearest double.
// (A plain result rather than an optional keeps this path out of memory.)
bool exactValue(const NumberParts& parts, double& value) noexcept
{
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (!parts.mantissaHeld)
        return false;
    if (parts.mantissa == 0) {
        value = parts.negative ? -0.0 : 0.0;
        return true;
    }
    if (parts.mantissa > (std::uint64_t(1) << 53) || parts.exponent < -22 || parts.exponent > 22)
        return false;
    const double mantissa = static_cast<double>(parts.mantissa);
    value = parts.exponent < 0 ? mantissa / kPowers[-parts.exponent] : mantissa * kPowers[parts.exponent];
    if (parts.negative)
        value = -value;
    return true;
}

// Every other number: the body in the C spelling, read by from_chars. A
// value too small for a double is 0; one too large is no number, since the
// system never shows an infinity.
std::optional<double> roundedValue(const NumberParts& parts, char16_t separator)
{
    QStringView body = parts.body;
    if (body.front() == u'+')
        body = body.sliced(1);
    std::string chars(static_cast<std::size_t>(body.size()), '\0');
    for (qsizetype i = 0; i < body.size(); ++i)
        chars[i] = body[i] == separator ? '.' : static_cast<char>(body[i].unicode());

    double value = 0;
    const auto result = std::from_chars(chars.data(), chars.data() + chars.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // The decimal position of the first significant digit tells which.
        if (parts.exponent + parts.significant - 1 > 0)
            return std::nullopt;
        return parts.negative ? -0.0 : 0.0;
    }
    if (result.ec != std::errc())
        return std::nullopt;
    return value;
}

}

bool IsNumberText(QStringView text, QChar decimalSeparator)
{
    return NumberFromText(text, decimalSeparator).has_value();
}

std::optional<double> NumberFromText(QStringView text, QChar decimalSeparator)
{
    NumberParts parts;
    if (!split(text, decimalSeparator.unicode(), parts))
        return std::nullopt;
    double value;
    if (exactValue(parts, value))
        return value;
    return roundedValue(parts, decimalSeparator.unicode());
}
