// The folder each kind of file was last chosen in: the home folder the
// first time, kept per kind in the store that the installation made, for
// the run only without it, and never a folder that is gone.
#include "FolderMemory.h"
#include "SettingsStore.h"
#include "TempFolder.h"
#include <QDir>

namespace {
class FolderMemoryTest : public TempFolder {
protected:
    QString folder(const QString& name) const
    {
        QDir().mkpath(path(name));
        return path(name);
    }
    // The installation step's key.
    void install() const
    {
        SettingsAccessor accessor(path("store"));
        accessor.OpenKey("SoftWare", true);
        accessor.OpenKey("Torvell System", true);
    }
};
}

TEST_F(FolderMemoryTest, EachKindStartsAtHomeThenWhereItsLastFileWas)
{
    install();
    FolderMemory memory(path("store"));
    EXPECT_EQ(memory.folderFor("tsp"), QDir::homePath());
    memory.remember("tsp", folder("projects") + "/a.tsp");
    memory.remember("xls", folder("tables") + "/b.xlsx");
    EXPECT_EQ(FolderMemory(path("store")).folderFor("tsp"), path("projects"));
    EXPECT_EQ(FolderMemory(path("store")).folderFor("xls"), path("tables"));
    SettingsAccessor stored(path("store"));
    stored.OpenKey("SoftWare", false);
    stored.OpenKey("Torvell System", false);
    ASSERT_TRUE(stored.OpenKey("Folders", false));
    EXPECT_EQ(stored.ReadString("tsp"), path("projects"));
}

TEST_F(FolderMemoryTest, WithoutTheInstallationsKeyTheRunStillRemembers)
{
    FolderMemory(path("bare")).remember("bmp", folder("pictures") + "/c.bmp");
    EXPECT_EQ(FolderMemory(path("bare")).folderFor("bmp"), path("pictures"));
    EXPECT_FALSE(QDir(path("bare")).exists());
}

TEST_F(FolderMemoryTest, AFolderThatIsGoneGivesHome)
{
    install();
    FolderMemory memory(path("store"));
    memory.remember("txt", folder("gone") + "/d.txt");
    QDir(path("gone")).removeRecursively();
    EXPECT_EQ(memory.folderFor("txt"), QDir::homePath());
}

TEST(FolderKindOfFilters, TheFirstPatternOfTheFirstFilterNamesTheKind)
{
    EXPECT_EQ(FolderKindOfFilters({"Excel files (*.xls *.xlsx *.ods)", "TXT (*.txt)"}), "xls");
    EXPECT_EQ(FolderKindOfFilters({"bitmap file(*.bmp)"}), "bmp");
    EXPECT_EQ(FolderKindOfFilters({"TORVELL system project(*.TSP)"}), "tsp");
    EXPECT_EQ(FolderKindOfFilters({}), "any");
}
