#include "CellTexts.h"
#include "NumberFormat.h"
#include <QLocale>
#include <charconv>
#include <gtest/gtest.h>
#include <string>

namespace {

// Numbers stored in the general form skip parsing and formatting; every
// other spelling must still come out as the general form would write it.
TEST(XmlNumber, GivesTheGeneralFormOfEveryStoredSpelling)
{
    // clang-format off
    const char* spellings[] = {
        "0", "7", "-7", "12.5", "-0.031", "0.0001", "0.00012", "0.00001", "123456789012345", "1234567890123456",
        "0.1234567890123456", "0.30000000000000004", "1.50", "007", "-0", "-0.0", "1e20", "1E-7", "1.5E+3", "2.5e-5",
        "100", "99999999999999.9", "1.0", "+3", " 4 ", "1.7976931348623157e308", "4.9e-324",
    };
    // clang-format on
    for (const char* spelling : spellings) {
        const std::string text(spelling);
        std::size_t begin = text.find_first_not_of(" +");
        const std::size_t end = text.find_last_not_of(' ') + 1;
        double value = 0;
        std::from_chars(text.data() + begin, text.data() + end, value);
        for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')})
            EXPECT_EQ(CellTexts::xmlNumber(text, separator), NumberToText(value, separator)) << spelling;
    }
}

// A number under a date or time format, in both date systems, as an ISO
// 8601 text to the millisecond whatever the locale: the 1900 system's
// fictitious 29 February puts the serials below it one day off, no day of a
// duration is lost, and values no date stands for stay numbers.
TEST(FormattedNumber, GivesDatesTimesAndDurations)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    using enum NumberFormatKind;
    struct Case {
        double value;
        NumberFormatKind kind;
        bool date1904;
        const char* text;
    };
    const Case cases[] = {
        {1.5, Number, false, "1,5"},
        {45366, Date, false, "2024-03-15"},
        {45366.75, Date, false, "2024-03-15 18:00:00"},
        {0.5, Date, false, "12:00:00"},
        {0, Date, true, "1904-01-01"},
        {0.5, Date, true, "1904-01-01 12:00:00"},
        {45352.333333333336, Date, false, "2024-03-01 08:00:00"},
        {43890.333333333336, Date, true, "2024-03-01 08:00:00"},
        {45352.33333622685, Date, false, "2024-03-01 08:00:00.250"},
        {45351.9999999999, Date, false, "2024-03-01"},
        {1, Date, false, "1900-01-01"},
        {59, Date, false, "1900-02-28"},
        {59.5, Date, false, "1900-02-28 12:00:00"},
        {60, Date, false, "1900-02-28"},
        {61, Date, false, "1900-03-01"},
        {1462, Date, true, "1908-01-02"},
        {0.25, Date, false, "06:00:00"},
        {2958465.5, Date, false, "9999-12-31 12:00:00"},
        {2958466, Date, false, "2958466"},
        {-1, Date, false, "-1"},
        {3e6, Date, false, "3000000"},
        {0.2604166666666667, Time, false, "06:15:00"},
        {0.00001736111111111111, Time, false, "00:00:01.500"},
        {1.2604166666666667, Time, false, "30:15:00"},
        {1.2604166666666667, Time, true, "30:15:00"},
        {100.5, Time, false, "2412:00:00"},
        {-0.5, Time, false, "-0,5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellTexts::formattedNumber(c.value, c.kind, c.date1904, QLatin1Char(',')).toStdString(), c.text)
            << c.value;
}

TEST(XmlNumber, LeavesTextsThatAreNoNumbersAlone)
{
    for (const char* text : {"", "abc", "1.2.3", "inf", "nan", "1e", "--1"})
        EXPECT_EQ(CellTexts::xmlNumber(text, QLatin1Char(',')).toStdString(), text);
}

}
