#include "DateFormat.h"
#include <gtest/gtest.h>

namespace {

// A number shown as a date must read as a date, one shown as a time alone
// as a time (so that a duration keeps its days), and a number must never be
// taken for either because a letter of its format looks like a date code.
TEST(DateFormat, TellsDatesAndTimesFromNumbers)
{
    using enum NumberFormatKind;
    struct Case {
        int id;
        const char* code;
        NumberFormatKind kind;
    };
    const Case cases[] = {
        {0, "", Number},
        {2, "", Number},
        {14, "", Date},
        {22, "", Date},
        {20, "", Time},
        {45, "", Time},
        {46, "", Time},
        {49, "", Number},
        {164, "General", Number},
        {164, "0.00", Number},
        {164, "0.0E+00", Number},
        {164, "#,##0.00\\ \"руб.\"", Number},
        {164, "\"day \"0", Number},
        {164, "[Red]0.0;[Blue]-0.0", Number},
        {164, "0;\"dd\"", Number},
        {164, "dd.mm.yyyy", Date},
        {164, "[$-419]d mmm yyyy", Date},
        {164, "m/d/yy h:mm", Date},
        {164, "yyyy\\-mm;@", Date},
        {164, "mmm", Date},
        {164, "[$-F800]dddd\\,\\ mmmm\\ dd\\,\\ yyyy", Date},
        {164, "hh:mm:ss", Time},
        {164, "hh:mm", Time},
        {164, "mm:ss.0", Time},
        {164, "h:mm AM/PM", Time},
        {164, "[$-F400]h:mm:ss\\ AM/PM", Time},
        {164, "[h]:mm:ss", Time},
        {164, "[mm]:ss", Time},
        {164, "\\d0", Number},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatKind(c.id, c.code), c.kind) << c.id << " " << c.code;
}

}
