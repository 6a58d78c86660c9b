/*
 * Checks the numeric and text helpers against small tables of inputs and results. The first tests
 * cover the extremes of a series and the scaling of its points by them, including empty, constant
 * and very wide series. The rest cover the cleaning of number texts, where ProbelDel and TchkVZpt
 * are first checked by themselves and then serve as the reference for the one-pass
 * CleanNumberText.
 */
#include "tvcalc.h"
#include <gtest/gtest.h>
#include <limits>

namespace {

// One series with its expected results: maxa is the largest absolute value, maxm the largest and
// mina the smallest signed value. The count may exceed the length of the series.
struct ExtremeCase {
    const char* name;
    TArray series;
    std::size_t count;
    double maxa, maxm, mina;
};

TEST(Extremes, OverTheFirstCountElements)
{
    // The all-negative row shows that Maxm starts from an element and not from 0: it gives -1,
    // while Maxa gives 3. An empty range gives 0 for all three.
    const ExtremeCase cases[] = {
        {"empty", {}, 0, 0, 0, 0},
        {"count 0 of a filled series", {5, -7}, 0, 0, 0, 0},
        {"mixed signs", {3, -7, 5}, 3, 7, 5, -7},
        {"all negative", {-3, -1, -2}, 3, 3, -1, -3},
        {"later elements ignored", {1, 2, -100, 100}, 2, 2, 2, 1},
        {"count beyond the series", {4, -2}, 10, 4, 4, -2},
        {"single zero", {0}, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Maxa(c.series, c.count), c.maxa);
        EXPECT_EQ(Maxm(c.series, c.count), c.maxm);
        EXPECT_EQ(Mina(c.series, c.count), c.mina);
    }
}

TEST(Normir, DividesByTheAbsoluteExtreme)
{
    // The sign of the extreme is dropped and that of the element kept: -4 with the extreme -8
    // gives -4 / 8 = -0.5.
    const TArray series{2, -4, 0, 8};
    EXPECT_EQ(Normir(series, 0, 8), 0.25);
    EXPECT_EQ(Normir(series, 1, -8), -0.5);
    EXPECT_EQ(Normir(series, 3, Maxa(series, series.size())), 1.0);
    // A series of zeros has the extreme 0 and is drawn on the zero line.
    EXPECT_EQ(Normir(TArray{0, 0}, 1, 0), 0.0);
}

TEST(NormirMM, MapsMinimumAndMaximumOntoTheEnds)
{
    // The range -3 to 5 has the half span 4. The element 3 gives (1.5 + 1.5) / 4 = 0.75, then 2 *
    // 0.75 - 1 = 0.5. These values are exact in binary, so EXPECT_EQ can compare them without a
    // tolerance.
    const TArray series{-3, 1, 5, 3};
    const double mx = Maxm(series, series.size());
    const double mn = Mina(series, series.size());
    EXPECT_EQ(NormirMM(series, 0, mx, mn), -1.0);
    EXPECT_EQ(NormirMM(series, 2, mx, mn), 1.0);
    EXPECT_EQ(NormirMM(series, 1, mx, mn), 0.0);
    EXPECT_EQ(NormirMM(series, 3, mx, mn), 0.5);
}

TEST(NormirMM, DefinedForConstantAndExtremeRanges)
{
    const double big = std::numeric_limits<double>::max();
    // A span that is not above zero gives 0, the middle of the scale, and no division takes place.
    EXPECT_EQ(NormirMM(TArray{7, 7}, 1, 7, 7), 0.0);
    EXPECT_EQ(NormirMM(TArray{7}, 0, 6, 8), 0.0);  // maximum below minimum
    // max - min would overflow to infinity and flatten every point to -1.
    const TArray wide{-big, 0, big};
    EXPECT_EQ(NormirMM(wide, 0, big, -big), -1.0);
    // The half span is big / 2 + big / 2 = big, still finite, so the element 0 gives 0.5 and lands
    // on 0.
    EXPECT_EQ(NormirMM(wide, 1, big, -big), 0.0);
    EXPECT_EQ(NormirMM(wide, 2, big, -big), 1.0);
}

struct TextCase {
    const char* in;
    char16_t separator;
    const char* out;
};

TEST(ProbelDel, RemovesEverySpace)
{
    // Spaces go wherever they stand, also between digit groups, but a tab stays.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"   ", ""}, {" 1 234 567,5 ", "1234567,5"}, {"abc", "abc"}, {"a\tb", "a\tb"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ProbelDel(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(TchkVZpt, RewritesBothMarksIntoTheUsersSeparator)
{
    // Every point and comma is rewritten, whether or not the text is a number. With a separator
    // that is neither of the two, both marks have to change.
    const TextCase cases[] = {
        {"1.5", u',', "1,5"},           {"1,5", u',', "1,5"},
        {"1,5", u'.', "1.5"},           {"1.5", u'.', "1.5"},
        {"-2.5E-3", u',', "-2,5E-3"},   {"1.234,5", u',', "1,234,5"},  // no number under either convention
        {"Temp. C", u',', "Temp, C"},   {"", u',', ""},
        {"1.5", u'\u066B', "1\u066B5"}, {"1,5", u'\u066B', "1\u066B5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TchkVZpt(QString::fromUtf8(c.in), QChar(c.separator)), QString::fromUtf8(c.out))
            << c.in << " with " << char(c.separator);
}

// The one-pass cleaning gives what the two routines give in turn, also
// when its buffer held a longer text before.
TEST(CleanNumberText, SameAsProbelDelThenTchkVZpt)
{
    const char* texts[] = {"", "   ", " 1 234,5 ", "1.5", "-2.5E-3", "1.234,5", "Temp. C", "a\tb", "\xD0\x92 1,5"};
    // The longer text left here shows that the result ends at the last character written and not
    // at the buffer's old length.
    QString buffer = QStringLiteral("a much longer text left from the cell before");
    for (const QChar separator : {QChar(u','), QChar(u'.'), QChar(0x066B)}) {
        for (const char* text : texts) {
            const QString in = QString::fromUtf8(text);
            // The result is a view into the input when nothing had to change, otherwise into the
            // buffer, so both must outlive the comparison.
            EXPECT_EQ(CleanNumberText(in, separator, buffer), TchkVZpt(ProbelDel(in), separator)) << text;
        }
    }
}

// Cells of every short length, with a character to change at every place
// (or none), cleaned as the two routines clean them.
TEST(CleanNumberText, EveryLengthAndPlace)
{
    QString buffer;
    for (const QChar separator : {QChar(u','), QChar(u'.')}) {
        // These lengths cross the block sizes of the search where SSE2 is present: below 4 one
        // character at a time, 4 to 7 two blocks of four, from 8 blocks of eight. At length 11 the
        // blocks start at 0 and 3, so places 3 to 7 are looked at twice.
        for (int length = 0; length <= 20; ++length) {
            for (int place = -1; place < length; ++place) {
                for (const QChar change : {QChar(u' '), QChar(u'.'), QChar(u',')}) {
                    QString cell(length, QLatin1Char('7'));
                    // The change may be the separator itself, which must then stay as it is.
                    if (place >= 0)
                        cell[place] = change;
                    EXPECT_EQ(CleanNumberText(cell, separator, buffer), TchkVZpt(ProbelDel(cell), separator))
                        << cell.toStdString();
                }
            }
        }
    }
}

}
