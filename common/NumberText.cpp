#include "NumberText.h"
#include <QString>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// A text split into its parts by the number syntax. The significant digits
// are gathered into `mantissa` as they are checked, so that most texts of
// measured values convert without a second look at the characters.
template <typename Char>
struct NumberParts {
    const Char* bodyBegin = nullptr;  // the text without its surrounding spaces
    const Char* bodyEnd = nullptr;
    bool negative = false;
    std::uint64_t mantissa = 0;
    long long significant = 0;  // digits from the first one not 0 on
    bool mantissaHeld = true;   // false beyond 19 significant digits
    long long exponent = 0;     // value = mantissa * 10^exponent
};

template <typename Char>
constexpr bool isDigit(Char c) noexcept
{
    return c >= '0' && c <= '9';
}

// Gathers a run of digits into the mantissa (when the value is wanted);
// returns the run's end.
template <bool Value, typename Char>
const Char* gatherDigits(const Char* i, const Char* end, std::uint64_t& mantissa) noexcept
{
    if constexpr (!Value) {
        while (i < end && isDigit(*i))
            ++i;
        return i;
    }
    for (; i < end && isDigit(*i); ++i)
        mantissa = mantissa * 10 + static_cast<unsigned>(*i - '0');  // wraps past 19 digits: then not held
    return i;
}

// Whether the text follows the syntax (spaces, a sign, digits with at most
// one separator and at least one digit, an exponent of "E" or "e", a sign
// and digits, spaces); fills the parts when it does. The texts are UTF-16
// or, with an ASCII separator, UTF-8: the syntax is all ASCII.
template <bool Value = true, typename Char>
bool split(const Char* begin, const Char* end, Char separator, NumberParts<Char>& parts) noexcept
{
    while (begin < end && *begin == ' ')
        ++begin;
    while (end > begin && end[-1] == ' ')
        --end;
    parts.bodyBegin = begin;
    parts.bodyEnd = end;

    const Char* i = begin;
    if (i < end && (*i == '+' || *i == '-'))
        parts.negative = *i++ == '-';

    const Char* const integerStart = i;
    while (i < end && *i == '0')
        ++i;
    const Char* const significantStart = i;
    i = gatherDigits<Value>(i, end, parts.mantissa);
    long long significant = i - significantStart;
    bool digits = i > integerStart;
    if (i < end && *i == separator) {
        const Char* fractionStart = ++i;
        if (significant == 0) {  // zeros after the separator lead too
            while (i < end && *i == '0')
                ++i;
        }
        const Char* fractionDigits = i;
        i = gatherDigits<Value>(i, end, parts.mantissa);
        significant += i - fractionDigits;
        parts.exponent -= i - fractionStart;
        digits = digits || i > fractionStart;
    }
    if (!digits)
        return false;
    parts.significant = significant;
    parts.mantissaHeld = significant <= 19;

    if (i < end && (*i == 'E' || *i == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (*i == '+' || *i == '-'))
            negativeExponent = *i++ == '-';
        const Char* const exponentStart = i;
        long long exponent = 0;
        for (; i < end && isDigit(*i); ++i)
            if (exponent < 1'000'000'000)  // far beyond any double: saturate
                exponent = exponent * 10 + (*i - '0');
        if (i == exponentStart)
            return false;
        parts.exponent += negativeExponent ? -exponent : exponent;
    }
    return i == end;
}

// Exact when the mantissa and the power of ten are both exact doubles: one
// correctly rounded multiplication or division then gives the nearest double.
// (A plain result rather than an optional keeps this path out of memory.)
template <typename Char>
bool exactValue(const NumberParts<Char>& parts, double& value) noexcept
{
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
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
template <typename Char>
std::optional<double> roundedValue(const NumberParts<Char>& parts, Char separator)
{
    const Char* begin = parts.bodyBegin;
    if (*begin == '+')
        ++begin;
    std::string chars(static_cast<std::size_t>(parts.bodyEnd - begin), '\0');
    for (std::size_t i = 0; i < chars.size(); ++i)
        chars[i] = begin[i] == separator ? '.' : static_cast<char>(begin[i]);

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

// The test alone: a text of the syntax is a number unless its value lies
// beyond the largest double, which only a text of a first significant
// digit at 10^308 or above can reach. Only those are converted.
template <typename Char>
bool isNumber(const Char* begin, const Char* end, Char separator)
{
    NumberParts<Char> parts;
    if (!split<false>(begin, end, separator, parts))
        return false;
    if (parts.significant == 0 || parts.exponent + parts.significant - 1 < 308)
        return true;
    return roundedValue(parts, separator).has_value();
}

template <typename Char>
std::optional<double> numberFrom(const Char* begin, const Char* end, Char separator)
{
    NumberParts<Char> parts;
    if (!split(begin, end, separator, parts))
        return std::nullopt;
    double value;
    if (exactValue(parts, value))
        return value;
    return roundedValue(parts, separator);
}

}

bool IsNumberText(QStringView text, QChar decimalSeparator)
{
    return isNumber(text.utf16(), text.utf16() + text.size(), decimalSeparator.unicode());
}

std::optional<double> NumberFromText(QStringView text, QChar decimalSeparator)
{
    return numberFrom(text.utf16(), text.utf16() + text.size(), decimalSeparator.unicode());
}

bool IsNumberText(QUtf8StringView text, QChar decimalSeparator)
{
    if (decimalSeparator.unicode() >= 0x80)
        return IsNumberText(QString::fromUtf8(text.data(), text.size()), decimalSeparator);
    return isNumber(text.data(), text.data() + text.size(), static_cast<char>(decimalSeparator.unicode()));
}

std::optional<double> NumberFromText(QUtf8StringView text, QChar decimalSeparator)
{
    if (decimalSeparator.unicode() >= 0x80)
        return NumberFromText(QString::fromUtf8(text.data(), text.size()), decimalSeparator);
    return numberFrom(text.data(), text.data() + text.size(), static_cast<char>(decimalSeparator.unicode()));
}

namespace {

#ifdef __SSE2__
// A text of 8 to 16 bytes as two words of eight, which overlap for a
// shorter text: nothing beyond the text is read.
__m128i wordsOf(const char* text, std::size_t size) noexcept
{
    return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(text)),
                              _mm_loadl_epi64(reinterpret_cast<const __m128i*>(text + size - 8)));
}

// Which bytes of the text are no digits, a bit each (bit k for byte k).
std::uint32_t nonDigits(__m128i words, std::size_t size) noexcept
{
    // Bytes from 0x80 on compare as negative: below "0", no digits.
    const __m128i outside =
        _mm_or_si128(_mm_cmplt_epi8(words, _mm_set1_epi8('0')), _mm_cmpgt_epi8(words, _mm_set1_epi8('9')));
    const auto bits = static_cast<std::uint32_t>(_mm_movemask_epi8(outside));
    return (bits & 0xFF) | ((bits >> 8) << (size - 8));
}

// plainNumber of a text of 8 to 16 bytes, told from its words at once
// (inline: a call per cell would cost as much as the test).
template <typename IsMark>
[[gnu::always_inline]] inline std::optional<std::size_t> plainWords(__m128i words, const char* text, std::size_t size,
                                                                    IsMark isMark) noexcept
{
    std::uint32_t others = nonDigits(words, size);
    if ((others & 1) != 0 && (text[0] == '-' || text[0] == '+'))
        others &= ~1U;
    if (others == 0)
        return size;
    const auto at = static_cast<std::size_t>(__builtin_ctz(others));
    // Two bytes of no digit, or one that is no mark: not plain. A text
    // of eight bytes or more, two of them not digits, holds digits.
    if ((others & (others - 1)) != 0 || !isMark(text[at]))
        return std::nullopt;
    return at;
}
#endif

// Measured values are mostly a sign, digits and at most one mark, and such
// a text is a number under that mark: where its mark is (`size` for none).
// Nullopt for any other text (spaces, an exponent, a text, or hundreds of
// digits, which may pass the largest double), which the whole test then
// tells.
template <typename IsMark>
std::optional<std::size_t> plainNumber(const char* text, std::size_t size, IsMark isMark) noexcept
{
    if (size == 0 || size >= 300)
        return std::nullopt;
#ifdef __SSE2__
    if (size >= 8 && size <= 16)
        return plainWords(wordsOf(text, size), text, size, isMark);
#endif
    std::size_t mark = size;
    bool digits = false;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (isDigit(c))
            digits = true;
        else if (isMark(c) && mark == size)
            mark = i;
        else if (!(i == 0 && (c == '-' || c == '+')))
            return std::nullopt;
    }
    if (!digits)
        return std::nullopt;
    return mark;
}

