#include "NumberFormat.h"
#include "NumberText.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

struct FormatCase {
    double value;
    const char* comma;  // the text with "," as the separator
};

TEST(NumberToText, GeneralFormWith15Digits)
{
    const FormatCase cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {123456789012345, "123456789012345"},
        {1e15, "1E15"},
        {999999999999999.9, "1E15"},  // rounded first, then the form chosen
        {2.5, "2,5"},
        {-2.5, "-2,5"},
        {1.5e20, "1,5E20"},
        {2.5e-7, "2,5E-7"},
        {-1e-100, "-1E-100"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3, "0,333333333333333"},
        {100, "100"},
        {1234.5678, "1234,5678"},
        // rounded up it would lie beyond every double and never read back
        {std::numeric_limits<double>::max(), "1,79769313486231E308"},
        {-std::numeric_limits<double>::max(), "-1,79769313486231E308"},
        {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comma);
        EXPECT_EQ(NumberToText(c.value, QLatin1Char(',')), QString::fromUtf8(c.comma));
        QString dot = QString::fromUtf8(c.comma);
        dot.replace(QLatin1Char(','), QLatin1Char('.'));
        EXPECT_EQ(NumberToText(c.value, QLatin1Char('.')), dot);
    }
}

// Every written number passes the number test under the same separator and
// reads back as the value rounded to 15 significant digits.
TEST(NumberToText, ReadsBackUnderTheSameSeparator)
{
    std::mt19937_64 random(20261220);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-320, 308);
    for (int i = 0; i < 20000; ++i) {
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        if (!std::isfinite(value))
            continue;
        char rounded[40];
        std::snprintf(rounded, sizeof rounded, "%.15g", std::clamp(value, -1.79769313486231e308, 1.79769313486231e308));
        for (const QChar separator : {QLatin1Char(','), QLatin1Char('.')}) {
            const QString text = NumberToText(value, separator);
            const auto back = NumberFromText(text, separator);
            ASSERT_TRUE(back.has_value()) << text.toStdString();
            EXPECT_EQ(*back, std::strtod(rounded, nullptr)) << text.toStdString();
        }
    }
}

}
