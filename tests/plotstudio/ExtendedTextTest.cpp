/*
 * Checks the conversion between long double and number text in both directions, with the decimal
 * separator passed in by the caller. Fixed tables pin the general form, the plain form, the
 * accepted spellings and the refusals. Two sweeps then compare the rounding to fifteen digits with
 * snprintf and strtold, one over random values and one over values close to a rounding half. Both
 * sweeps read the text back with ExtendedFromText, so they depend on reader and writer together.
 */
#include "ExtendedText.h"
#include "Failure.h"
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>

namespace {

const QChar kComma(u',');

TEST(ExtendedToText, UsesTheGeneralFormWithFifteenDigits)
{
    const struct {
        long double value;
        const char* text;
    } cases[] = {
        {0.0L, "0"},
        {-0.0L, "0"},
        {0.0001L, "0,0001"},
        {0.00009999999999999999L, "0,0001"},  // rounds up into the plain range
        {0.00001234L, "1,234E-5"},
        {123456789012345.0L, "123456789012345"},
        {999999999999999.9L, "1E15"},
        {1e15L, "1E15"},
        {1.5e20L, "1,5E20"},
        {2.5e-7L, "2,5E-7"},
        {-2.5L, "-2,5"},
        {1.0L / 3, "0,333333333333333"},
        {2.0L / 3, "0,666666666666667"},
        {100.0L, "100"},
        {1e4000L, "1E4000"},
        {-1.25e-4000L, "-1,25E-4000"},
    };
    // The failure label narrows the value to double, which cannot hold 1E4000 or -1,25E-4000; the
    // comparison itself uses the full long double.
    for (const auto& c : cases)
        EXPECT_EQ(ExtendedToText(c.value, kComma).toStdString(), c.text) << static_cast<double>(c.value);
    EXPECT_EQ(ExtendedToText(-2.5L, QChar(u'.')), QStringLiteral("-2.5"));
}

TEST(ExtendedToPlainText, NeverWritesAnExponent)
{
    EXPECT_EQ(ExtendedToPlainText(1.5e20L, kComma), QStringLiteral("150000000000000000000"));
    EXPECT_EQ(ExtendedToPlainText(-5.42e-20L, kComma), QStringLiteral("-0,0000000000000000000542"));
    EXPECT_EQ(ExtendedToPlainText(2.5L, QChar(u'.')), QStringLiteral("2.5"));
    EXPECT_EQ(ExtendedToPlainText(0.0L, kComma), QStringLiteral("0"));
    // ExpandExponent gives "0" from 1E31 on, while this function has to write the forty zeros out.
    EXPECT_EQ(ExtendedToPlainText(1e40L, kComma), QStringLiteral("1") + QString(40, u'0'));
}

// The quick rounding must agree with the C library's exact one everywhere.
TEST(ExtendedToText, RoundsAsTheExactConversionDoes)
{
    // The fixed seed repeats the same sequence on every run, so a failure can be reproduced.
    std::mt19937_64 random(20261220);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-40, 40);
    for (int k = 0; k < 20000; ++k) {
        // The division by 3 is done in long double, so the value has far more digits than the
        // fifteen kept and the rounding has work to do.
        const long double value = mantissa(random) * std::pow(10.0L, exponent(random)) / 3;
        char buffer[64];
        // One digit before the point and fourteen after it make the fifteen significant digits
        // that ExtendedToText keeps.
        std::snprintf(buffer, sizeof buffer, "%.14Le", value);
        const long double exact = std::strtold(buffer, nullptr);
        const long double viaText = ExtendedFromText(ExtendedToText(value, kComma), kComma);
        ASSERT_EQ(viaText, exact) << buffer;
    }
}

// Values just beside a half in the 16th digit, where the rounding is
// decided on the exact binary value: products of short decimals (as a
// tabulation with a short step gives them), and the neighbours of a
// decimal half, a few units in the last place to either side.
TEST(ExtendedToText, RoundsAsTheExactConversionDoesBesideAHalf)
{
    // A failed ASSERT_EQ leaves only this lambda, so the loops below go on to their next value.
    const auto expectExact = [](long double value) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.14Le", value);
        ASSERT_EQ(ExtendedFromText(ExtendedToText(value, kComma), kComma), std::strtold(buffer, nullptr)) << buffer;
    };
    for (int i = 1; i < 20000; ++i) {
        // Going through seven decimals of text drops the error of the double product: i = 1 gives
        // exactly the text -9.9996875 before it is read as a long double.
        const long double x = ExtendedFromText(QString::number(-10 + i * 0.0003125, 'f', 7), QLatin1Char('.'));
        expectExact(x * x);
        expectExact(x * x * x);
        expectExact(x / 2048);
    }
    for (const long double half : {123456789012345.5L, 1.234567890123455L, 9.999999999999995e-20L,
                                   5.000000000000005e25L, 4.999999999999995e-7L}) {
        long double below = half;
        long double above = half;
        for (int ulp = 0; ulp < 4; ++ulp) {
            // The assignment inside the argument keeps the step, so the four rounds test four
            // successive neighbours on either side of the half.
            expectExact(below = std::nextafter(below, 0.0L));
            expectExact(above = std::nextafter(above, 1e300L));
        }
    }
}

TEST(ExtendedFromText, ReadsTheNumberRule)
{
    const struct {
        const char* text;
        long double value;
    } cases[] = {
        {"1,5", 1.5L},
        {"  -1,5  ", -1.5L},
        {"+2", 2.0L},
        {"5,", 5.0L},
        {"1e3", 1000.0L},
        {"1E-2", 0.01L},
        {"2,5E+3", 2500.0L},
        {"0,333333333333333", 0.333333333333333L},
        {"150000000000000000000", 1.5e20L},
        {"0,0000000000000000000000000000000542", 5.42e-32L},
        {"12345678901234567890123", 12345678901234567890123.0L},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtendedFromText(QString::fromUtf8(c.text), kComma), c.value) << c.text;
    EXPECT_EQ(ExtendedFromText(u"2.25", QChar(u'.')), 2.25L);
}

TEST(ExtendedFromText, RefusesWhatIsNoNumber)
{
    // "1.5" is refused because the separator here is a comma, "~1" because the tilde of formula
    // texts is no sign here, and "1e5000" because it is beyond the range of the extended format.
    for (const char* text : {"", " ", ",", "-", "1,2,3", "1e", "1e+", "e5", "1 2", "1.5", "~1", "1e5000", "0x10"}) {
        try {
            ExtendedFromText(QString::fromUtf8(text), kComma);
            ADD_FAILURE() << "accepted «" << text << "»";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.message().toStdString(),
                      std::string("'") + text + "' is not a valid floating point value");
        }
    }
}

}
