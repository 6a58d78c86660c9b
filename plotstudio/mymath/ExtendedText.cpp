#include "ExtendedText.h"
#include "Failure.h"
#include "FifteenDigits.h"
#include "MessageText.h"
#include <QVarLengthArray>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace {

// The 15 digits of a rounded value, two at a time from a table and in two
// halves that do not wait on each other: the step runs for every result of
// every formula step.
void writeDigits(std::uint64_t value, char (&digits)[kSignificantDigits])
{
    static constexpr auto kPairs = [] {
        std::array<char, 200> pairs{};
        for (std::size_t n = 0; n < 100; ++n) {
            pairs[2 * n] = static_cast<char>('0' + n / 10);
            pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
        }
        return pairs;
    }();
    constexpr std::uint64_t kLow = 100'000'000;  // the last 8 digits
    auto high = static_cast<std::uint32_t>(value / kLow);
    auto low = static_cast<std::uint32_t>(value % kLow);
    for (int i = kSignificantDigits - 2; i >= 7; i -= 2) {
        const std::size_t pair = low % 100;
        low /= 100;
        digits[i] = kPairs[2 * pair];
        digits[i + 1] = kPairs[2 * pair + 1];
    }
    for (int i = 5; i >= 1; i -= 2) {
        const std::size_t pair = high % 100;
        high /= 100;
        digits[i] = kPairs[2 * pair];
        digits[i + 1] = kPairs[2 * pair + 1];
    }
    digits[0] = static_cast<char>('0' + high);
}

// The separator as the bytes of its UTF-8 form.
struct SeparatorBytes {
    char bytes[3];
    int size;
};

SeparatorBytes utf8Of(QChar separator)
{
    const char16_t c = separator.unicode();
    if (c < 0x80)
        return {{static_cast<char>(c)}, 1};
    if (c < 0x800)
        return {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))}, 2};
    return {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
             static_cast<char>(0x80 | (c & 0x3F))},
            3};
}

// Bytes written into room that the caller made large enough.
struct ByteSink {
    char* end;
    void append(char c) { *end++ = c; }
    void append(const char* bytes, qsizetype count)
    {
        std::memcpy(end, bytes, static_cast<std::size_t>(count));
        end += count;
    }
};

// The rounded digits written out, in UTF-8: in the general form, or always
// plainly.
template <typename Out>
void writeNumber(const long double& value, const SeparatorBytes& separator, bool alwaysPlain, Out& out)
{
    const auto appendText = [&out](const char* text) { out.append(text, static_cast<qsizetype>(std::strlen(text))); };
    if (value == 0.0L)
        return appendText("0");
    if (std::isnan(value))
        return appendText("NAN");
    if (std::isinf(value))
        return appendText(value > 0 ? "INF" : "-INF");

    const FifteenDigits r = RoundStoredToFifteenDigits(value);

    char digits[kSignificantDigits];
    int count = kSignificantDigits;
    writeDigits(r.digits, digits);
    while (count > 1 && digits[count - 1] == '0')
        --count;

    const auto appendSeparator = [&] { out.append(separator.bytes, separator.size); };
    if (value < 0)
        out.append('-');
    if (alwaysPlain || (r.exponent >= -4 && r.exponent < kSignificantDigits)) {
        if (r.exponent < 0) {
            out.append('0');
            appendSeparator();
            for (int z = -1; z > r.exponent; --z)
                out.append('0');
            out.append(digits, count);
        } else {
            for (int i = 0; i <= r.exponent; ++i)
                out.append(i < count ? digits[i] : '0');
            if (count > r.exponent + 1) {
                appendSeparator();
                out.append(digits + r.exponent + 1, count - r.exponent - 1);
            }
        }
    } else {
        out.append(digits[0]);
        if (count > 1) {
            appendSeparator();
            out.append(digits + 1, count - 1);
        }
        char exponent[16];
        out.append(exponent, std::snprintf(exponent, sizeof exponent, "E%d", r.exponent));
    }
}

