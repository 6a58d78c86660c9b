/*
 * Checks how pixels of a picture become values on calibrated axes, first on the axis calculation
 * alone and then through whole batch runs that digitize a picture into a file. The batch tests
 * draw a small picture, save it to a temporary directory, run the command on it and compare the
 * exit code, the error text and the bytes written. The last tests hand LoadPicture files it has to
 * refuse, one for its size and one for its contents.
 */
#include "AxisCalibration.h"
#include "BatchMode.h"
#include "Failure.h"
#include "PictureCalibration.h"
#include "PictureFile.h"
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

// The name given here is the one that the expected messages below repeat, as in "the horizontal
// axis".
AxisCalibration axis(AxisMark a, AxisMark b, AxisScale scale = AxisScale::Linear)
{
    return AxisCalibration(a, b, scale, QStringLiteral("horizontal"));
}

TEST(AxisCalibration, GivesTheValueOnTheLineThroughBothMarks)
{
    // On a linear axis pixel 300 lies halfway between 100 and 500, which gives 20 of 40. On a
    // logarithmic one equal distances multiply: from 1 at pixel 10 to 1000 at 110 there are three
    // decades, so pixel 60 gives 10^1.5 = 31.62 and a third of the way gives 10. The same holds
    // beyond the marks, where another third past 1000 gives 10000.
    const struct {
        AxisMark first, second;
        AxisScale scale;
        double pixel, value;
    } cases[] = {
        {{100, 0}, {500, 40}, AxisScale::Linear, 300, 20},
        {{100, 0}, {500, 40}, AxisScale::Linear, 0, -10},   // beyond the marks
        {{500, 40}, {100, 0}, AxisScale::Linear, 300, 20},  // marks in the other order
        {{100, 40}, {500, 0}, AxisScale::Linear, 200, 30},  // values falling to the right
        {{10, 1}, {110, 1000}, AxisScale::Logarithmic, 60, 31.6227766016838},
        {{10, 1}, {110, 1000}, AxisScale::Logarithmic, 43.3333333333333, 10},
        {{110, 1000}, {10, 1}, AxisScale::Logarithmic, 143.333333333333, 10000},
        {{10, 1000}, {110, 1}, AxisScale::Logarithmic, 76.6666666666667, 10},  // falling
    };
    // The allowed error grows with values above 1 and stays at 1e-9 for smaller or negative ones;
    // at 10000 it is 1e-5.
    for (const auto& c : cases)
        EXPECT_NEAR(axis(c.first, c.second, c.scale).valueAt(c.pixel), c.value, 1e-9 * std::max(1.0, c.value))
            << c.pixel;
}

TEST(AxisCalibration, RefusesMarksThatFixNoAxis)
{
    // Infinity and NAN are refused with the same message. The NAN row has a logarithmic scale and
    // still gets that message, not the one about values above 0.
    const struct {
        AxisMark first, second;
        AxisScale scale;
        const char* message;
    } cases[] = {
        {{100, 0},
         {100, 40},
         AxisScale::Linear,
         "The two marks of the horizontal axis stand at the same place; mark two different points"},
        {{100, 5},
         {200, 5},
         AxisScale::Linear,
         "The two marks of the horizontal axis have the same value; give two different values"},
        {{100, 0}, {200, 10}, AxisScale::Logarithmic, "A logarithmic horizontal axis needs values above 0"},
        {{100, -1}, {200, 10}, AxisScale::Logarithmic, "A logarithmic horizontal axis needs values above 0"},
        {{100, HUGE_VAL},
         {200, 10},
         AxisScale::Linear,
         "A mark of the horizontal axis has a value beyond the numbers a calculation holds (about 1.8e308 either "
         "way); give a smaller value"},
        {{100, 1},
         {200, NAN},
         AxisScale::Logarithmic,
         "A mark of the horizontal axis has a value beyond the numbers a calculation holds (about 1.8e308 either "
         "way); give a smaller value"},
    };
    for (const auto& c : cases) {
        try {
            // Building the calibration has to throw by itself, before any pixel is asked for.
            axis(c.first, c.second, c.scale);
            // Records the missing refusal and lets the loop go on to the remaining cases.
            ADD_FAILURE() << c.message;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.message().toStdString(), c.message);
        }
    }
}

