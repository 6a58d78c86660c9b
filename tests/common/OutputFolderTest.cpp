// The folder a command writes into: what it made goes again when nothing
// was written there; what was there before, or holds anything, stays.
#include "FailureMessage.h"
#include "OutputFolder.h"
#include "TempFolder.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
class OutputFolderTest : public TempFolder {};
}

TEST_F(OutputFolderTest, WhatItMadeGoesWhenNothingWasWritten)
{
    {
        const OutputFolder folder(path("new/deeper/out"));
        EXPECT_TRUE(QFileInfo(path("new/deeper/out")).isDir());
    }
    EXPECT_FALSE(QFileInfo::exists(path("new")));
    EXPECT_TRUE(QFileInfo(path(".")).isDir());
}

TEST_F(OutputFolderTest, AFolderThatHoldsAFileOrWasThereBeforeStays)
{
    {
        const OutputFolder folder(path("new/out"));
        write("new/out/graph.png", "picture");
    }
    EXPECT_EQ(read("new/out/graph.png"), "picture");

    ASSERT_TRUE(QDir().mkpath(path("there")));
    {
        const OutputFolder folder(path("there/out"));
    }
    EXPECT_TRUE(QFileInfo(path("there")).isDir());
    EXPECT_FALSE(QFileInfo::exists(path("there/out")));
}

TEST_F(OutputFolderTest, AFolderThatCannotBeMadeIsNamed)
{
    write("file", "not a folder");
    EXPECT_EQ(FailureMessage([&] { OutputFolder folder(path("file/out")); }),
              "Cannot create the folder \"" + path("file/out").toStdString() + "\".");
}