QString format(long double value, QChar decimalSeparator, bool alwaysPlain)
{
    QVarLengthArray<char, 64> out;
    writeNumber(value, utf8Of(decimalSeparator), alwaysPlain, out);
    return QString::fromUtf8(out.constData(), out.size());
}

}

QString ExtendedToText(long double value, QChar decimalSeparator)
{
    return format(value, decimalSeparator, false);
}

char* WriteExtendedText(const long double& value, QChar decimalSeparator, char* out)
{
    ByteSink sink{out};
    writeNumber(value, utf8Of(decimalSeparator), false, sink);
    return sink.end;
}

QString ExtendedToPlainText(long double value, QChar decimalSeparator)
{
    return format(value, decimalSeparator, true);
}

namespace {

// A long text is quoted by its start only, so the box stays readable.
Failure notAFloat(QStringView text)
{
    return Failure(QStringLiteral("'%1' is not a valid floating point value").arg(MessageQuote(text.toString())));
}

// The C library's conversion, independent of the process locale.
long double convertExactly(const char* text)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtold_l(text, nullptr, cLocale);
}

}

long double ExtendedFromText(QStringView text, QChar decimalSeparator)
{
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size && text[i] == u' ')
        ++i;
    qsizetype end = size;
    while (end > i && text[end - 1] == u' ')
        --end;
    const qsizetype start = i;

    // The significant digits (up to 19 fit an unsigned 64-bit integer) and
    // the power of ten they are to be scaled by.
    bool negative = false;
    if (i < end && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    std::uint64_t mantissa = 0;
    int significant = 0;
    long long scale = 0;
    int digitsSeen = 0;
    bool pastSeparator = false;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            ++digitsSeen;
            const int d = c.unicode() - u'0';
            if (significant == 0 && d == 0) {
                if (pastSeparator)
                    --scale;
                continue;
            }
            if (significant < 19) {
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(d);
                ++significant;
                if (pastSeparator)
                    --scale;
            } else {
                significant = 20;  // more digits than the fast path takes
                if (!pastSeparator)
                    ++scale;
            }
        } else if (c == decimalSeparator && !pastSeparator) {
            pastSeparator = true;
        } else {
            break;
        }
    }
    if (digitsSeen == 0)
        throw notAFloat(text);
    if (i < end && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        long long exponent = 0;
        bool exponentNegative = false;
        if (i < end && (text[i] == u'+' || text[i] == u'-')) {
            exponentNegative = text[i] == u'-';
            ++i;
        }
        const qsizetype exponentStart = i;
        for (; i < end && text[i] >= u'0' && text[i] <= u'9'; ++i) {
            if (exponent < 100000)
                exponent = exponent * 10 + (text[i].unicode() - u'0');
        }
        if (i == exponentStart)
            throw notAFloat(text);
        scale += exponentNegative ? -exponent : exponent;
    }
    if (i != end)
        throw notAFloat(text);

    long double value;
    if (mantissa == 0) {
        value = 0.0L;
    } else if (significant <= 19 && scale >= -kExactPowersOfTen && scale <= kExactPowersOfTen) {
        // An exact integer scaled by an exact power: one rounding, as the
        // correctly rounded conversion would give.
        value = ScaledByPowerOfTen(static_cast<long double>(mantissa), static_cast<int>(scale));
    } else {
        // The text has passed the rules above, so it is ASCII but for the
        // separator.
        std::string canonical;
        canonical.reserve(static_cast<size_t>(end - start));
        for (qsizetype k = start; k < end; ++k)
            canonical += text[k] == decimalSeparator ? '.' : static_cast<char>(text[k].unicode());
        value = std::fabs(convertExactly(canonical.c_str()));
        if (std::isinf(value))
            throw notAFloat(text);
    }
    return negative ? -value : value;
}