// The window's fields take the evaluator's numbers, whose range is wider
// than a double's: such a value is refused by its mark's name.
TEST(PictureCalibration, AValueBeyondADoubleIsRefusedByItsMark)
{
    // Both numbers lie outside a double, which ends near 1.8e308. The second also covers a
    // negative value and a capital E.
    for (const char* huge : {"1e400", "-1E4000"}) {
        PictureCalibration calibration;
        // The marks stand in the order X1, X2, Y1, Y2, each with its pixel and the typed text. The
        // huge value is in the fourth, so the message has to name Y2. The texts are turned into
        // numbers in axes(), which is told the decimal sign.
        calibration.marks = {{{0, "1"}, {4, "2"}, {1, "0"}, {4, QString::fromLatin1(huge)}}};
        try {
            calibration.axes(u'.');
            ADD_FAILURE() << huge;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.message().toStdString(),
                      "The value of Y2, '" + std::string(huge)
                          + "', lies beyond the numbers a calculation holds (about 1.8e308 either way); give a "
                            "smaller value");
        }
    }
}

struct BatchRun {
    int code;
    QString err;
};

// Runs a command in this process with the comma as the separator passed in. Only the exit code and
// the error text are handed back; what goes to the normal output is dropped.
BatchRun runBatch(const QStringList& arguments)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int code = RunBatch(arguments, u',', outStream, errStream);
    errStream.flush();
    return {code, err};
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A white picture 5 wide and 4 high with a black curve: column 0 at the
// top row (height 4), none in column 1, column 2 at the bottom row
// (height 1), column 3 at height 2; column 4 is empty.
QImage curvePicture()
{
    QImage picture(5, 4, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Heights count from the bottom row as 1, so in this picture of four rows row y has height 4 -
    // y: row 0 is 4, row 3 is 1 and row 2 is 2.
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    picture.setPixel(2, 3, qRgb(0, 0, 0));
    picture.setPixel(3, 2, qRgb(0, 0, 0));
    return picture;
}

// A new fixture object is made for each test, and its directory is removed with it, so no test
// finds the files of another.
class CalibratedDigitizing : public testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir;
};

// Column 0 is x = 10 and column 4 x = 50; height 1 is y = 0 and height 4
// y = 30: the pairs keep the x of their own columns.
// The toolkit writes no GIF: that one is a fixture of the same curve.
TEST_F(CalibratedDigitizing, WritesPairsInTheAxesUnitsFromEveryKindOfPicture)
{
    ASSERT_TRUE(curvePicture().save(path("curve.png")));
    ASSERT_TRUE(curvePicture().save(path("curve.bmp")));
    for (const QString& picture :
         {path("curve.png"), path("curve.bmp"), QStringLiteral(TORVELL_PLOTSTUDIO_FIXTURES "/curve.gif")}) {
        // The axes give x = 10 + 10 * column and y = 10 * (height - 1). Columns 0, 2 and 3 with
        // heights 4, 1 and 2 become 10,30 then 30,0 then 40,10. The empty columns 1 and 4 leave no
        // line, and the y marks may come with the higher pixel first.
        const BatchRun run = runBatch(
            {"--digitize", picture, "0,0,0", path("curve.csv"), "--x-axis", "0=10,4=50", "--y-axis", "4=30,1=0"});
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_EQ(contents(path("curve.csv")), QByteArray("x,y\r\n10,30\r\n30,0\r\n40,10\r\n"))
            << picture.toStdString();
    }
}

