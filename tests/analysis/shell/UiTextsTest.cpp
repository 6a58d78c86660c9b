// Texts the analysis window works with: the pause captions, compared as
// text in both languages, the file dialogs' filters and the command line.
#include "CommandLine.h"
#include "DesktopServices.h"
#include "FileKind.h"
#include "LanguageFile.h"
#include "PauseCaption.h"
#include "TimeText.h"
#include "UsageChecks.h"
#include <gtest/gtest.h>

namespace {
// One row gives a starting caption and the two results expected from it. Both results start from
// caption itself, so afterAbort is not what an abort after the toggle would give.
struct CaptionCase {
    const char* caption;
    const char* afterToggle;
    const char* afterAbort;
};

// Each language has its own pair, and a toggle swaps within the pair without crossing to the other
// language. An abort ends on the pair's running caption from either side: "Start" gives "Stop",
// and "Stop" stays "Stop".
const CaptionCase kCaptions[] = {
    {"Stop", "Start", "Stop"},
    {"Start", "Stop", "Stop"},
    {"Пауза", "Возобн.", "Пауза"},
    {"Возобн.", "Пауза", "Пауза"},
    // Captions of any other text, a near miss included, never change.
    {"Halt", "Halt", "Halt"},
    {"stop", "stop", "stop"},
    {"Stop ", "Stop ", "Stop "},
    {"", "", ""},
};
}

TEST(PauseCaption, TogglesAndResetsOnlyTheFourKnownTexts)
{
    for (const CaptionCase& c : kCaptions) {
        // The literals hold Cyrillic text, so they are decoded as UTF-8 before any comparison; the
        // functions under test work on QString.
        const QString caption = QString::fromUtf8(c.caption);
        // EXPECT carries on after a failure, so the caption is streamed to tell which row failed.
        EXPECT_EQ(PauseCaptionAfterToggle(caption), QString::fromUtf8(c.afterToggle)) << c.caption;
        EXPECT_EQ(PauseCaptionAfterAbort(caption), QString::fromUtf8(c.afterAbort)) << c.caption;
    }
}

// The time label follows the caption language; a language file without
// its line keeps the English text.
TEST(TimeText, FollowsTheCaptionLanguage)
{
    // Plain filler for the fixed part of a language file. The TimeLabel line has to come after
    // these kLanguageFileLines lines, which is why it is appended below.
    QStringList lines(kLanguageFileLines, QStringLiteral("caption"));
    EXPECT_EQ(TimeText(12), QStringLiteral("T= 12 s."));
    // current() is shared by the whole process, so a loaded caption outlives this statement. The
    // second load, without the line, checks the fallback and also leaves the English text for
    // tests that run later.
    AddedCaptions::current().load(lines + QStringList{QStringLiteral("TimeLabel=T= %1 с.")});
    EXPECT_EQ(TimeText(12), QStringLiteral("T= 12 с."));
    AddedCaptions::current().load(lines);
    EXPECT_EQ(TimeText(0), QStringLiteral("T= 0 s."));
}

TEST(DialogFilters, PairsOfCaptionAndPatterns)
{
    // The bar separates captions and patterns in turn, and the semicolons inside a pattern become
    // spaces: "Excel files" and "*.xls;*.xlsx" give "Excel files (*.xls *.xlsx)".
    EXPECT_EQ(DialogFilters("Excel files|*.xls;*.xlsx|TORVELL system data base|*.tsdb|TXT|*.txt"),
              QStringList({"Excel files (*.xls *.xlsx)", "TORVELL system data base (*.tsdb)", "TXT (*.txt)"}));
    // A caption that already ends in its pattern is kept as it is; the pattern must not appear
    // twice.
    EXPECT_EQ(DialogFilters("bitmap file(*.bmp)|*.bmp"), QStringList({"bitmap file(*.bmp)"}));
    EXPECT_TRUE(DialogFilters("").isEmpty());
}

TEST(CommandLine, NoSplashStandsBesideTheFileInEitherPlace)
{
    // The option must neither be taken for the file name nor hide it, whichever of the two comes
    // first.
    for (const QStringList& arguments : {QStringList{"--no-splash", "a.tsdb"}, QStringList{"a.tsdb", "--no-splash"}}) {
        const CommandLine line = ParseCommandLine(arguments);
        EXPECT_EQ(line.mode, CommandLine::Mode::Window);
        EXPECT_FALSE(line.splash);
        EXPECT_EQ(line.file, "a.tsdb");
    }
    // Without the option the splash stays on, so the FALSE above comes from the argument and not
    // from a default.
    EXPECT_TRUE(ParseCommandLine({"a.tsdb"}).splash);
    EXPECT_TRUE(CommandLineUsage().contains("--no-splash"));
    EXPECT_TRUE(CommandLineUsage().contains("TORVELL_NO_SPLASH"));
}

// --help names every option the parser compares arguments with and every
// kind of file the program opens.
TEST(CommandLineUsage, NamesEveryOptionAndFileKind)
{
    const QString usage = CommandLineUsage();
    // The options are collected from the sources themselves, so one added to the parser but not to
    // the usage text fails here with no list to maintain.
    const QStringList options =
        OptionsWrittenIn({QStringLiteral(TORVELL_SOURCE_DIR "/analysis/ui/shell/CommandLine.cpp"),
                          QStringLiteral(TORVELL_SOURCE_DIR "/analysis/ui/shell/main.cpp")});
    // Two options known to exist guard the next check: an empty list would have nothing missing
    // and pass without proving anything.
    EXPECT_TRUE(options.contains("--render") && options.contains("--no-splash")) << options.join(' ').toStdString();
    // Joining the missing names and comparing with an empty text makes a failure print the names
    // instead of a bare false.
    EXPECT_EQ(MissingFromUsage(usage, options).join(" ").toStdString(), "");
    EXPECT_EQ(MissingFromUsage(usage, FileKindExtensions()).join(" ").toStdString(), "");
}

TEST(CommandLine, FollowStandsBesideTheFileAndTheSplashInAnyPlace)
{
    for (const QStringList& arguments :
         {QStringList{"--follow", "log.csv"}, QStringList{"log.csv", "--no-splash", "--follow"}}) {
        // In the second list the file comes first and another option stands between it and
        // --follow, so neither position nor neighbours may matter.
        const CommandLine line = ParseCommandLine(arguments);
        EXPECT_TRUE(line.follow);
        EXPECT_EQ(line.file, "log.csv");
    }
    EXPECT_FALSE(ParseCommandLine({"log.csv"}).follow);
    EXPECT_TRUE(CommandLineUsage().contains("--follow"));
}
