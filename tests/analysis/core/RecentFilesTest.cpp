// The recent files: newest first, each file once, at most eight, kept in
// the store the installation made.
#include "RecentFiles.h"
#include "SettingsStore.h"
#include "TempFolder.h"

namespace {
class RecentFilesTest : public TempFolder {
protected:
    void install() const
    {
        SettingsAccessor accessor(path("store"));
        accessor.OpenKey("SoftWare", true);
        accessor.OpenKey("Torvell System", true);
    }
};
}

TEST_F(RecentFilesTest, NewestFirstEachOnceAtMostEight)
{
    RecentFiles recent;
    for (int k = 1; k <= 10; ++k)
        recent.add(path(QString("f%1.tsdb").arg(k)));
    recent.add(path("f5.tsdb"));
    ASSERT_EQ(recent.paths().size(), RecentFiles::kLimit);
    EXPECT_EQ(recent.paths().front(), path("f5.tsdb"));
    EXPECT_EQ(recent.paths()[1], path("f10.tsdb"));
    EXPECT_EQ(recent.paths().back(), path("f3.tsdb"));
    EXPECT_EQ(recent.paths().count(path("f5.tsdb")), 1);
    // The same file by another way of writing its path is the same entry.
    recent.add(path("sub/../f10.tsdb"));
    EXPECT_EQ(recent.paths().front(), path("f10.tsdb"));
    EXPECT_EQ(recent.paths().count(path("f10.tsdb")), 1);
    recent.remove(path("f10.tsdb"));
    EXPECT_EQ(recent.paths().front(), path("f5.tsdb"));
}

TEST_F(RecentFilesTest, KeptInTheStoreOnlyWhereTheInstallationMadeIt)
{
    RecentFiles recent;
    recent.add(path("a.tsp"));
    recent.add(path("b.xlsx"));
    recent.save(path("store"));
    EXPECT_TRUE(RecentFiles::Load(path("store")).paths().isEmpty());

    install();
    recent.save(path("store"));
    EXPECT_EQ(RecentFiles::Load(path("store")).paths(), QStringList({path("b.xlsx"), path("a.tsp")}));
    recent.remove(path("b.xlsx"));
    recent.save(path("store"));
    EXPECT_EQ(RecentFiles::Load(path("store")).paths(), QStringList({path("a.tsp")}));
}
