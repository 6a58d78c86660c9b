/*
 * Checks how a number stored as text in a workbook becomes the text of a table cell. Spellings of
 * numbers must match what NumberToText gives for the parsed value, with either decimal mark; other
 * texts must come back unchanged.
 */
#include "CellTexts.h"
#include "NumberFormat.h"
#include <gtest/gtest.h>
#include <charconv>
#include <string>

namespace {

// Numbers stored in the general form skip parsing and formatting; every
// other spelling must still come out as the general form would write it.
TEST(XmlNumber, GivesTheGeneralFormOfEveryStoredSpelling)
{
    const char* spellings[] = {
        "0", "7", "-7", "12.5", "-0.031", "0.0001", "0.00012", "0.00001", "123456789012345", "1234567890123456",
        "0.1234567890123456", "0.30000000000000004", "1.50", "007", "-0", "-0.0", "1e20", "1E-7", "1.5E+3", "2.5e-5",
        "100", "99999999999999.9", "1.0", "+3", " 4 ", "1.7976931348623157e308", "4.9e-324",
    };
    for (const char* spelling : spellings) {
        const std::string text(spelling);
        // std::from_chars accepts neither leading spaces nor a plus sign, so the expected value is
        // parsed from the trimmed range.
        std::size_t begin = text.find_first_not_of(" +");
        const std::size_t end = text.find_last_not_of(' ') + 1;
        double value = 0;
        std::from_chars(text.data() + begin, text.data() + end, value);
        for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')})
            EXPECT_EQ(CellTexts::xmlNumber(text, separator), NumberToText(value, separator)) << spelling;
    }
}

TEST(XmlNumber, LeavesTextsThatAreNoNumbersAlone)
{
    // With a comma as separator, "1.2.3" must still keep its points. "inf" and "nan" are listed
    // because std::from_chars would read them as values.
    for (const char* text : {"", "abc", "1.2.3", "inf", "nan", "1e", "--1"})
        EXPECT_EQ(CellTexts::xmlNumber(text, QLatin1Char(',')).toStdString(), text);
}

}