TEST_F(CalibratedDigitizing, ALogarithmicAxisAndFractionsGoOutWithPoints)
{
    ASSERT_TRUE(curvePicture().save(path("curve.png")));
    // Here x = 0.5 + 0.5 * column, and y rises tenfold with each unit of height: heights 4, 1 and
    // 2 give 1000, 1 and 10. The comma parts the two marks and the two columns, so fractions need
    // the point even though runBatch passes a comma.
    const BatchRun run = runBatch({"--digitize", path("curve.png"), "0,0,0", path("curve.csv"), "--x-axis",
                                   "0=0.5,4=2.5", "--y-axis", "1=1,4=1000", "--log-y"});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(contents(path("curve.csv")), QByteArray("x,y\r\n0.5,1000\r\n1.5,1\r\n2,10\r\n"));
}

// A JPEG keeps no colour exactly: the curve is found with a tolerance.
TEST_F(CalibratedDigitizing, ReadsAJpegWithATolerance)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(0, 10, 40, 4, Qt::black);  // rows 10 to 13: height 20 at the top of the band
    // Ends the drawing before the picture is saved.
    painter.end();
    ASSERT_TRUE(picture.save(path("band.jpg"), "JPG", 90));
    // The tolerance has to take in the blurred black of row 10 and leave out the blurred white of
    // row 9; otherwise a column would give 19 or 21 instead of 30 - 10 = 20. Without axes the file
    // holds a heading and one bare height for each of the 40 columns.
    const BatchRun run = runBatch({"--digitize", path("band.jpg"), "0,0,0", path("band.txt"), "--tolerance", "60"});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(contents(path("band.txt")), QByteArray("default\r\n") + QByteArray("20\r\n").repeated(40));
}

TEST_F(CalibratedDigitizing, WrongCalibrationsAreNamed)
{
    ASSERT_TRUE(curvePicture().save(path("curve.png")));
    const QString png = path("curve.png");
    const QString out = path("o.csv");
    // Code 2 stands for arguments that are missing or cannot be read, code 1 for a well-formed
    // command that fails in the work. Of the overflow rows, the first spans 2e308 between its
    // marks, the second reaches 10^900 at height 4, and the third about 2e308 at column 2. A null
    // message means that only the start of the text is compared.
    const struct {
        QStringList arguments;
        int code;
        const char* err;
    } cases[] = {
        {{"--digitize", png, "0,0,0", out, "--x-axis", "0=1,4=2"},
         2,
         "A calibration needs both --x-axis and --y-axis (--log-x and --log-y go with them)\n"},
        {{"--digitize", png, "0,0,0", out, "--log-x"},
         2,
         "A calibration needs both --x-axis and --y-axis (--log-x and --log-y go with them)\n"},
        {{"--digitize", png, "0,0,0", out, "--x-axis", "0=1;4=2", "--y-axis", "1=0,4=3"},
         2,
         "'0=1;4=2' is not an axis: give PIXEL=VALUE,PIXEL=VALUE with \".\" decimals\n"},
        {{"--digitize", png, "0,0,0", out, "--x-axis", "0=1,4=2", "--y-axis", "1=0,1=3"},
         1,
         "The two marks of the vertical axis stand at the same place; mark two different points\n"},
        {{"--digitize", png, "0,0,0", out, "--x-axis", "0=0,4=2", "--y-axis", "1=0,4=3", "--log-x"},
         1,
         "A logarithmic horizontal axis needs values above 0\n"},
        // Values a double holds whose line leaves its range.
        {{"--digitize", png, "0,0,0", out, "--x-axis", "0=-1e308,4=1e308", "--y-axis", "1=0,4=3"},
         1,
         "The values of the horizontal axis' marks lie too far apart to calculate with; give values nearer each "
         "other\n"},
        {{"--digitize", png, "0,0,0", out, "--x-axis", "0=1,4=2", "--y-axis", "1=1,2=1e300", "--log-y"},
         1,
         "At pixel 4 the vertical axis gives a value beyond the numbers a calculation holds (about 1.8e308 either "
         "way); give the marks smaller values\n"},
        {{"--digitize", png, "0,0,0", out, "--x-axis", "0=1,1=1e308", "--y-axis", "1=0,4=3"},
         1,
         "At pixel 2 the horizontal axis gives a value beyond the numbers a calculation holds (about 1.8e308 "
         "either way); give the marks smaller values\n"},
        {{"--digitize", path("none.png"), "0,0,0", out}, 1, nullptr},
    };
    for (const auto& c : cases) {
        const BatchRun run = runBatch(c.arguments);
        EXPECT_EQ(run.code, c.code) << c.arguments.join(' ').toStdString();
        if (c.err)
            EXPECT_EQ(run.err.toStdString(), c.err);
        else
            EXPECT_TRUE(run.err.startsWith("Cannot open file")) << run.err.toStdString();
    }
    // No refused run may leave a file behind. In the row that fails at pixel 2, column 0 still has
    // a valid value, so the values must all be worked out before the output is created.
    EXPECT_FALSE(QFile::exists(out));
}

