/*
 * Runs the converter's command-line mode and checks its exit code, its two output streams and the
 * files it leaves. Most tests call the mode inside the test process through run(); the two that
 * need a limited file size or a changed environment start the real program. The codes expected are
 * 0 for success, even with remarks on standard error, 1 for a conversion that failed or was
 * refused, and 2 for wrong arguments.
 */
#include "BatchConversion.h"
#include "ChildFileSizeLimit.h"
#include "FileKind.h"
#include "TableFiles.h"
#include "TextFile.h"
#include "TorvellVersion.h"
#include "UsageChecks.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Outcome {
    int code;
    QString out;
    QString err;
};

Outcome run(const QStringList& arguments)
{
    Outcome outcome;
    // A text stream over a QString appends to it directly, so the texts are complete at the return
    // without a flush.
    QTextStream out(&outcome.out);
    QTextStream err(&outcome.err);
    // The separator is fixed to a point, so the expected texts do not depend on the machine's
    // locale.
    outcome.code = RunBatchConversion(arguments, out, err, QLatin1Char('.'));
    return outcome;
}

class Batch : public ::testing::Test {
protected:
    QString file(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir;
};

// Decides between window and batch mode from the arguments alone. One bare file name opens the
// window, while two mean a conversion even without --convert.
TEST(BatchInvocation, TheToolkitsOwnOptionsAndOneFileToOpenLeaveTheWindowOn)
{
    EXPECT_FALSE(IsBatchInvocation({}));
    EXPECT_FALSE(IsBatchInvocation({QStringLiteral("-platform"), QStringLiteral("offscreen")}));
    EXPECT_FALSE(IsBatchInvocation({QStringLiteral("table.xlsx")}));
    EXPECT_TRUE(IsBatchInvocation({QStringLiteral("--convert"), QStringLiteral("a.txt"), QStringLiteral("b.tsdb")}));
    EXPECT_TRUE(IsBatchInvocation({QStringLiteral("--help")}));
    EXPECT_TRUE(IsBatchInvocation({QStringLiteral("--version")}));
    EXPECT_TRUE(IsBatchInvocation({QStringLiteral("a.xlsx"), QStringLiteral("b.tsdb")}));
}

TEST_F(Batch, HelpAndVersionSucceed)
{
    const Outcome outcome = run({QStringLiteral("--help")});
    EXPECT_EQ(outcome.code, 0);
    EXPECT_TRUE(outcome.out.contains(QLatin1String("--convert INPUT OUTPUT")));
    EXPECT_TRUE(outcome.err.isEmpty());

    const Outcome version = run({QStringLiteral("--version")});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, QStringLiteral("TORVELL_converter %1\n").arg(QLatin1String(kTorvellVersion)));
}

TEST_F(Batch, WrongArgumentsExitWithTwoAndTheUsage)
{
    // In order: no output, an unknown option, an unknown input kind, an option without its value,
    // three values out of range, a header option for a data-base source, and a target that is no
    // output kind. None of these input files exists, yet the code is 2 and not the 1 of a failed
    // read, so the arguments are judged before a file is opened.
    const QStringList cases[] = {
        {QStringLiteral("--convert"), QStringLiteral("a.txt")},
        {QStringLiteral("--frobnicate")},
        {QStringLiteral("--convert"), QStringLiteral("a.dat"), QStringLiteral("b.tsdb")},
        {QStringLiteral("--convert"), QStringLiteral("a.csv"), QStringLiteral("b.tsdb"), QStringLiteral("--delimiter")},
        {QStringLiteral("--convert"), QStringLiteral("a.csv"), QStringLiteral("b.tsdb"), QStringLiteral("--delimiter"),
         QStringLiteral("|")},
        {QStringLiteral("--convert"), QStringLiteral("a.csv"), QStringLiteral("b.tsdb"), QStringLiteral("--decimal"),
         QStringLiteral(";")},
        {QStringLiteral("--convert"), QStringLiteral("a.csv"), QStringLiteral("b.tsdb"), QStringLiteral("--header"),
         QStringLiteral("-1")},
        {QStringLiteral("--convert"), QStringLiteral("a.tsdb"), QStringLiteral("b.csv"), QStringLiteral("--header"),
         QStringLiteral("1")},
        {QStringLiteral("--convert"), QStringLiteral("a.txt"), QStringLiteral("b.txt")},
    };
    for (const QStringList& arguments : cases) {
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.code, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(outcome.err.contains(QLatin1String("Usage:"))) << outcome.err.toStdString();
    }
}

