/*
 * Runs Plot studio's batch mode inside the test process and checks its exit code, its two output
 * streams and the bytes of the files it writes. The tests pass an argument list through runBatch,
 * then read the target back with contents. Code 0 means success, 1 a failure met in the work, an
 * unreadable number or a wrong step included, and 2 arguments refused as a colour, a tolerance or
 * a usage. The last test compares the help text with the options found in the program's own
 * sources.
 */
#include "BatchMode.h"
#include "FormulaOfX.h"
#include "SeriesFile.h"
#include "Tabulation.h"
#include "TorvellVersion.h"
#include "UsageChecks.h"
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct BatchRun {
    int code;
    QString out;
    QString err;
};

// The separator stands in for the user's decimal mark; with the default comma a step is given as
// "0,5".
BatchRun runBatch(const QStringList& arguments, QChar separator = u',')
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int code = RunBatch(arguments, separator, outStream, errStream);
    // The strings are copied into the result while the streams still exist, so the flush has to
    // come before the return.
    outStream.flush();
    errStream.flush();
    return {code, out, err};
}

// Reads without text translation, so the \r\n line ends count in a comparison. A file that cannot
// be opened gives "(missing)", which an empty file does not.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// GoogleTest makes a new fixture for each test, so each has its own folder and finds no file of
// another test there.
class BatchMode : public testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir;
};

TEST_F(BatchMode, TabulateWritesWhatSaveAsWritesAfterConstruct)
{
    // Five points, x = -1, -0.5, 0, 0.5 and 1: the file holds the formula, then only the y values.
    const BatchRun run = runBatch({"--tabulate", "x^2", "-1", "1", "0,5", path("s.txt")});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(contents(path("s.txt")), QByteArray("x^2\r\n1\r\n0,25\r\n0\r\n0,25\r\n1\r\n"));

    // The user's separator in the fields and in the file.
    EXPECT_EQ(runBatch({"--tabulate", "x/2", "1", "-1", "1.0", path("p.txt")}, u'.').code, 0);
    // The interval is given backwards, from 1 to -1, yet the values start at its lower end: x =
    // -1, 0, 1 gives -0.5, 0, 0.5.
    EXPECT_EQ(contents(path("p.txt")), QByteArray("x/2\r\n-0.5\r\n0\r\n0.5\r\n"));
}

