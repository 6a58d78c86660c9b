// The numbers of the points files are written as the render has always
// written them (Qt's 17 significant digits), byte for byte.
#include "CsvNumber.h"
#include <QString>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {
std::string written(double value)
{
    char text[kCsvNumberMaxBytes];
    return std::string(text, AppendCsvNumber(text, value));
}

std::string qtText(double value)
{
    return QString::number(value, 'g', 17).toStdString();
}
}

TEST(CsvNumber, EveryKindOfDoubleIsWrittenAsQtWritesIt)
{
    constexpr double kMax = std::numeric_limits<double>::max();
    const double cases[] = {0.0,
                            -0.0,
                            0.5,
                            0.1,
                            1.0 / 3,
                            -2.0 / 3,
                            1e-4,
                            9.9999999999999991e-5,
                            1e-5,
                            1e16,
                            1e17,
                            99999999999999999.0,
                            123456789012345678.0,
                            -2.5e20,
                            -813631363000233.125,
                            1e100,
                            kMax,
                            -kMax,
                            std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    for (const double value : cases)
        EXPECT_EQ(written(value), qtText(value)) << qtText(value);
    EXPECT_EQ(written(-std::numeric_limits<double>::quiet_NaN()), "nan");
    // Either side of every power of ten, where the exponent turns and a
    // rounding may carry into the next one.
    for (int k = -22; k <= 22; ++k) {
        const double power = std::pow(10.0, k);
        for (const double near : {power, std::nextafter(power, 0.0), std::nextafter(power, 1e300)})
            EXPECT_EQ(written(near), qtText(near)) << qtText(near);
    }

    // Any bit pattern, and the values of measurements and of their
    // normalised drawing.
    std::mt19937_64 random(32);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int k = 0; k < 200'000; ++k) {
        const std::uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        ASSERT_EQ(written(any), qtText(any));
        const double measured = unit(random) * std::pow(10.0, static_cast<int>(random() % 40) - 20);
        ASSERT_EQ(written(measured), qtText(measured));
        // Few binary places: many lie halfway between two numbers of 17
        // digits, where C and Qt round apart.
        const double dyadic = std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 120) - 70);
        ASSERT_EQ(written(dyadic), qtText(dyadic));
        ASSERT_EQ(written(-dyadic), qtText(-dyadic));
    }
}