TEST_F(Batch, ConvertsATextFileToADataBaseAndOnToAWorkbook)
{
    // The values use both separators on purpose: "2,5" must be read as a number and reach the data
    // base as "2.5".
    WriteTextFile(file("series.txt"), {QStringLiteral("Напряжение"), QStringLiteral("1.5"), QStringLiteral("2,5")});
    Outcome outcome = run({QStringLiteral("--convert"), file("series.txt"), file("series.tsdb")});
    ASSERT_EQ(outcome.code, 0) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.out.contains(QLatin1String("Converting completed")));
    EXPECT_EQ(ReadTextFile(file("series.tsdb")),
              (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("Напряжение"),
                           QStringLiteral("1.5"), QStringLiteral("2.5")}));

    // A target named .xls is written as .xlsx.
    outcome = run({QStringLiteral("--convert"), file("series.tsdb"), file("series.xls")});
    ASSERT_EQ(outcome.code, 0) << outcome.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file("series.xls")));
    const TDataTable table = ReadTableFile(SourceKind::Workbook, file("series.xlsx"), QLatin1Char('.'));
    EXPECT_EQ(table.Cells(0, 0), QStringLiteral("Напряжение"));
    EXPECT_EQ(table.Cells(0, 2), QStringLiteral("2.5"));
}

TEST_F(Batch, EmptyCellsInsideAColumnAreSaidOnStandardError)
{
    // The null string becomes an empty line, a gap between 313 and 315. In the data base 315 would
    // move up into its place, which is why the converter speaks up though it succeeds.
    WriteTextFile(file("gap.txt"), {QStringLiteral("CO2"), QStringLiteral("313"), QString(), QStringLiteral("315")});
    Outcome outcome = run({QStringLiteral("--convert"), file("gap.txt"), file("gap.tsdb")});
    ASSERT_EQ(outcome.code, 0) << outcome.err.toStdString();
    EXPECT_EQ(outcome.err.trimmed(),
              "column 'CO2': 1 empty cell; in a data-base file the values below each gap move up");
    // A workbook holds the gap: nothing to say.
    outcome = run({QStringLiteral("--convert"), file("gap.txt"), file("gap.xlsx")});
    ASSERT_EQ(outcome.code, 0) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
}

// Gives the raw bytes, so line ends are compared too. A file that cannot be opened gives an empty
// array, which fails against the non-empty texts expected here.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Text cells once vanished into new columns with only "Converting
// completed"; --strict refuses such a table and writes nothing.
TEST_F(Batch, TextCellsAreSaidAndStrictRefusesThem)
{
    WriteTextFile(file("text.csv"), {QStringLiteral("a,b"), QStringLiteral("1,x"), QStringLiteral("2,y")});
    Outcome outcome = run({QStringLiteral("--convert"), file("text.csv"), file("text.tsdb")});
    ASSERT_EQ(outcome.code, 0) << outcome.err.toStdString();
    // Rows are counted from the first one below the header, so "x" is in row 1 and "y" in row 2.
    EXPECT_EQ(outcome.err.trimmed(),
              "column 'b': 2 text cells (rows 1 and 2); in a data-base file each opens a column of its own");
    // Without this removal the file from the first run would still be there, and the check that
    // --strict wrote nothing would fail.
    QFile::remove(file("text.tsdb"));
    outcome = run({QStringLiteral("--convert"), file("text.csv"), file("text.tsdb"), QStringLiteral("--strict")});
    EXPECT_EQ(outcome.code, 1);
    EXPECT_TRUE(outcome.err.contains("2 text cells")) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.contains("Nothing was written")) << outcome.err.toStdString();
    EXPECT_FALSE(QFile::exists(file("text.tsdb")));
    // A table the data-base file holds, and any table to a workbook, pass.
    WriteTextFile(file("plain.csv"), {QStringLiteral("a,b"), QStringLiteral("1,2")});
    for (const char* output : {"plain.tsdb", "text.xlsx"}) {
        // Picks the source by the target's name: plain.tsdb comes from the table of numbers,
        // text.xlsx from the one with text cells, which a workbook can hold.
        const char* input = QByteArray(output).startsWith("plain") ? "plain.csv" : "text.csv";
        outcome = run({QStringLiteral("--convert"), file(input), file(output), QStringLiteral("--strict")});
        EXPECT_EQ(outcome.code, 0) << output << outcome.err.toStdString();
        EXPECT_TRUE(QFile::exists(file(output))) << output;
    }
}

