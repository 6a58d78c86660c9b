#include "DateFormat.h"
#include <gtest/gtest.h>

namespace {

// A number shown as a date must read as a date, and a number must never be
// taken for one because a letter of its format looks like a date code.
TEST(DateFormat, TellsDatesAndTimesFromNumbers)
{
    struct Case {
        int id;
        const char* code;
        bool date;
    };
    const Case cases[] = {
        {0, "", false}, {2, "", false}, {14, "", true}, {22, "", true}, {45, "", true}, {46, "", false}, {49, "", false},
        {164, "General", false},
        {164, "0.00", false},
        {164, "0.0E+00", false},
        {164, "#,##0.00\\ \"руб.\"", false},
        {164, "\"day \"0", false},
        {164, "[Red]0.0;[Blue]-0.0", false},
        {164, "0;\"dd\"", false},
        {164, "dd.mm.yyyy", true},
        {164, "[$-419]d mmm yyyy", true},
        {164, "hh:mm:ss", true},
        {164, "mm:ss.0", true},
        {164, "[h]:mm:ss", false},
        {164, "[mm]:ss", false},
        {164, "yyyy\\-mm;@", true},
        {164, "\\d0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsDateFormat(c.id, c.code), c.date) << c.id << " " << c.code;
}

}
