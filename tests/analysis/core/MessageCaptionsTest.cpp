// Messages made where no caption language is known, worded in the language
// shown: each known English form takes its named line with its own parts in
// place; any other text, and every text under English captions, stays.
#include "AddedCaptions.h"
#include "LanguageFile.h"
#include "MessageCaptions.h"
#include <gtest/gtest.h>

namespace {
class MessageCaptionsTest : public ::testing::Test {
protected:
    static void load(const char* language)
    {
        AddedCaptions::current().load(
            ReadLanguageFile(LanguageFilePath(QStringLiteral(TORVELL_LANGUAGES_DIR), QString::fromLatin1(language))));
    }
    void TearDown() override { AddedCaptions::current().load({}); }
};

struct WordingCase {
    const char* english;
    const char* russian;
};

const WordingCase kCases[] = {
    {"There is no number in column!", "В столбце нет ни одного числа!"},
    {"'1,5x' is not a valid floating point value", "'1,5x' — не число с плавающей точкой"},
    {"Cannot open file \"/data/a.tsdb\". No such file or directory",
     "Не удаётся открыть файл \"/data/a.tsdb\". No such file or directory"},
    // The particular form before the general one.
    {"Cannot create file \"/p/g.png\". The picture could not be made.",
     "Не удаётся создать файл \"/p/g.png\". Рисунок не удалось построить."},
    // A part that holds "%1" is put in as it is.
    {"'%1 and %2' is not a valid floating point value", "'%1 and %2' — не число с плавающей точкой"},
    // Not a known form: as it is.
    {"Something else happened.", "Something else happened."},
};
}

TEST_F(MessageCaptionsTest, KnownFormsTakeTheirRussianLines)
{
    load("Rus");
    for (const WordingCase& c : kCases)
        EXPECT_EQ(InCaptionLanguage(QString::fromUtf8(c.english)), QString::fromUtf8(c.russian)) << c.english;
}

TEST_F(MessageCaptionsTest, EnglishCaptionsLeaveEveryMessageAsItIs)
{
    for (const char* language : {"Eng", ""}) {
        if (*language)
            load(language);
        else
            AddedCaptions::current().load({});
        for (const WordingCase& c : kCases)
            EXPECT_EQ(InCaptionLanguage(QString::fromUtf8(c.english)), QString::fromUtf8(c.english)) << c.english;
    }
}