// A logger's file through the converter: to a workbook and a data base and
// back to CSV gives the cells it started with, numbers with ".".
TEST_F(Batch, DelimitedTextRoundTripsThroughTheConverter)
{
    // Holds what the reader must work out by itself: a remark line before the table, ";" between
    // cells, a quoted name containing that delimiter, a row of units and decimal commas.
    const QByteArray logger = "# logger 12\r\nTime;\"U; mean\"\r\ns;V\r\n0;1,5\r\n0,5;-2,25\r\n1;3\r\n";
    QFile source(file("log.csv"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write(logger);
    source.close();
    // The remark is gone and each unit has joined its name, so "Time" and "s" give "Time, s",
    // quoted because of its comma. The row "0,5;-2,25" becomes "0.5,-2.25".
    const QByteArray expected = "\"Time, s\",\"U; mean, V\"\r\n0,1.5\r\n0.5,-2.25\r\n1,3\r\n";
    // The direct conversion comes first, so a fault in reading the logger's file shows here and
    // not as a loss in the workbook or data base.
    ASSERT_EQ(run({QStringLiteral("--convert"), file("log.csv"), file("direct.csv")}).code, 0);
    EXPECT_EQ(contentOf(file("direct.csv")), expected);
    for (const char* middle : {"middle.xlsx", "middle.tsdb"}) {
        Outcome outcome = run({QStringLiteral("--convert"), file("log.csv"), file(middle)});
        ASSERT_EQ(outcome.code, 0) << outcome.err.toStdString();
        outcome = run({QStringLiteral("--convert"), file(middle), file("back.csv")});
        // The second pass writes over the first one's back.csv; this check keeps a failed run from
        // being compared with the older file.
        ASSERT_EQ(outcome.code, 0) << outcome.err.toStdString();
        EXPECT_EQ(contentOf(file("back.csv")), expected) << middle;
    }
}

TEST_F(Batch, OptionsOverrideDetectionAndReadATextFileAsATable)
{
    WriteTextFile(file("scope.txt"), {QStringLiteral("1;2,5"), QStringLiteral("3;4")});
    // Without options a .txt is one column, as always.
    ASSERT_EQ(run({QStringLiteral("--convert"), file("scope.txt"), file("plain.csv")}).code, 0);
    // Each line stays one cell. "3;4" is quoted although it has no comma, so the writer quotes for
    // a semicolon as well.
    EXPECT_EQ(contentOf(file("plain.csv")), QByteArray("\"1;2,5\"\r\n\"3;4\"\r\n"));
    // With these options "1;2,5" splits into 1 and 2.5. A header of 0 rows makes the first line
    // data, and the columns get numbered names instead.
    const Outcome outcome = run({QStringLiteral("--convert"), file("scope.txt"), file("table.csv"),
                                 QStringLiteral("--delimiter"), QStringLiteral(";"), QStringLiteral("--decimal"),
                                 QStringLiteral(","), QStringLiteral("--header"), QStringLiteral("0")});
    ASSERT_EQ(outcome.code, 0) << outcome.err.toStdString();
    EXPECT_EQ(contentOf(file("table.csv")), QByteArray("Column 1,Column 2\r\n1,2.5\r\n3,4\r\n"));
}

TEST_F(Batch, AFailedReadExitsWithOneAndTheMessageAndWritesNothing)
{
    // Plain text under a workbook's name: the extension is accepted as an argument, so the failure
    // comes from the contents and gives 1, not 2.
    WriteTextFile(file("fake.xlsx"), {QStringLiteral("2"), QStringLiteral("2")});
    const Outcome outcome = run({QStringLiteral("--convert"), file("fake.xlsx"), file("out.tsdb")});
    EXPECT_EQ(outcome.code, 1);
    EXPECT_TRUE(outcome.err.contains(QLatin1String("is not a workbook"))) << outcome.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file("out.tsdb")));
}

