// Counted texts take the form of their number: the plural rules of both
// languages over a table of counts, and the form's line of the language
// file chosen for a count.
#include "AddedCaptions.h"
#include "CountedCaptions.h"
#include "LanguageFile.h"
#include <gtest/gtest.h>

namespace {
struct FormCase {
    long long count;
    PluralForm russian;
    PluralForm english;
};

// In Russian 21 takes One and 22 Few, but 11, 12 and 14 take Many, and so do 111 and 112, so the
// last two digits matter. The sign does not: -3 counts like 3. English has One for 1 alone, so 21
// and 1001 are Many there.
const FormCase kForms[] = {
    {0, PluralForm::Many, PluralForm::Many},    {1, PluralForm::One, PluralForm::One},
    {2, PluralForm::Few, PluralForm::Many},     {4, PluralForm::Few, PluralForm::Many},
    {5, PluralForm::Many, PluralForm::Many},    {11, PluralForm::Many, PluralForm::Many},
    {12, PluralForm::Many, PluralForm::Many},   {14, PluralForm::Many, PluralForm::Many},
    {21, PluralForm::One, PluralForm::Many},    {22, PluralForm::Few, PluralForm::Many},
    {25, PluralForm::Many, PluralForm::Many},   {32, PluralForm::Few, PluralForm::Many},
    {101, PluralForm::One, PluralForm::Many},   {111, PluralForm::Many, PluralForm::Many},
    {112, PluralForm::Many, PluralForm::Many},  {1001, PluralForm::One, PluralForm::Many},
    {2276, PluralForm::Many, PluralForm::Many}, {-3, PluralForm::Few, PluralForm::Many},
};

// A language file of the 54 laid-out lines and these added ones.
QStringList languageFile(const QStringList& added)
{
    // Fills the layout exactly, so the added lines start right behind it, where named captions are
    // looked for.
    QStringList lines(kLanguageFileLines, QStringLiteral("x"));
    return lines + added;
}

class CountedCaptionsTest : public ::testing::Test {
protected:
    // The captions are one object shared by the whole program; emptying it keeps one test's
    // language out of the next.
    void TearDown() override { AddedCaptions::current().load({}); }
};
}

TEST(PluralFormOf, TheLastDigitsTellTheRussianFormAndOneTheEnglish)
{
    for (const FormCase& c : kForms) {
        EXPECT_EQ(PluralFormOf(PluralRule::Russian, c.count), c.russian) << c.count;
        EXPECT_EQ(PluralFormOf(PluralRule::English, c.count), c.english) << c.count;
    }
}

TEST_F(CountedCaptionsTest, EachCountTakesTheLineOfItsForm)
{
    AddedCaptions::current().load(
        languageFile({"PluralRule=ru", "N#one=%1 значение", "N#few=%1 значения", "N#many=%1 значений"}));
    // Looks the caption up anew at each call, so the same lambda shows the second language after
    // the load below.
    const auto shown = [](long long n) { return CountedCaption("N", n, "%1 value", "%1 values").arg(n); };
    EXPECT_EQ(shown(1), "1 значение");
    EXPECT_EQ(shown(32), "32 значения");
    EXPECT_EQ(shown(111), "111 значений");
    EXPECT_EQ(shown(21), "21 значение");

    AddedCaptions::current().load(languageFile({"PluralRule=en", "N#one=%1 row", "N#many=%1 rows"}));
    EXPECT_EQ(shown(1), "1 row");
    EXPECT_EQ(shown(21), "21 rows");
}

TEST_F(CountedCaptionsTest, AFileWithoutTheFormsKeepsItsPlainLineForManyAndEnglishForOne)
{
    // With only the plain line N, a count of 5, whose form is Many, takes that line.
    AddedCaptions::current().load(languageFile({"PluralRule=ru", "N=%1 значений"}));
    EXPECT_EQ(CountedCaption("N", 5, "%1 value", "%1 values").arg(5), "5 значений");
    // With no lines loaded, both the texts and the choice between them are the English ones given
    // in the call.
    AddedCaptions::current().load({});
    EXPECT_EQ(CountedCaption("N", 1, "%1 value", "%1 values").arg(1), "1 value");
    EXPECT_EQ(CountedCaption("N", 2, "%1 value", "%1 values").arg(2), "2 values");
}
