#include "UserLocale.h"
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The separator follows the system locale the program is started under:
// "." under C.UTF-8 and, in the run under ru_RU.UTF-8, ",".
TEST(UserLocale, SeparatorOfTheSystemLocale)
{
    const char* expected = std::getenv("TORVELL_EXPECTED_SEPARATOR");
    EXPECT_EQ(userDecimalSeparator(), QLatin1Char(expected ? expected[0] : '.'));
}

}
