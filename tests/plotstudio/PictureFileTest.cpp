// Pictures of the compressed kinds cut short: the decoders take them as
// whole pictures, so the loader checks their blocks first.
#include "Failure.h"
#include "PictureFile.h"
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives empty bytes, which the size check in the test below turns
// into a failure.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Turns the outcome into a text, so whole and damaged pictures are compared in the same way. Only
// a Failure is caught; another exception would end the test as an error.
std::string loadFailure(const QString& path)
{
    try {
        LoadPicture(path);
    } catch (const Failure& failure) {
        return failure.message().toStdString();
    }
    return "no failure";
}

// A 200 x 100 picture with a slanting line, as a GIF (which the toolkit
// cannot write) and as a JPEG.
QByteArray jpegOfALine()
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int x = 0; x < 200; ++x)
        picture.setPixel(x, 50 - x * 30 / 200, qRgb(0, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // EXPECT is needed here, since the ASSERT macros return without a value and this function
    // returns bytes.
    EXPECT_TRUE(picture.save(&buffer, "JPG"));
    return bytes;
}

TEST(PictureFile, AGifOrJpegCutShortIsRefusedNamingTheFile)
{
    const QByteArray gif = contents(QStringLiteral(TORVELL_PLOTSTUDIO_FIXTURES "/slanted-line.gif"));
    const QByteArray jpeg = jpegOfALine();
    // first(1000) below needs at least that many bytes.
    ASSERT_GT(gif.size(), 1000);
    // FF D9 is the JPEG end marker, so chopped(2) below removes exactly the marker and leaves the
    // scan whole.
    ASSERT_TRUE(jpeg.endsWith("\xFF\xD9"));
    // Cutting one byte off the GIF takes only its trailer, which still counts as whole; cutting
    // two also takes the last byte of the data before it.
    const struct {
        const char* name;
        QByteArray bytes;
        bool whole;
    } cases[] = {
        {"whole.gif", gif, true},
        {"no-trailer.gif", gif.chopped(1), true},  // every block whole: nothing is missing
        {"cut-in-the-data.gif", gif.first(1000), false},
        {"cut-at-the-end.gif", gif.chopped(2), false},
        {"cut-in-the-colours.gif", gif.first(100), false},
        {"whole.jpg", jpeg, true},
        {"cut-in-the-scan.jpg", jpeg.first(jpeg.size() / 2), false},
        {"no-end-mark.jpg", jpeg.chopped(2), false},
        {"cut-in-a-segment.jpg", jpeg.first(30), false},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Closing writes the buffered bytes out before LoadPicture opens the same path.
        file.close();
        const std::string failure = loadFailure(path);
        if (c.whole) {
            EXPECT_EQ(failure, "no failure") << c.name;
            EXPECT_EQ(LoadPicture(path).size(), QSize(200, 100)) << c.name;
        } else {
            EXPECT_EQ(failure,
                      "The picture \"" + path.toStdString() + "\" is damaged: the file ends before its picture does.")
                << c.name;
        }
    }
}

}
