#include "Failure.h"
#include "FailureMessage.h"
#include "FileSizeLimit.h"
#include "TempFolder.h"
#include "TextFile.h"
#include "Utf8Text.h"
#include <QDir>
#include <QStringDecoder>
#include <cerrno>
#include <random>

namespace {

struct ReadCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

class ReadTextFileTest : public TempFolder {};

TEST_F(ReadTextFileTest, EncodingsAndLineEndings)
{
    const QString time = QStringLiteral("Время");
    const ReadCase cases[] = {
        {"empty file", "", {}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR", "a\rb\r", {"a", "b"}},
        {"last line without a break", "a\r\nb", {"a", "b"}},
        {"mixed breaks", "a\r\rb\n\r\nc", {"a", "", "b", "", "c"}},
        {"one break alone", "\r\n", {""}},
        {"spaces kept", " 1 \r\n\t\r\n", {" 1 ", "\t"}},
        {"UTF-8 without a mark", "\xD0\x92\xD1\x80\xD0\xB5\xD0\xBC\xD1\x8F\r\n1", {time, "1"}},
        {"UTF-8 mark", "\xEF\xBB\xBF\xD0\x92\xD1\x80\xD0\xB5\xD0\xBC\xD1\x8F\r\n1", {time, "1"}},
        {"UTF-16 LE mark",
         QByteArray("\xFF\xFE\x12\x04\x40\x04\x35\x04\x3C\x04\x4F\x04\r\0\n\0"
                    "1\0",
                    18),
         {time, "1"}},
        {"UTF-16 BE mark",
         QByteArray("\xFE\xFF\x04\x12\x04\x40\x04\x35\x04\x3C\x04\x4F\0\r\0\n\0"
                    "1",
                    18),
         {time, "1"}},
        {"Windows-1251", "\xC2\xF0\xE5\xEC\xFF\r\n1,5\r\n", {time, "1,5"}},
        // valid UTF-8 up to a last byte that opens a sequence: not UTF-8
        {"Windows-1251 ending in what would open UTF-8", "U, \xC2", {QStringLiteral("U, В")}},
        {"UTF-8 cut in its last character", "\xD0\x92\xD1\x80\xD0\xB5\xD0\xBC\xD1", {QStringLiteral("Р’СЂРµРјС")}},
        {"a zero byte stays in its line", QByteArray("a\0b\r\n", 5), {QString(QStringLiteral("a") + QChar(0) + "b")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = write("in.txt", c.bytes);
        EXPECT_EQ(ReadTextFile(file), c.lines);
        // Read in pieces of every small size, each line, character and
        // CR LF is split between two pieces somewhere, and joined again.
        for (qsizetype piece = 1; piece <= 9; ++piece)
            EXPECT_EQ(ReadTextFile(file, piece), c.lines) << "pieces of " << piece;
    }
}

// The encoding test agrees with the system's decoder on every short run of
// the bytes that matter (leads, continuations, bytes never valid, ASCII),
// wherever the runs are split.
TEST(Utf8Check, AgreesWithTheSystemsDecoder)
{
    const char bytes[] = {'a',    '\x80', '\xBF', '\xC2', '\xC1', '\xDF', '\xE0', '\xA0', '\xED',
                          '\x9F', '\xEF', '\xF0', '\x90', '\xF4', '\x8F', '\xF5', '\xFF'};
    std::mt19937 random(8);
    for (int trial = 0; trial < 20000; ++trial) {
        QByteArray text;
        for (int i = static_cast<int>(random() % 7); i > 0; --i)
            text.append(bytes[random() % std::size(bytes)]);
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString decoded = decoder.decode(text);
        const bool valid = !decoder.hasError();
        Utf8Check check;
        const qsizetype split = text.isEmpty() ? 0 : static_cast<qsizetype>(random() % text.size());
        check.take(text.constData(), split);
        check.take(text.constData() + split, text.size() - split);
        EXPECT_EQ(check.complete(), valid) << text.toHex().toStdString();
    }
}

TEST_F(ReadTextFileTest, MissingFileCarriesTheSystemsReason)
{
    const QString missing = path("missing.txt");
    try {
        ReadTextFile(missing);
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(missing));
    }
}

// A line up to the longest one is read whole, whether a piece holds it or
// it goes on over many; one unit more fails before more of it is held,
// naming the file and the line.
TEST_F(ReadTextFileTest, LinesBeyondTheLongestAreRefused)
{
    QByteArray wide("\xFF\xFE", 2);
    wide += QByteArray("a\0", 2).repeated(kMaxLineBytes / 2 + 1);
    const struct {
        const char* what;
        QByteArray bytes;
        qsizetype piece;
        const char* message;  // "" when it reads
    } cases[] = {
        {"the longest, over many pieces", "n\n" + QByteArray(kMaxLineBytes, '1') + "\n", kTextFilePiece, ""},
        {"the longest, in one piece", "n\n" + QByteArray(kMaxLineBytes, '1'), 2 * kMaxLineBytes, ""},
        {"a byte more, over many pieces", "n\n" + QByteArray(kMaxLineBytes + 1, '1'), kTextFilePiece,
         "Line 2 is longer than 64 MiB"},
        {"a byte more, in one piece", "n\n" + QByteArray(kMaxLineBytes + 1, '1'), 2 * kMaxLineBytes,
         "Line 2 is longer than 64 MiB"},
        {"UTF-16", wide, kTextFilePiece, "Line 1 is longer than 64 MiB"},
    };
    for (const auto& c : cases) {
        const QString file = write("long.txt", c.bytes);
        qsizetype longest = 0;
        const std::string message = FailureMessage([&] {
            ReadTextFileLines(
                file, [&](QUtf8StringView line) { longest = std::max(longest, line.size()); }, c.piece);
        });
        if (*c.message == 0) {
            EXPECT_EQ(message, "no failure") << c.what;
            EXPECT_EQ(longest, kMaxLineBytes) << c.what;
            continue;
        }
        EXPECT_NE(message.find(file.toStdString()), std::string::npos) << c.what << ": " << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    }
}

// The decoder would drop the bytes of a last character cut short: the file
// is refused as damaged instead, before any line is read.
TEST_F(ReadTextFileTest, AFileCutPartWayThroughAWideCharacterIsRefused)
{
    const struct {
        QByteArray bytes;
        const char* encoding;
    } cases[] = {
        {QByteArray("\xFF\xFE"
                    "1\0\r\0\n\0"
                    "2",
                    9),
         "UTF-16LE"},
        {QByteArray("\xFE\xFF\0"
                    "1\0\r\0\n\0",
                    9),
         "UTF-16BE"},
        {QByteArray("\xFF\xFE\0\0"
                    "1\0\0\0"
                    "2\0",
                    10),
         "UTF-32LE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoding);
        const QString file = write("cut.txt", c.bytes);
        int lines = 0;
        try {
            ReadTextFileLines(file, [&](QUtf8StringView) { ++lines; });
            ADD_FAILURE() << "no failure";
        } catch (const Failure& failure) {
            EXPECT_EQ(
                failure.message().toStdString(),
                QStringLiteral(
                    "Cannot open file \"%1\". It ends part way through a %2 character: the file is cut short or damaged.")
                    .arg(file, QLatin1String(c.encoding))
                    .toStdString());
        }
        EXPECT_EQ(lines, 0);
    }
}

class WriteTextFileTest : public TempFolder {};

TEST_F(WriteTextFileTest, CrLfAfterEveryLineInUtf8WithoutMark)
{
    WriteTextFile(path("out.txt"), {QStringLiteral("Время"), QString(), QStringLiteral("1,5")});
    EXPECT_EQ(read("out.txt"), QByteArray("\xD0\x92\xD1\x80\xD0\xB5\xD0\xBC\xD1\x8F\r\n\r\n1,5\r\n"));
    WriteTextFile(path("out.txt"), {});
    EXPECT_EQ(read("out.txt"), QByteArray());
}

// Lines of every short length with a non-ASCII character at every place
// (or none) come back as they were written.
TEST_F(WriteTextFileTest, EveryLengthAndPlaceOfAWideCharacter)
{
    QStringList lines;
    for (int length = 0; length <= 20; ++length) {
        for (int place = -1; place < length; ++place) {
            QString line(length, QLatin1Char('a'));
            if (place >= 0)
                line[place] = QChar(0x0416);
            lines.append(line);
        }
    }
    WriteTextFile(path("lengths.txt"), lines);
    EXPECT_EQ(ReadTextFile(path("lengths.txt")), lines);
}

TEST_F(WriteTextFileTest, LinesLargerThanOneWritePiece)
{
    const QString wide(3 << 20, QChar(0x0416));  // 9 MB once encoded
    WriteTextFile(path("wide.txt"), {QStringLiteral("a"), wide, QStringLiteral("b")});
    EXPECT_EQ(ReadTextFile(path("wide.txt")), (QStringList{QStringLiteral("a"), wide, QStringLiteral("b")}));
}

TEST_F(WriteTextFileTest, MissingFolderCarriesTheSystemsReason)
{
    const QString target = path("no such folder/out.txt");
    try {
        WriteTextFile(target, {QStringLiteral("x")});
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_TRUE(failure.message().startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(target)))
            << failure.message().toStdString();
        EXPECT_GT(failure.message().size(), QStringLiteral("Cannot create file \"%1\". ").arg(target).size());
    }
}

// A write that fails part way (here: the file size limit) fails with the
// system's reason and leaves the previous file as it was and no temporary
// file behind, whether the text is shorter than one write piece (it reaches
// the disk only when the file is put in place) or spans several.
TEST_F(WriteTextFileTest, FailedWriteKeepsThePreviousFile)
{
    struct Case {
        const char* name;
        int lines;
    };
    const Case cases[] = {{"shorter than one write piece", 1000}, {"several write pieces", 10000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write("keep.txt", "old\r\n");
        QString message;
        try {
            const FileSizeLimit limit(4096);
            WriteTextFile(path("keep.txt"), QStringList(c.lines, QStringLiteral("new line")));
        } catch (const Failure& failure) {
            message = failure.message();
        }

        const QString reason = qt_error_string(EFBIG);
        EXPECT_EQ(message.toStdString(),
                  QStringLiteral("Cannot create file \"%1\". %2").arg(path("keep.txt"), reason).toStdString());
        EXPECT_EQ(read("keep.txt"), QByteArray("old\r\n"));
        EXPECT_EQ(QDir(path(".")).entryList(QDir::Files), QStringList{QStringLiteral("keep.txt")});
    }
}

}
