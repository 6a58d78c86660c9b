/*
 * Chooses tick steps for a time axis and writes clock values and durations as text.
 * DateTimeTickStep comes first, as its step and the axis span decide how much DateTimeTickText
 * shows. Clock values are seconds, taken as UTC so that the machine's time zone does not shift
 * them.
 */
#include "DateTimeTicks.h"
#include <QDateTime>
#include <array>
#include <cmath>

namespace {
constexpr double kMinute = 60;
constexpr double kHour = 3600;
constexpr double kDay = 86'400;
// Must stay in ascending order with the longest step last: the search takes the first step that is
// large enough, and longer ones are multiples of the last.
constexpr std::array kClockSteps{
    1.0,          2.0,          5.0,          10.0,      15.0,      30.0,       kMinute,   2 * kMinute, 5 * kMinute,
    10 * kMinute, 15 * kMinute, 30 * kMinute, kHour,     2 * kHour, 3 * kHour,  6 * kHour, 12 * kHour,  kDay,
    2 * kDay,     7 * kDay,     14 * kDay,    30 * kDay, 91 * kDay, 182 * kDay, 365 * kDay};

// The locale's time of day with seconds: its short form, the minutes
// followed by seconds.
QString TimeWithSeconds(const QLocale& locale, bool fraction)
{
    QString form = locale.timeFormat(QLocale::ShortFormat);
    // Only the minutes are replaced, so whatever follows them in the locale's form stays: "h:mm
    // AP" becomes "h:mm:ss AP".
    form.replace(QStringLiteral("mm"), fraction ? QStringLiteral("mm:ss.zzz") : QStringLiteral("mm:ss"));
    return form;
}
}  // namespace

double DateTimeTickStep(double span, int count)
{
    const double wanted = span / std::max(count, 1);
    // With a span of 2 and a count of 8, 0.25 is wanted; the power is 0.1 and the step 0.5. The
    // lower bound of 1e-9 keeps the logarithm finite for an empty span.
    if (wanted < 1) {
        // Below a second the decimal steps of any number axis serve.
        const double power = std::pow(10.0, std::floor(std::log10(std::max(wanted, 1e-9))));
        for (const double mantissa : {1.0, 2.0, 5.0}) {
            if (mantissa * power >= wanted)
                return mantissa * power;
        }
        return 10 * power;
    }
    for (const double step : kClockSteps) {
        if (step >= wanted)
            return step;
    }
    // Years beyond: whole multiples of the longest step.
    return std::ceil(wanted / kClockSteps.back()) * kClockSteps.back();
}

QString DateTimeTickText(double clock, double span, double step, bool timeOfDay, const QLocale& locale)
{
    // Rounding down keeps the remainder positive before 1970 too: -0.25 becomes second -1 plus 750
    // ms.
    const double whole = std::floor(clock);
    const auto milliseconds = static_cast<qint64>(std::llround((clock - whole) * 1000));
    const QDateTime at = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(whole), Qt::UTC).addMSecs(milliseconds);
    const QString time = locale.toString(
        at.time(), step < kMinute ? TimeWithSeconds(locale, step < 1) : locale.timeFormat(QLocale::ShortFormat));
    if (timeOfDay || span <= kDay)
        return time;
    const QString date = locale.toString(at.date(), QLocale::ShortFormat);
    if (span <= 21 * kDay && step < kDay)
        return date + QLatin1Char('\n') + time;
    return date;
}

QString DateTimeIsoText(double clock, bool timeOfDay)
{
    const auto milliseconds = static_cast<qint64>(std::llround(clock * 1000));
    if (timeOfDay) {
        // Hours are not wrapped at 24, so times counted on past midnight stay distinct: 90,000
        // seconds gives "25:00:00.000".
        const qint64 whole = milliseconds / 1000;
        return QStringLiteral("%1:%2:%3.%4")
            .arg(whole / 3600, 2, 10, QLatin1Char('0'))
            .arg(whole / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(whole % 60, 2, 10, QLatin1Char('0'))
            .arg(milliseconds % 1000, 3, 10, QLatin1Char('0'));
    }
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QString DurationText(double seconds, QChar decimalSeparator)
{
    const bool negative = seconds < 0;
    const double magnitude = std::abs(seconds);
    // Rounded before it is split, so that a carry reaches the seconds: 59.9996 becomes 60,000 ms
    // and reads "0:01:00".
    auto milliseconds = static_cast<qint64>(std::llround(magnitude * 1000));
    const qint64 wholeSeconds = milliseconds / 1000;
    milliseconds %= 1000;
    QString fraction;
    if (milliseconds != 0) {
        // Padding to three digits keeps the place value: 50 ms becomes "050", then "05" once the
        // trailing zero goes.
        fraction = decimalSeparator + QString::number(milliseconds).rightJustified(3, QLatin1Char('0'));
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
    }
    const QString sign = negative ? QStringLiteral("-") : QString();
    if (wholeSeconds < 60)
        return sign + QString::number(wholeSeconds) + fraction + QStringLiteral(" s");
    const qint64 days = wholeSeconds / 86'400;
    const qint64 rest = wholeSeconds % 86'400;
    const QString clock = QStringLiteral("%1:%2:%3")
                              .arg(rest / 3600)
                              .arg(rest / 60 % 60, 2, 10, QLatin1Char('0'))
                              .arg(rest % 60, 2, 10, QLatin1Char('0'));
    // 90,061.5 seconds reads "1 d 1:01:01.5" with a "." separator.
    return sign + (days > 0 ? QString::number(days) + QStringLiteral(" d ") : QString()) + clock + fraction;
}
