/*
 * Tables of texts pin how a number text with an exponent is written out in plain digits, and how
 * needless zeros, separators and a lone or zero-valued minus are dropped. The first function
 * leaves its result in the shared Otv, the second changes the TOtv passed to it.
 */
#include "MyMath.h"
#include <gtest/gtest.h>

namespace {

TEST(ExpandExponent, WritesPlainNumberTexts)
{
    const struct {
        const char* text;
        const char* plain;
    } cases[] = {
        {"1,5E20", "150000000000000000000"},
        {"~1,5E-7", "~0,00000015"},
        {"2,5E-7", "0,00000025"},
        {"1E15", "1000000000000000"},
        {"~9,87654321098765E15", "~9876543210987650"},
        {"1,23456E2", "123,456"},
        {"5,42E-20", "0,0000000000000000000542"},
        {"1E30", "1000000000000000000000000000000"},
        {"1E31", "0"},
        {"~2,5E-40", "0"},
        {"1E-30", "0,000000000000000000000000000001"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        // The second argument is the index just after the E: 4 for "1,5E20". The result is read
        // from Otv, so the check must follow directly.
        ExpandExponent(text, text.indexOf(u'E') + 1);
        EXPECT_EQ(Otv.Resh.toStdString(), c.plain) << c.text;
    }
}

TEST(NormalizeNumber, DropsNeedlessZerosAndSeparators)
{
    const struct {
        const char* text;
        const char* normal;
    } cases[] = {
        {"", "0"},          {"-", "0"},       {"000", "0"},    {"-000", "0"},    {"0012", "12"}, {"0,500", "0,5"},
        {"-0,500", "-0,5"}, {"12,000", "12"}, {",25", "0,25"}, {"1200", "1200"}, {"-,0", "0"},
    };
    for (const auto& c : cases) {
        TOtv r;
        r.Resh = QString::fromUtf8(c.text);
        NormalizeNumber(r);
        EXPECT_EQ(r.Resh.toStdString(), c.normal) << c.text;
    }
}

}
