#include "CaseName.h"
#include "NumberText.h"
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

struct NumberCase {
    const char* text;
    char16_t separator;
    bool number;
    double value;  // when a number
};

class NumberTextTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, TestAndValueAgree)
{
    const NumberCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(IsNumberText(text, QChar(c.separator)), c.number);
    const auto value = NumberFromText(text, QChar(c.separator));
    ASSERT_EQ(value.has_value(), c.number);
    if (c.number) {
        EXPECT_DOUBLE_EQ(*value, c.value);
    }
    // The quick test under either mark agrees with the three tests.
    const QByteArray utf8 = text.toUtf8();
    const QUtf8StringView view(utf8);
    EXPECT_EQ(IsNumberTextUnderEitherMark(view, QChar(c.separator)), IsNumberText(view, QChar(c.separator))
                                                                         || IsNumberText(view, QLatin1Char('.'))
                                                                         || IsNumberText(view, QLatin1Char(',')));
    // Told and given the other mark in one pass, as a reader does: the
    // same verdict, and the text with its mark turned.
    if (c.separator < 0x80) {
        const QByteArray bytes(c.text);
        const char mark = static_cast<char>(c.separator);
        const char other = mark == ',' ? '.' : ',';
        std::string out(static_cast<std::size_t>(bytes.size()), '\0');
        ASSERT_EQ(ConvertNumberMark(QUtf8StringView(bytes), mark, other, out.data()), c.number);
        if (c.number) {
            QByteArray turned = bytes;
            turned.replace(mark, other);
            EXPECT_EQ(out, turned.toStdString());
        }
    }
    // The table's UTF-8 texts take the same test.
    EXPECT_EQ(NumberFromText(view, QChar(c.separator)), value);
}

const NumberCase kCases[] = {
    // plain forms under both separators
    {"0", u',', true, 0},
    {"42", u'.', true, 42},
    {"1,5", u',', true, 1.5},
    {"1.5", u'.', true, 1.5},
    {"1.5", u',', false, 0},  // the other convention's mark
    {"1,5", u'.', false, 0},
    {",5", u',', true, 0.5},
    {"5,", u',', true, 5},
    {",", u',', false, 0},
    {"1,2,3", u',', false, 0},
    {"007", u'.', true, 7},
    // signs
    {"-3", u'.', true, -3},
    {"+3", u'.', true, 3},
    {"+-3", u'.', false, 0},
    {"-", u'.', false, 0},
    {"3-", u'.', false, 0},
    {"- 3", u'.', false, 0},
    // exponents
    {"1E3", u'.', true, 1000},
    {"1e-3", u'.', true, 0.001},
    {"2,5E+2", u',', true, 250},
    {"E5", u'.', false, 0},
    {"1E", u'.', false, 0},
    {"1E+", u'.', false, 0},
    {"1E2.5", u'.', false, 0},
    {"1E2E3", u'.', false, 0},
    {",E5", u',', false, 0},
    // spaces around, none inside
    {"  12  ", u'.', true, 12},
    {" -1,5e3 ", u',', true, -1500},
    {"1 234", u'.', false, 0},
    {" ", u'.', false, 0},
    {"", u'.', false, 0},
    {"\t1", u'.', false, 0},
    // thousands separators and other spellings
    {"1,234.5", u'.', false, 0},
    {"1.234,5", u',', false, 0},
    {"1\xC2\xA0"
     "234",
     u',', false, 0},  // no-break space
    {"0x1A", u'.', false, 0},
    {"inf", u'.', false, 0},
    {"nan", u'.', false, 0},
    {"1d", u'.', false, 0},
    {"\xD9\xA3", u'.', false, 0},  // an Arabic-Indic digit
    // beyond the range of a double: too large is none, too small is 0
    {"1E400", u'.', false, 0},
    {"-1E400", u'.', false, 0},
    {"1E-400", u'.', true, 0},
    {"0,0000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "000000000000000000000000000000000000000000000000000000000000000000000000000000001",
     u',', true, 0},
    {"1E99999999999999999999999", u'.', false, 0},
    {"1E-99999999999999999999999", u'.', true, 0},
    {"1,7976931348623157E308", u',', true, 1.7976931348623157e308},
    // a long text of digits is converted exactly, not cut
    {"123456789012345678901234567890", u'.', true, 1.2345678901234568e29},
    // digits beyond the largest double are no number, one below it is
    {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
     u',', false, 0},
    {"-", u',', false, 0},
    {"-,5", u',', true, -0.5},
    {"+7", u'.', true, 7},
};

// Each case named for its text and the separator it is read with.
INSTANTIATE_TEST_SUITE_P(Cases, NumberTextTest, testing::ValuesIn(kCases), [](const auto& info) {
    return CaseName(info.param.text) + (info.param.separator == u',' ? "_WithComma" : "_WithPoint");
});

// Random number texts of every length and exponent read as the C library
// reads them: the nearest double, 0 below the smallest, none above the
// largest.
TEST(NumberFromText, AgreesWithTheCLibrary)
{
    std::mt19937 random(1251);
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int i = 0; i < 100000; ++i) {
        std::string c;
        if (below(3) == 0)
            c += below(2) ? '-' : '+';
        const int digits = 1 + below(below(4) == 0 ? 40 : 17);
        const int point = below(digits + 2) - 1;  // -1: none
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                c += '.';
            c += char('0' + (below(4) == 0 ? 0 : below(10)));
        }
        if (below(2))
            c += 'e' + std::to_string(below(700) - 350);
        QString text = QString::fromStdString(c);
        text.replace(QLatin1Char('.'), QLatin1Char(','));

        const double expected = std::strtod(c.c_str(), nullptr);
        const auto value = NumberFromText(text, QLatin1Char(','));
        if (std::isinf(expected)) {
            EXPECT_FALSE(value.has_value()) << c;
        } else {
            ASSERT_TRUE(value.has_value()) << c;
            EXPECT_EQ(*value, expected) << c;
            EXPECT_EQ(std::signbit(*value), std::signbit(expected)) << c;
        }
    }
}

}

namespace {

// Random texts of every length up to 20 from digits, marks, signs, an
// exponent, spaces and other bytes: the quick tests, which tell most texts
// a word at a time, agree with the whole number test on each.
TEST(NumberTextQuickTests, AgreeWithTheWholeTest)
{
    std::mt19937 random(33);
    const std::string alphabet = "0123456789012345678901234567890123456789.,-+e x\x80";
    for (int k = 0; k < 200'000; ++k) {
        std::string text(random() % 21, ' ');
        for (char& c : text)
            c = alphabet[random() % alphabet.size()];
        const QUtf8StringView view(text.data(), static_cast<qsizetype>(text.size()));
        for (const char mark : {'.', ','}) {
            const bool number = IsNumberText(view, QLatin1Char(mark));
            std::string out(text.size(), '\0');
            ASSERT_EQ(ConvertNumberMark(view, mark, ';', out.data()), number) << text;
            if (number) {
                std::string turned = text;
                std::replace(turned.begin(), turned.end(), mark, ';');
                EXPECT_EQ(out, turned) << text;
            }
            EXPECT_EQ(IsNumberTextUnderEitherMark(view, QLatin1Char(mark)),
                      IsNumberText(view, QLatin1Char('.')) || IsNumberText(view, QLatin1Char(',')))
                << text;
        }
    }
}

}