// ConvertNumberMark for a text that is no plain number.
bool convertByTheWholeTest(QUtf8StringView text, char mark, char userMark, char* out)
{
    const auto size = static_cast<std::size_t>(text.size());
    if (!isNumber(text.data(), text.data() + size, mark))
        return false;
    for (std::size_t i = 0; i < size; ++i)
        out[i] = text[i] == mark ? userMark : text[i];
    return true;
}

}

bool ConvertNumberMark(QUtf8StringView text, char mark, char userMark, char* out)
{
    const auto size = static_cast<std::size_t>(text.size());
    const auto isMark = [mark](char c) { return c == mark; };
#ifdef __SSE2__
    // Most measured values: told, converted and written as two words, with
    // no call made.
    if (size >= 8 && size <= 16) {
        const __m128i words = wordsOf(text.data(), size);
        if (!plainWords(words, text.data(), size, isMark))
            return convertByTheWholeTest(text, mark, userMark, out);
        const __m128i marks = _mm_cmpeq_epi8(words, _mm_set1_epi8(mark));
        const __m128i converted =
            _mm_or_si128(_mm_andnot_si128(marks, words), _mm_and_si128(marks, _mm_set1_epi8(userMark)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), converted);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + size - 8), _mm_unpackhi_epi64(converted, converted));
        return true;
    }
#endif
    if (const std::optional<std::size_t> at = plainNumber(text.data(), size, isMark)) {
        std::memcpy(out, text.data(), size);
        if (*at < size)
            out[*at] = userMark;
        return true;
    }
    return convertByTheWholeTest(text, mark, userMark, out);
}

bool IsNumberTextUnderEitherMark(QUtf8StringView text, QChar decimalSeparator)
{
    // A sign, digits and one mark of the three pass every test that allows
    // that mark.
    const char user = decimalSeparator.unicode() < 0x80 ? static_cast<char>(decimalSeparator.unicode()) : '.';
    if (plainNumber(text.data(), static_cast<std::size_t>(text.size()),
                    [user](char c) { return c == '.' || c == ',' || c == user; }))
        return true;
    return IsNumberText(text, decimalSeparator) || IsNumberText(text, QLatin1Char('.'))
           || IsNumberText(text, QLatin1Char(','));
}

std::optional<double> NumberFromTextUnderEitherMark(QStringView text, QChar decimalSeparator)
{
    // A text holds at most one separator, so at most one mark reads it.
    for (const QChar mark : {decimalSeparator, QChar(u'.'), QChar(u',')})
        if (const std::optional<double> number = NumberFromText(text, mark))
            return number;
    return std::nullopt;
}
