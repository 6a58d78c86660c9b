// The installation step that gives a user the options, and the language
// it picks from the locale.
#include "SettingsStore.h"
#include "StoredOptions.h"
#include "TempFolder.h"

// A locale counts as Russian when its language part is exactly "ru" in either case, whatever
// follows it: "ru_UA.UTF-8", "ru.KOI8-R" and bare "ru" give "Rus". Sharing the first two letters
// is not enough, so "rus" gives "Eng", and so does an empty locale.
TEST(LanguageOfLocale, RussianOnlyForARussianLocale)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ru_RU.UTF-8", "Rus"}, {"ru_UA.UTF-8", "Rus"}, {"ru", "Rus"},          {"RU_RU", "Rus"},
        {"ru_RU@euro", "Rus"},  {"ru.KOI8-R", "Rus"},   {"en_GB.UTF-8", "Eng"}, {"de_DE", "Eng"},
        {"C", "Eng"},           {"C.UTF-8", "Eng"},     {"POSIX", "Eng"},       {"", "Eng"},
        {"rus", "Eng"},         {"uk_UA.UTF-8", "Eng"},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

namespace {
class SetUpOptionsTest : public TempFolder {};
}

TEST_F(SetUpOptionsTest, AnEmptyStoreGetsTheLanguageAndEveryOptionAtItsInitialState)
{
    // Each language gets a root of its own, so the second round starts from an empty store too.
    for (const QString& language : {kRussian, kEnglish}) {
        const QString root = path(language);
        SettingsAccessor setUp(root);
        EXPECT_TRUE(SetUpOptions(setUp, language));

        // The result is read back through a second accessor on the same root, which shows what was
        // stored and not what the writing accessor remembers.
        SettingsAccessor accessor(root);
        ASSERT_TRUE(accessor.OpenKey("SoftWare", false));
        ASSERT_TRUE(accessor.OpenKey("Torvell System", false));
        EXPECT_EQ(accessor.ReadString("Languages"), language);
        for (const BooleanOption& option : kBooleanOptions)
            EXPECT_EQ(accessor.ReadBool(option.name), option.initial) << option.name;
        EXPECT_EQ(accessor.ReadString(kAxesValue), "Normalised");
    }
}

TEST_F(SetUpOptionsTest, ExistingOptionsAreLeftAlone)
{
    {
        SettingsAccessor user(path("store"));
        user.OpenKey("SoftWare", true);
        user.OpenKey("Torvell System", true);
        user.WriteString("Languages", "Eng");
        user.WriteBool("HT", true);
    }
    // The block above ends the user's accessor before the file is read. The call below passes
    // Russian while the store holds "Eng", so a rewrite of the language would change these bytes.
    const QByteArray before = read("store/SoftWare/Torvell System/values.conf");
    SettingsAccessor setUp(path("store"));
    EXPECT_FALSE(SetUpOptions(setUp, kRussian));
    EXPECT_EQ(read("store/SoftWare/Torvell System/values.conf"), before);
}

TEST_F(SetUpOptionsTest, AKeyWithoutTheSubkeyGetsIt)
{
    // Only the parent key exists here, holding another program's subkey. SetUpOptions must
    // therefore decide by its own subkey, and must leave the neighbour in place.
    SettingsAccessor other(path("store"));
    other.OpenKey("SoftWare", true);
    other.OpenKey("Other program", true);
    other.WriteBool("HT", true);

    SettingsAccessor setUp(path("store"));
    EXPECT_TRUE(SetUpOptions(setUp, kEnglish));
    SettingsAccessor accessor(path("store"));
    accessor.OpenKey("SoftWare", false);
    EXPECT_TRUE(accessor.KeyExists("Torvell System"));
    EXPECT_TRUE(accessor.KeyExists("Other program"));
}
