// The filter each dialog was last left on: none the first time, kept per
// dialog in the store the installation made (so a restart finds it), for the
// run only without it, told by its patterns whatever the caption's language.
#include "FilterMemory.h"
#include "SettingsStore.h"
#include "TempFolder.h"
#include <QDir>

namespace {
const QStringList kOpenData{"Excel files (*.xls *.xlsx *.ods)", "TORVELL system data base (*.tsdb)", "TXT (*.txt)"};

class FilterMemoryTest : public TempFolder {
protected:
    void install() const
    {
        SettingsAccessor accessor(path("store"));
        accessor.OpenKey("SoftWare", true);
        accessor.OpenKey("Torvell System", true);
    }
};
}

TEST_F(FilterMemoryTest, EachDialogStartsOnTheFilterItWasLastLeftOnAfterARestart)
{
    install();
    EXPECT_EQ(FilterMemory(path("store")).filterFor("open xls", kOpenData), -1);
    FilterMemory(path("store")).remember("open xls", kOpenData[1]);
    FilterMemory(path("store")).remember("save bmp", "PNG picture (*.png)");
    // A new memory reads the store, as the next start of a program does.
    EXPECT_EQ(FilterMemory(path("store")).filterFor("open xls", kOpenData), 1);
    EXPECT_EQ(FilterMemory(path("store")).filterFor("save xls", kOpenData), -1);
    // The same filter under Russian captions is found by its patterns.
    const QStringList russian{"Книги Excel (*.xls *.xlsx *.ods)", "База данных TORVELL system (*.tsdb)"};
    EXPECT_EQ(FilterMemory(path("store")).filterFor("open xls", russian), 1);
    SettingsAccessor stored(path("store"));
    stored.OpenKey("SoftWare", false);
    stored.OpenKey("Torvell System", false);
    ASSERT_TRUE(stored.OpenKey("Filters", false));
    EXPECT_EQ(stored.ReadString("save bmp"), "*.png");
}

TEST_F(FilterMemoryTest, AFilterNoLongerOfferedIsForgottenAndTheRunRemembersWithoutAStore)
{
    install();
    FilterMemory(path("store")).remember("open xls", "Old kind (*.old)");
    EXPECT_EQ(FilterMemory(path("store")).filterFor("open xls", kOpenData), -1);

    FilterMemory(path("bare")).remember("open xls", kOpenData[2]);
    EXPECT_EQ(FilterMemory(path("bare")).filterFor("open xls", kOpenData), 2);
    EXPECT_FALSE(QDir(path("bare")).exists());
}

TEST(FilterPatterns, ThePatternsInTheLastParenthesesTellAFilter)
{
    EXPECT_EQ(FilterPatterns("Delimited text (*.csv *.tsv)"), "*.csv *.tsv");
    EXPECT_EQ(FilterPatterns("bitmap file(*.bmp)"), "*.bmp");
    EXPECT_EQ(FilterPatterns("Files (of a kind) (*.a)"), "*.a");
    EXPECT_EQ(FilterPatterns("All"), "All");
}