// A disk that fills up during the write (here: the file size limit of a
// shell's "ulimit -f") is a failure with the system's reason, never
// "Converting completed" nor the end of the program by a signal, and the old
// workbook stays, with nothing beside it.
TEST_F(Batch, AFullDiskExitsWithOneAndKeepsTheOldWorkbook)
{
    QStringList lines{QStringLiteral("Напряжение")};
    // Scatters the digits so that the zipped workbook stays well above the size limit; a regular
    // series would shrink too far. The values are the same on each run: i = 1 gives 54435579 after
    // the remainder, written as 54435.579.
    for (int i = 0; i < 20000; ++i)
        lines << QString::number(i * 2654435761ULL % 100000007ULL / 1000.0, 'g', 10);
    WriteTextFile(file("long.txt"), lines);
    WriteTextFile(file("short.txt"), {QStringLiteral("old"), QStringLiteral("1")});
    // Made in the test process, where no limit applies, so there is a whole workbook to lose.
    ASSERT_EQ(run({QStringLiteral("--convert"), file("short.txt"), file("out.xlsx")}).code, 0);
    QFile old(file("out.xlsx"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    old.close();

    QProcess process;
    // The limit of 16384 bytes has to be set before the start and belongs to the child. In the
    // test process it would also hit the files the tests write.
    LimitChildFileSize(process, rlim_t{16} * 1024);
    process.start(QStringLiteral(TORVELL_CONVERTER_PROGRAM),
                  {QStringLiteral("--convert"), file("long.txt"), file("out.xlsx")});
    ASSERT_TRUE(process.waitForFinished(20000));
    // Going over the limit raises a signal that ends a process by default. A normal exit shows
    // that the program got a write error instead and could report it.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_FALSE(process.readAllStandardOutput().contains("Converting completed"));
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()).trimmed().toStdString(),
              "Cannot create file \"" + file("out.xlsx").toStdString() + "\". File too large");
    // Opened again by name, so a file put in the old one's place would be noticed.
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"long.txt", "out.xlsx", "short.txt"}));
}

TEST_F(Batch, TheProgramRunsTheModeWithoutADisplay)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both variables go: a platform such as "offscreen" inherited from the test run would hide a
    // need for a display. The rest of the environment stays as it was.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    // The input is missing on purpose. The message about opening it shows that the program got as
    // far as the conversion, which a start that failed for want of a display would not.
    process.start(QStringLiteral(TORVELL_CONVERTER_PROGRAM),
                  {QStringLiteral("--convert"), file("missing.txt"), file("out.tsdb")});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(QString::fromLocal8Bit(process.readAllStandardError()).startsWith(QStringLiteral("Cannot open file")));
}

}

// --help names every option the parser compares arguments with and every
// kind of file the converter reads and writes.
TEST(ConverterUsage, NamesEveryOptionAndFileKind)
{
    const Outcome help = run({"--help"});
    ASSERT_EQ(help.code, 0);
    // The options are gathered from the sources, so one added to the parser but not to the help
    // text fails here without a change to this test.
    const QStringList options =
        OptionsWrittenIn({QStringLiteral(TORVELL_SOURCE_DIR "/converter/core/BatchConversion.cpp"),
                          QStringLiteral(TORVELL_SOURCE_DIR "/converter/main.cpp")});
    // Guards the next check: if the search found no options, nothing could be missing from the
    // usage and the test would pass without testing.
    EXPECT_TRUE(options.contains("--convert") && options.contains("--header")) << options.join(' ').toStdString();
    EXPECT_EQ(MissingFromUsage(help.out, options).join(" ").toStdString(), "");
    QStringList kinds = FileKindExtensions();
    kinds.removeAll(".tsp");  // projects are the analysis program's
    EXPECT_EQ(MissingFromUsage(help.out, kinds).join(" ").toStdString(), "");
}
