#include "AddedCaptions.h"
#include "LanguageFile.h"
#include <gtest/gtest.h>

namespace {
// A language file of the layout's 54 lines, then the given added lines.
QStringList languageFile(const QStringList& added)
{
    QStringList lines;
    for (int k = 0; k < kLanguageFileLines; ++k)
        lines << QStringLiteral("line %1").arg(k);
    return lines + added;
}
}

TEST(AddedCaptions, TakesNamedLinesAfterTheLayoutAndFallsBackToEnglish)
{
    AddedCaptions& captions = AddedCaptions::current();
    captions.load(languageFile({QStringLiteral("SavePoints=Сохранить точки..."), QStringLiteral("not a caption"),
                                QStringLiteral("Axes=Оси=и деления"), QStringLiteral("=no name")}));
    EXPECT_EQ(AddedCaption("SavePoints", "Save points..."), QStringLiteral("Сохранить точки..."));
    // Only the first "=" ends the name.
    EXPECT_EQ(AddedCaption("Axes", "Axes"), QStringLiteral("Оси=и деления"));
    EXPECT_EQ(AddedCaption("RecentFiles", "Recent files"), QStringLiteral("Recent files"));

    // A file of only the layout's lines: every added caption in English.
    captions.load(languageFile({}));
    EXPECT_EQ(AddedCaption("SavePoints", "Save points..."), QStringLiteral("Save points..."));

    // Named lines inside the layout's 54 are captions of the layout, not added ones.
    QStringList early = languageFile({});
    early[3] = QStringLiteral("SavePoints=wrong");
    captions.load(early);
    EXPECT_EQ(AddedCaption("SavePoints", "Save points..."), QStringLiteral("Save points..."));
}

TEST(AddedCaptions, FollowersSeeEverySwitchWhileTheyLive)
{
    QStringList seen;
    {
        QObject follower;
        FollowAddedCaptions(&follower, [&] { seen << AddedCaption("Axes", "Axes"); });
        AddedCaptions::current().load(languageFile({QStringLiteral("Axes=Оси")}));
    }
    AddedCaptions::current().load(languageFile({}));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Axes"), QStringLiteral("Оси")}));
}