// The checksum that ends a PNG chunk: it starts from all ones, takes the lowest bit first and is
// inverted at the end.
std::uint32_t crc32(const QByteArray& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // The cast keeps a byte above 127 from being widened with its sign, which would disturb
        // the upper 24 bits.
        crc ^= static_cast<std::uint8_t>(byte);
        // Subtracting the lowest bit from zero gives a mask of all ones or all zeros, so the
        // polynomial is applied only when the bit shifted out was 1.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header says 30000 by 30000 pixels is refused before its
// pixels would take 3.6 GB, as a bitmap that large is.
TEST_F(CalibratedDigitizing, APictureBeyondTheSizeLimitIsRefused)
{
    QByteArray png;
    ASSERT_TRUE(curvePicture().save(path("small.png")));
    png = contents(path("small.png"));
    // Eight bytes of signature and four of length come first, so the chunk type starts at 12. The
    // slice is the type and 13 bytes of data, with the width at 4 and the height at 8.
    QByteArray header = png.mid(12, 17);  // "IHDR", width, height and the rest
    // PNG stores numbers with the highest byte first: 30000 is 0x7530 and becomes 00 00 75 30.
    const auto putBigEndian = [&](int at, std::uint32_t value) {
        for (int k = 0; k < 4; ++k)
            header[at + k] = static_cast<char>(value >> (24 - 8 * k));
    };
    putBigEndian(4, 30000);
    putBigEndian(8, 30000);
    // Taken after both sizes are in place, since it covers the type and the data. It goes to
    // offset 29, right behind the 17 bytes.
    const std::uint32_t crc = crc32(header);
    png.replace(12, 17, header);
    for (int k = 0; k < 4; ++k)
        png[29 + k] = static_cast<char>(crc >> (24 - 8 * k));
    QFile file(path("huge.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png);
    file.close();
    // Makes sure that the reader accepts the altered header, so that the refusal below is about
    // the size and not about a damaged file.
    ASSERT_EQ(QImageReader(path("huge.png")).size(), QSize(30000, 30000));
    try {
        // 30000 x 30000 is 900 million pixels, more than three times the limit named in the
        // message.
        LoadPicture(path("huge.png"));
        FAIL();
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("The picture is too large: 30000 x 30000 pixels; a picture may "
                                                    "hold at most 268435456 pixels (16384 x 16384)."));
    }
}

TEST_F(CalibratedDigitizing, AFileThatHoldsNoPictureIsRefused)
{
    // The file exists and has a picture's extension, so it is its contents that must be refused,
    // with another message than that for a file that cannot be opened.
    QFile text(path("notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture here");
    text.close();
    try {
        LoadPicture(path("notes.png"));
        FAIL();
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("Bitmap image is not valid"));
    }
}

}
