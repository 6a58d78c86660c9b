#include "NumberText.h"
#include <charconv>
#include <string>
#include <system_error>

namespace {

bool isDigit(QChar c) noexcept
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// The part of the text between its leading and trailing spaces, if the
// rest follows the number syntax; empty otherwise.
QStringView numberBody(QStringView text, QChar separator) noexcept
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;

    qsizetype i = begin;
    if (i < end && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    bool digits = false;
    bool separatorSeen = false;
    for (; i < end; ++i) {
        if (isDigit(text[i]))
            digits = true;
        else if (text[i] == separator && !separatorSeen)
            separatorSeen = true;
        else
            break;
    }
    if (!digits)
        return {};
    if (i < end && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        if (i < end && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        const qsizetype exponentStart = i;
        while (i < end && isDigit(text[i]))
            ++i;
        if (i == exponentStart)
            return {};
    }
    if (i != end)
        return {};
    return text.sliced(begin, end - begin);
}

// Whether a number that a double cannot hold is too large (rather than too
// small): the decimal position of its first significant digit decides.
bool beyondLargest(const char* begin, const char* end) noexcept
{
    long long position = 0;  // decimal exponent of the first significant digit
    bool significant = false;
    bool fraction = false;
    const char* i = begin;
    for (; i < end && *i != 'e' && *i != 'E'; ++i) {
        if (*i == '.') {
            fraction = true;
        } else if (*i >= '0' && *i <= '9') {
            if (!significant && *i != '0') {
                significant = true;
                position = fraction ? position - 1 : 0;
            } else if (significant && !fraction) {
                ++position;
            } else if (!significant && fraction) {
                --position;
            }
        }
    }
    long long exponent = 0;
    bool negative = false;
    if (i < end) {
        ++i;
        if (*i == '+' || *i == '-')
            negative = *i++ == '-';
        for (; i < end && exponent < 1'000'000'000; ++i)
            exponent = exponent * 10 + (*i - '0');
    }
    return position + (negative ? -exponent : exponent) > 0;
}

// Converts a body that passed the syntax check: the separator becomes ".",
// a leading "+" is dropped (from_chars takes none). A value too small for a
// double is 0; one too large is no number, since the system never shows an
// infinity.
std::optional<double> convert(QStringView body, QChar separator)
{
    if (body.front() == u'+')
        body = body.sliced(1);
    char small[64];
    std::string large;
    char* chars = small;
    if (body.size() > qsizetype(sizeof small)) {
        large.resize(static_cast<std::size_t>(body.size()));
        chars = large.data();
    }
    for (qsizetype i = 0; i < body.size(); ++i)
        chars[i] = body[i] == separator ? '.' : static_cast<char>(body[i].unicode());
    const char* end = chars + body.size();

    double value = 0;
    const auto result = std::from_chars(chars, end, value);
    if (result.ec == std::errc::result_out_of_range) {
        if (beyondLargest(chars, end))
            return std::nullopt;
        return chars[0] == '-' ? -0.0 : 0.0;
    }
    if (result.ec != std::errc() || result.ptr != end)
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
    const QStringView body = numberBody(text, decimalSeparator);
    if (body.isEmpty())
        return std::nullopt;
    return convert(body, decimalSeparator);
}
