// Language files: read and checked whole before any caption changes, and
// the two files the program ships with.
#include "FailureMessage.h"
#include "LanguageFile.h"
#include "PipeWithoutWriter.h"
#include "TempFolder.h"
#include <QDir>

namespace {
// Fixture for the tests that make their own files: path names one, write fills it, and lines
// supplies plain filler, so that a case differs from an acceptable file only in the fault it is
// about.
class LanguageFileTest : public TempFolder {
protected:
    static QByteArray lines(int count, const QByteArray& ending = "\r\n")
    {
        QByteArray bytes;
        for (int k = 0; k < count; ++k)
            bytes += "line " + QByteArray::number(k) + ending;
        return bytes;
    }
};
}

TEST_F(LanguageFileTest, AMissingOrShortFileIsRefusedWithItsName)
{
    const QString missing = path("Rus.ln");
    const std::string failure = FailureMessage([&] { ReadLanguageFile(missing); });
    // rfind with position 0 matches only at the start, so the message must begin with this
    // sentence; whatever follows it is left open and shown on failure.
    EXPECT_EQ(failure.rfind("Cannot open file \"" + missing.toStdString() + "\".", 0), 0u) << failure;

    struct Case {
        QByteArray content;
        int lineCount;
    };
    // An ending closes a line and opens no further one: 53 ended lines count as 53, and 52 lines
    // with one more "\n" make 53, the last being empty. An empty file has 0.
    const Case shortFiles[] = {{"", 0}, {lines(53), 53}, {lines(52, "\n") + "\n", 53}};
    for (const Case& c : shortFiles) {
        const QString file = write("Short.ln", c.content);
        EXPECT_EQ(FailureMessage([&] { ReadLanguageFile(file); }),
                  "The language file \"" + file.toStdString() + "\" holds " + std::to_string(c.lineCount)
                      + " lines; it needs at least 54. No caption was changed.");
    }
}

// Files that would blank every caption or freeze the window are refused as
// the short file is, before any caption changes.
TEST_F(LanguageFileTest, AFileThatHoldsNoCaptionsIsRefused)
{
    struct Case {
        const char* name;
        QByteArray content;
        const char* reason;
    };
    const QString russian = QString::fromUtf8("Пауза\r\n").repeated(60);
    const QByteArray utf16(reinterpret_cast<const char*>(russian.utf16()), russian.size() * 2);
    const Case cases[] = {
        {"lines of zero bytes", QByteArray(3, '\0').append("\r\n").repeated(60),
         "holds the control character U+0000 in line 1"},
        {"UTF-16 without its mark", utf16, "holds the control character U+001F in line 1"},
        {"a control character in a late line", lines(60) + "\x1B\r\n", "holds the control character U+001B in line 61"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = write("Rus.ln", c.content);
        EXPECT_EQ(
            FailureMessage([&] { ReadLanguageFile(file); }),
            "The language file \"" + file.toStdString() + "\" " + c.reason
                + ", so it is no text of captions (a file in UTF-16 needs its byte-order mark). No caption was changed.");
    }
    // A tab is a caption's character.
    EXPECT_EQ(ReadLanguageFile(write("Eng.ln", "Open\tCtrl+O\r\n" + lines(60)))[0], "Open\tCtrl+O");
}

TEST_F(LanguageFileTest, APipeADeviceOrAHugeFileIsRefusedAtOnce)
{
    const PipeWithoutWriter pipe(path("Pipe.ln"));
    // Opening a pipe for reading normally waits until a writer comes, so the call runs under a
    // time limit; otherwise a regression would hang the test run.
    EXPECT_EQ(pipe.finishesInTime([&] { return FailureMessage([&] { ReadLanguageFile(pipe.path()); }); }),
              "Cannot open file \"" + pipe.path().toStdString() + "\". It is not a regular file.");
    // Reading /dev/zero never reaches an end. Going through a link also shows that the kind of the
    // target counts, not that of the link.
    ASSERT_TRUE(QFile::link("/dev/zero", path("Zero.ln")));
    EXPECT_EQ(FailureMessage([&] { ReadLanguageFile(path("Zero.ln")); }),
              "Cannot open file \"" + path("Zero.ln").toStdString() + "\". It is not a regular file.");
    // The 60 good lines rule out shortness as the reason. They take 530 bytes, and with the
    // 10485760 added the message must give 10486290.
    const QString huge = write("Huge.ln", lines(60) + QByteArray(10 << 20, 'x'));
    EXPECT_EQ(FailureMessage([&] { ReadLanguageFile(huge); }),
              "Cannot open file \"" + huge.toStdString() + "\". It holds "
                  + std::to_string(lines(60).size() + (10 << 20)) + " bytes; a language file holds at most 1048576.");
}

TEST_F(LanguageFileTest, LinesStandAsWrittenWhateverTheirEndingsAndEncoding)
{
    // CR LF, LF and CR endings, spaces kept, an empty line, Windows-1251.
    QByteArray content = "  padded  \r\n\nE&xit\r";
    // These bytes are not valid UTF-8, since CF must be followed by a continuation byte and EE is
    // none; the reader has to fall back to Windows-1251.
    content += QByteArray("\xCF\xEE\xF1\xF2\xF0\xEE\xE8\xF2\xFC\r\n");  // "Построить" in Windows-1251
    content += lines(50) + "beyond\r\n";
    const QStringList read = ReadLanguageFile(write("Eng.ln", content));
    // Four lines with mixed endings, 50 of filler and "beyond" make 55, one more than the required
    // 54: extra lines are kept, not cut off.
    ASSERT_EQ(read.size(), 55);
    EXPECT_EQ(read[0], "  padded  ");
    EXPECT_EQ(read[1], "");
    EXPECT_EQ(read[2], "E&xit");
    EXPECT_EQ(read[3], QString::fromUtf8("Построить"));
    EXPECT_EQ(read[54], "beyond");
}

TEST(LanguageFilePath, LanguageNamesTheFileInTheFolder)
{
    EXPECT_EQ(LanguageFilePath("/opt/torvell/Languages", "Rus"), "/opt/torvell/Languages/Rus.ln");
    EXPECT_EQ(LanguageFilePath("/opt/torvell/Languages", "Eng"), "/opt/torvell/Languages/Eng.ln");
}

// The pause controls and the help command read lines 4 and 7 as text.
TEST(ShippedLanguageFiles, HoldEveryLineAndTheTextsTheProgramRecognises)
{
    const QString folder = QStringLiteral(TORVELL_LANGUAGES_DIR);
    const QStringList english = ReadLanguageFile(LanguageFilePath(folder, "Eng"));
    const QStringList russian = ReadLanguageFile(LanguageFilePath(folder, "Rus"));
    EXPECT_EQ(english[4], "Construct");
    EXPECT_EQ(english[7], "Stop");
    EXPECT_EQ(russian[4], QString::fromUtf8("Построить"));
    EXPECT_EQ(russian[7], QString::fromUtf8("Пауза"));
    for (const QStringList* file : {&english, &russian}) {
        // The reader accepts empty and padded lines as they stand, so a blank or padded caption in
        // a shipped file would load without complaint; this loop is what finds it.
        for (int k = 0; k < kLanguageFileLines; ++k) {
            const QString& line = file->at(k);
            EXPECT_FALSE(line.trimmed().isEmpty()) << "line " << k;
            EXPECT_EQ(line, line.trimmed()) << "line " << k;
        }
    }
}
