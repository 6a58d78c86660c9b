/*
 * Turns raw cell values into the texts a table shows, from two kinds of source: numbers already
 * parsed, and texts taken from a workbook's XML. Both end in the same helpers, IsoCellText for
 * dates and times and NumberToText for numbers, so that they come out in the same forms. Input
 * that cannot be read as its kind is not an error: a double falls back to its number text, and a
 * text comes back as it was.
 */
#include "CellTexts.h"
#include "IsoCellText.h"
#include "NumberFormat.h"
#include "SerialDate.h"
#include <QDate>
#include <charconv>
#include <cmath>

namespace {

// Reads count decimal digits starting at at. It only clears ok and never sets it, so a caller can
// chain several calls and test once; after a failure the returned value means nothing.
int digits(std::string_view text, std::size_t at, std::size_t count, bool& ok)
{
    int value = 0;
    if (at + count > text.size()) {
        ok = false;
        return 0;
    }
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            ok = false;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// "HH:MM:SS" with an optional fraction, to the millisecond of the day; the
// carry into the next day is reported through nextDay.
bool parseTime(std::string_view text, qint64& millisecond, bool& nextDay)
{
    // The size test comes first because it guards the two index reads.
    bool ok = text.size() >= 8 && text[2] == ':' && text[5] == ':';
    const int hours = digits(text, 0, 2, ok);
    const int minutes = digits(text, 3, 2, ok);
    const int seconds = digits(text, 6, 2, ok);
    double fraction = 0;
    if (ok && text.size() > 8) {
        std::size_t end = 8;
        if (text[8] == '.')
            for (end = 9; end < text.size() && text[end] >= '0' && text[end] <= '9'; ++end) {
            }
        // A point without digits after it counts as no fraction; otherwise ".250" is read as
        // "0.250".
        fraction = end > 9 ? std::stod(std::string("0") + std::string(text.substr(8, end - 8))) : 0;
        // A time zone or "Z" after the time is ignored: sheets hold local times.
        const std::string_view rest = text.substr(end);
        ok = rest.empty() || rest == "Z" || rest.front() == '+' || rest.front() == '-';
    }
    if (!ok || hours > 23 || minutes > 59 || seconds > 59)
        return false;
    // "08:30:15.250" is 30615 seconds and gives 30615250. Rounding the fraction can fill the day:
    // "23:59:59.9996" gives 86399000 + 1000, which the next two lines turn into nextDay and
    // millisecond 0.
    millisecond = (hours * 3600LL + minutes * 60 + seconds) * 1000 + std::llround(fraction * 1000);
    nextDay = millisecond == kMillisecondsPerDay;
    millisecond %= kMillisecondsPerDay;
    return true;
}

// Most numbers of a sheet are stored the way the general form writes them
// ("12.5", "-0.031"): then the text itself, with the user's separator, is the
// number's text, and parsing and formatting again can be skipped. Those are
// texts of at most 15 significant digits, no exponent, no leading zeros, no
// trailing fraction zeros and a magnitude from 0.0001 below 1e15; anything
// else gives the empty text.
QString canonicalNumber(std::string_view text, QChar decimalSeparator)
{
    std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
    const std::size_t integerBegin = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    const std::size_t integerDigits = i - integerBegin;
    if (integerDigits == 0 || integerDigits > 15 || (integerDigits > 1 && text[integerBegin] == '0'))
        return {};
    const bool zeroInteger = text[integerBegin] == '0';
    // A zero before the point is no significant digit, so "0.00012" counts two.
    std::size_t significant = zeroInteger ? 0 : integerDigits;
    std::size_t point = std::string_view::npos;
    if (i < text.size()) {
        if (text[i] != '.' || i + 1 == text.size() || text.back() == '0')
            return {};
        point = i++;
        std::size_t leadingZeros = 0;
        for (; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9')
                return {};
            if (significant > 0 || text[i] != '0')
                ++significant;
            else
                ++leadingZeros;
        }
        // Three zeros after "0." still allow 0.0001; a fourth goes below it.
        if (zeroInteger && leadingZeros > 3)
            return {};
    }
    if (significant > 15 || (significant == 0 && integerBegin == 1))
        return {};  // too many digits, or "-0"
    // Only ASCII digits, a sign and a point are left here, so each byte becomes one QChar. The
    // buffer starts uninitialized and the loop must fill it whole; without a point, point stays
    // npos and matches no index.
    QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* out = result.data();
    for (std::size_t k = 0; k < text.size(); ++k)
        out[k] = k == point ? decimalSeparator : QChar(static_cast<char16_t>(text[k]));
    return result;
}

}

namespace CellTexts {

QString logical(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString formattedNumber(double value, NumberFormatKind kind, bool date1904, QChar decimalSeparator)
{
    if (kind == NumberFormatKind::Time)
        return timeText(value, decimalSeparator);
    // Empty for a plain number as well as for a serial that has no moment, so one fallback serves
    // both.
    const std::optional<SerialMoment> moment =
        kind == NumberFormatKind::Date ? MomentOfSerial(value, date1904) : std::nullopt;
    if (!moment)
        return NumberToText(value, decimalSeparator);
    return IsoCellText::moment(moment->date, moment->millisecondOfDay);
}

QString timeText(double days, QChar decimalSeparator)
{
    // Written as a negated range so that NaN, which fails both comparisons, takes the number path
    // too.
    if (!(days >= 0 && days < kSerialDaysEnd))
        return NumberToText(days, decimalSeparator);
    return IsoCellText::clock(std::llround(days * kMillisecondsPerDay));
}

QString isoDate(std::string_view text)
{
    QString unchanged = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    qint64 millisecond = 0;
    bool nextDay = false;
    // A colon in third place tells a time from a date, whose year has a digit there.
    if (text.size() >= 8 && text[2] == ':')
        return parseTime(text, millisecond, nextDay) ? IsoCellText::clock(millisecond) : unchanged;

    bool ok = text.size() >= 10 && text[4] == '-' && text[7] == '-';
    const int year = digits(text, 0, 4, ok);
    const int month = digits(text, 5, 2, ok);
    const int day = digits(text, 8, 2, ok);
    QDate date(year, month, day);
    if (!ok || !date.isValid())
        return unchanged;
    if (text.size() > 10) {
        if ((text[10] != 'T' && text[10] != ' ') || !parseTime(text.substr(11), millisecond, nextDay))
            return unchanged;
        // "2024-03-15T23:59:59.9996" rounds up to midnight and so reads "2024-03-16".
        if (nextDay)
            date = date.addDays(1);
    }
    return IsoCellText::moment(date, millisecond);
}

QString xmlNumber(std::string_view text, QChar decimalSeparator)
{
    if (QString same = canonicalNumber(text, decimalSeparator); !same.isEmpty())
        return same;
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t' || text[begin] == '\n' || text[begin] == '\r'))
        ++begin;
    while (end > begin
           && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\n' || text[end - 1] == '\r'))
        --end;
    // std::from_chars takes a minus sign but no plus.
    if (begin < end && text[begin] == '+')
        ++begin;
    double value = 0;
    const auto result = std::from_chars(text.data() + begin, text.data() + end, value);
    // The number must fill the whole trimmed text, so "12abc" is none. The isfinite test is needed
    // because from_chars also reads "inf" and "nan". What is returned is the text as given, blanks
    // included.
    if (begin == end || result.ec != std::errc() || result.ptr != text.data() + end || !std::isfinite(value))
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return NumberToText(value, decimalSeparator);
}

}