// A long tabulation is computed and written a stretch at a time: the file is
// the one a Construct's Save writes, and a point that fails in a later
// stretch leaves the target as it was.
TEST_F(BatchMode, TabulateWritesALongSeriesStretchByStretch)
{
    const TabulationInterval interval{0, 6, false};
    // The reference series: its roughly 600,000 points are computed in a single EvaluateNext call,
    // so a slip where two stretches of the batch run meet would show as a difference in the bytes.
    Tabulation construct(FormulaOfX(QStringLiteral("sin (x/2)*2x^2"), u','), interval, 0.00001L);
    construct.EvaluateNext(construct.count());
    WriteSeriesFile(path("construct.txt"), QStringLiteral("sin (x/2)*2x^2"), construct.plotY, u',');
    EXPECT_EQ(runBatch({"--tabulate", "sin (x/2)*2x^2", "0", "6", "0,00001", path("batch.txt")}).code, 0);
    EXPECT_EQ(contents(path("batch.txt")), contents(path("construct.txt")));

    QFile old(path("old.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old\r\n");
    old.close();
    // The divisor is zero at x = 5, some 500,000 steps in, when most of the series is already
    // computed.
    const BatchRun failing = runBatch({"--tabulate", "1/(x-5)", "0", "6", "0,00001", path("old.txt")});
    EXPECT_EQ(failing.code, 1);
    EXPECT_EQ(failing.err, QStringLiteral("Floating point division by zero\n"));
    EXPECT_EQ(contents(path("old.txt")), QByteArray("old\r\n"));
}

TEST_F(BatchMode, DigitizeWritesWhatDigitizeWrites)
{
    // A value is the picture's height less the pixel's row: column 0 gives 4 - 1 = 3. Column 2
    // matches in rows 0 and 3 and the upper one counts, 4 - 0 = 4. Column 1 has no match and gets
    // no line.
    QImage picture(3, 4, QImage::Format_RGB888);
    picture.fill(Qt::white);
    picture.setPixel(0, 1, qRgb(10, 20, 30));
    picture.setPixel(2, 0, qRgb(10, 20, 30));
    picture.setPixel(2, 3, qRgb(10, 20, 30));
    ASSERT_TRUE(picture.save(path("p.bmp"), "BMP"));
    const BatchRun run = runBatch({"--digitize", path("p.bmp"), "10,20,30", path("d.txt")});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(contents(path("d.txt")), QByteArray("default\r\n3\r\n4\r\n"));

    // A shade of the colour counts within the tolerance.
    picture.setPixel(1, 2, qRgb(14, 16, 30));
    ASSERT_TRUE(picture.save(path("p.bmp"), "BMP"));
    // The new pixel differs from the colour by 4, 4 and 0. Tolerance 4 takes it, so the limit is
    // inclusive and holds for each channel by itself, not for their sum of 8; column 1 then gives
    // 4 - 2 = 2.
    for (const auto& [tolerance, written] :
         {std::pair{"0", "default\r\n3\r\n4\r\n"}, std::pair{"4", "default\r\n3\r\n2\r\n4\r\n"}}) {
        const BatchRun near =
            runBatch({"--digitize", path("p.bmp"), "10,20,30", path("t.txt"), "--tolerance", tolerance});
        EXPECT_EQ(near.code, 0) << near.err.toStdString();
        EXPECT_EQ(contents(path("t.txt")), QByteArray(written)) << tolerance;
    }
}

TEST_F(BatchMode, FailuresGoToStandardErrorWithTheSystemsMessage)
{
    QFile notBitmap(path("n.bmp"));
    ASSERT_TRUE(notBitmap.open(QIODevice::WriteOnly));
    notBitmap.write("not a picture");
    notBitmap.close();
    // The step 21 is longer than the interval of 20. The refused colour and tolerances name the
    // same unreadable n.bmp, so their code 2 also shows that arguments are judged before the
    // picture.
    const struct {
        QStringList arguments;
        int code;
        QString err;
    } cases[] = {
        {{"--tabulate", "x", "-10", "10", "21", path("o.txt")}, 1, "Неверный шаг\n"},
        {{"--tabulate", "1/x", "-1", "1", "1", path("o.txt")}, 1, "Floating point division by zero\n"},
        {{"--tabulate", "x", "-10", "ten", "1", path("o.txt")}, 1, "'ten' is not a valid floating point value\n"},
        {{"--tabulate", "x", "0", "1", "1", path("no/dir/o.txt")}, 1, ""},
        {{"--digitize", path("n.bmp"), "0,0,0", path("o.txt")}, 1, "Bitmap image is not valid\n"},
        {{"--digitize", path("n.bmp"), "0,0,256", path("o.txt")},
         2,
         "'0,0,256' is not a colour: give R,G,B, each from 0 to 255\n"},
        {{"--digitize", path("n.bmp"), "0,0,0", path("o.txt"), "--tolerance", "256"},
         2,
         "'256' is not a tolerance: give a whole number from 0 to 255\n"},
        {{"--digitize", path("n.bmp"), "0,0,0", path("o.txt"), "--tolerance", "-1"},
         2,
         "'-1' is not a tolerance: give a whole number from 0 to 255\n"},
    };
    for (const auto& c : cases) {
        const BatchRun run = runBatch(c.arguments);
        EXPECT_EQ(run.code, c.code) << c.arguments.join(' ').toStdString();
        // An empty err marks the case whose output folder does not exist; only the start of its
        // message is compared.
        if (!c.err.isEmpty())
            EXPECT_EQ(run.err, c.err);
        else
            EXPECT_TRUE(run.err.startsWith("Cannot create file")) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // One check serves the cases that name o.txt, among them 1/x, which fails only at its second
    // point.
    EXPECT_FALSE(QFile::exists(path("o.txt")));
}

TEST_F(BatchMode, HelpExplainsBothModesVersionTellsItAndWrongArgumentsShowTheHelp)
{
    const BatchRun help = runBatch({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.contains("--tabulate FORMULA START END STEP OUTPUT"));
    EXPECT_TRUE(help.out.contains("--digitize PICTURE R,G,B OUTPUT [--tolerance N]"));
    const BatchRun version = runBatch({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, QString("Plot_studio %1\n").arg(kTorvellVersion));
    // In turn: too few fields, an unknown option, an extra argument, a bare file name, a tolerance
    // without its number, and an unknown option after a complete command.
    for (const QStringList& wrong :
         {QStringList{"--tabulate", "x"}, QStringList{"--draw"}, QStringList{"--version", "x"}, QStringList{"file.txt"},
          QStringList{"--digitize", "p.bmp", "0,0,0", "o.txt", "--tolerance"},
          QStringList{"--digitize", "p.bmp", "0,0,0", "o.txt", "--level", "2"}}) {
        const BatchRun run = runBatch(wrong);
        EXPECT_EQ(run.code, 2);
        EXPECT_TRUE(run.err.contains("Usage:"));
    }
}

}

// --help names every option the parser compares arguments with and every
// kind of picture Digitize reads.
TEST(BatchUsage, NamesEveryOptionAndPictureKind)
{
    const BatchRun help = runBatch({"--help"});
    ASSERT_EQ(help.code, 0);
    // The sources are read while the test runs, so the source tree must still be at the path
    // compiled in.
    const QStringList options = OptionsWrittenIn({QStringLiteral(TORVELL_SOURCE_DIR "/plotstudio/core/BatchMode.cpp"),
                                                  QStringLiteral(TORVELL_SOURCE_DIR "/plotstudio/main.cpp")});
    // Guards the next check: a scan that found no options would leave nothing to miss, and the
    // help would pass unexamined.
    EXPECT_TRUE(options.contains("--digitize") && options.contains("--log-y")) << options.join(' ').toStdString();
    EXPECT_EQ(MissingFromUsage(help.out, options).join(" ").toStdString(), "");
    EXPECT_EQ(MissingFromUsage(help.out, {".bmp", ".png", ".jpg", ".gif"}).join(" ").toStdString(), "");
}
