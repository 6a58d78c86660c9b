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

TEST_F(RecentFilesTest, AnEntryOfTheWrongTypeCostsOnlyItselfAndIsTold)
{
    install();
    const QString values = path("store/SoftWare/Torvell System/Recent files/values.conf");
    SettingsAccessor accessor(path("store"));
    accessor.OpenKey("SoftWare", false);
    accessor.OpenKey("Torvell System", false);
    accessor.OpenKey("Recent files", true);
    write("store/SoftWare/Torvell System/Recent files/values.conf",
          "File1=dword:5\nFile2=sz:/data/a.tsdb\nFile3=sz:/data/b.tsp\n");
    QStringList notices;
    EXPECT_EQ(RecentFiles::Load(path("store"), &notices).paths(), QStringList({"/data/a.tsdb", "/data/b.tsp"}));
    EXPECT_EQ(notices, QStringList({"The settings file \"" + values
                                    + "\" holds \"File1=dword:5\" where a text belongs; that value is left out."}));
}

// Two windows, each with the list it read at its start: what one saved is
// kept by the other's save, and a file one took off stays off.
TEST_F(RecentFilesTest, ASaveMergesTheListWithTheStoredOne)
{
    install();
    RecentFiles first = RecentFiles::Load(path("store"));
    RecentFiles second = RecentFiles::Load(path("store"));
    first.add(path("a.tsp"));
    first.save(path("store"));
    second.add(path("b.tsdb"));
    second.save(path("store"));
    EXPECT_EQ(RecentFiles::Load(path("store")).paths(), QStringList({path("b.tsdb"), path("a.tsp")}));
    EXPECT_EQ(second.paths(), QStringList({path("b.tsdb"), path("a.tsp")}));

    first.remove(path("a.tsp"));
    first.save(path("store"));
    EXPECT_EQ(RecentFiles::Load(path("store")).paths(), QStringList({path("b.tsdb")}));
    // Opened again, it comes back first.
    first.add(path("a.tsp"));
    first.save(path("store"));
    EXPECT_EQ(RecentFiles::Load(path("store")).paths(), QStringList({path("a.tsp"), path("b.tsdb")}));

    // The merge keeps to the limit, this window's files first.
    for (int k = 0; k < RecentFiles::kLimit; ++k)
        second.add(path(QString("s%1.tsdb").arg(k)));
    second.save(path("store"));
    const QStringList stored = RecentFiles::Load(path("store")).paths();
    ASSERT_EQ(stored.size(), RecentFiles::kLimit);
    EXPECT_EQ(stored.front(), path("s7.tsdb"));
    EXPECT_FALSE(stored.contains(path("a.tsp")));
}
