// The per-user settings store: typed values that survive a new accessor,
// names without regard to case, the read errors and their messages, files
// edited by hand, and writes that fail without losing what was stored.
#include "FailureMessage.h"
#include "PipeWithoutWriter.h"
#include "SettingsStore.h"
#include "TempFolder.h"
#include <QDir>

namespace {
// The tests reach the store from two sides: through accessors from opened, and through the bytes
// of the values file in the folder that the two nested keys stand for.
class SettingsStoreTest : public TempFolder {
protected:
    // An accessor opened at the test's key "SoftWare" / "Torvell System".
    SettingsAccessor opened(bool canCreate = true) const
    {
        // The second OpenKey works from inside the first key, so the order gives the path. EXPECT
        // is used because a fatal ASSERT cannot stand in a function that returns a value.
        SettingsAccessor accessor(path("store"));
        EXPECT_TRUE(accessor.OpenKey("SoftWare", canCreate));
        EXPECT_TRUE(accessor.OpenKey("Torvell System", canCreate));
        return accessor;
    }
    // Gives the test's key the values file as a user might have edited it.
    void writeValues(const QByteArray& content) const
    {
        // Creates the key's folder for the file. The temporary accessor is gone before the content
        // is written, so the tests read it through a new one.
        opened();
        write("store/SoftWare/Torvell System/values.conf", content);
    }
};
}

TEST_F(SettingsStoreTest, ValuesKeepTheirTypesInAFileAUserCanRead)
{
    {
        // The block ends this accessor's life, so the reads below can only come from what reached
        // the disk.
        SettingsAccessor accessor = opened();
        accessor.WriteString("Languages", "Rus");
        accessor.WriteBool("HT", true);
        accessor.WriteBool("Graph3D", false);
        accessor.WriteInteger("Count", -7);
        accessor.WriteString("Digits", "12");
    }
    const SettingsAccessor accessor = opened(false);
    EXPECT_EQ(accessor.ReadString("Languages"), "Rus");
    EXPECT_TRUE(accessor.ReadBool("HT"));
    EXPECT_FALSE(accessor.ReadBool("Graph3D"));
    // A truth value is stored as a number, 1 or 0, and so can be read as an integer too; the
    // reverse mix with texts is refused below.
    EXPECT_EQ(accessor.ReadInteger("HT"), 1);
    EXPECT_EQ(accessor.ReadInteger("Count"), -7);
    // A text of digits stays a text, an integer stays an integer.
    EXPECT_EQ(FailureMessage([&] { accessor.ReadInteger("Digits"); }), "Invalid data type for 'Digits'");
    EXPECT_EQ(FailureMessage([&] { accessor.ReadString("HT"); }), "Invalid data type for 'HT'");

    const QString content = QString::fromUtf8(read("store/SoftWare/Torvell System/values.conf"));
    // The line break before the first name makes the match start at a line's beginning, and the
    // single string also fixes the order of the lines as the order of writing.
    EXPECT_TRUE(content.contains("\nLanguages=sz:Rus\nHT=dword:1\nGraph3D=dword:0\nCount=dword:-7\nDigits=sz:12\n"))
        << content.toStdString();
}

TEST_F(SettingsStoreTest, NamesMatchWithoutRegardToCase)
{
    SettingsAccessor accessor = opened();
    accessor.WriteBool("PPLegend", true);
    EXPECT_TRUE(accessor.ReadBool("PPlegend"));
    EXPECT_TRUE(accessor.ValueExists("pplegend"));
    // Finds the value under another spelling and changes it in place, where an exact match would
    // add a second line.
    accessor.WriteBool("PPlegend", false);
    EXPECT_FALSE(opened(false).ReadBool("PPLEGEND"));
    // One value, spelt as first written.
    const QString content = QString::fromUtf8(read("store/SoftWare/Torvell System/values.conf"));
    EXPECT_EQ(content.count("pplegend=", Qt::CaseInsensitive), 1);
    EXPECT_TRUE(content.contains("\nPPLegend=dword:0\n"));
}

TEST_F(SettingsStoreTest, ReadsFilesEditedByHand)
{
    // Each content is read both as a truth value and as a text, since the two fail differently: a
    // missing value fails as a truth value but reads as an empty text.
    struct Case {
        const char* content;
        const char* name;
        const char* asBool;    // "true", "false" or the failure's message
        const char* asString;  // the text, or the failure's message
    };
    // Spaces around the name and a number are dropped, while a text keeps everything after "sz:".
    // Of two lines with one name the last counts. 4294967295 becomes -1, which is not zero and so
    // true; 4294967296 no longer fits 32 bits and fails. An unknown escape such as \q stays as it
    // stands. Messages spell the name as the caller gave it.
    const Case cases[] = {
        {"HT=dword:1\n", "HT", "true", "Invalid data type for 'HT'"},
        {"  HT  =  dword:0  \r\n", "ht", "false", "Invalid data type for 'ht'"},
        {"HT=dword:-5\n", "HT", "true", "Invalid data type for 'HT'"},
        // A double word above the signed range reads as its 32-bit counterpart.
        {"HT=dword:4294967295\n", "HT", "true", "Invalid data type for 'HT'"},
        {"HT=dword:4294967296\n", "HT", "Invalid data type for 'HT'", "Invalid data type for 'HT'"},
        {"HT=dword:yes\n", "HT", "Invalid data type for 'HT'", "Invalid data type for 'HT'"},
        {"HT=dword:\n", "HT", "Invalid data type for 'HT'", "Invalid data type for 'HT'"},
        {"HT=1\n", "HT", "Invalid data type for 'HT'", "Invalid data type for 'HT'"},
        {"; HT=dword:1\n# HT=dword:1\n\n", "HT", "Failed to get data for 'HT'", ""},
        {"HT\n", "HT", "Failed to get data for 'HT'", ""},
        {"", "HT", "Failed to get data for 'HT'", ""},
        {"HT=dword:0\nht=dword:1\n", "HT", "true", "Invalid data type for 'HT'"},
        {"Languages=sz:Rus\n", "Languages", "Invalid data type for 'Languages'", "Rus"},
        {"Languages=sz: two  spaces \n", "languages", "Invalid data type for 'languages'", " two  spaces "},
        {"Languages=sz:\n", "Languages", "Invalid data type for 'Languages'", ""},
        {"Path=sz:C:\\\\x\\ny\\q\n", "Path", "Invalid data type for 'Path'", "C:\\x\ny\\q"},
    };
    for (const Case& c : cases) {
        writeValues(c.content);
        const SettingsAccessor accessor = opened(false);
        // Throwing the result as a Failure turns true, false and a real read error into one
        // string, so a single comparison covers all three.
        const std::string asBool = FailureMessage([&] {
            if (accessor.ReadBool(c.name))
                throw Failure("true");
            throw Failure("false");
        });
        EXPECT_EQ(asBool, c.asBool) << c.content;
        std::string asString;
        const std::string failure = FailureMessage([&] { asString = accessor.ReadString(c.name).toStdString(); });
        // "no failure" is what FailureMessage gives when nothing was thrown; only then does
        // asString hold the text that was read.
        EXPECT_EQ(failure == "no failure" ? asString : failure, c.asString) << c.content;
    }
}

TEST_F(SettingsStoreTest, TextsWithLineBreaksAndBackslashesComeBackWhole)
{
    // The backslash followed by a plain n must not come back as a line break, so the backslash
    // itself has to be escaped on writing. The "=" at the end must not be taken for the one after
    // the name.
    const QString text = QString::fromUtf8("a\\b\nc\r\\nd Пауза=");
    opened().WriteString("Odd", text);
    EXPECT_EQ(opened(false).ReadString("odd"), text);
}

TEST_F(SettingsStoreTest, ALineOfUnknownFormIsKeptWhenOtherValuesAreWritten)
{
    // "many" is no number, so HT cannot be read, yet a write of another value must carry its line
    // over unchanged and in its place.
    writeValues("HT=dword:many\nLanguages=sz:Eng\n");
    opened().WriteBool("GraphLegend", true);
    const QString content = QString::fromUtf8(read("store/SoftWare/Torvell System/values.conf"));
    EXPECT_TRUE(content.contains("\nHT=dword:many\nLanguages=sz:Eng\nGraphLegend=dword:1\n")) << content.toStdString();
}

TEST_F(SettingsStoreTest, KeysAreCreatedOnlyWhenAsked)
{
    SettingsAccessor accessor(path("store"));
    EXPECT_FALSE(accessor.KeyExists("SoftWare"));
    // Asking to open without creating reports false and must leave no folder behind, which the
    // next line checks on the disk.
    EXPECT_FALSE(accessor.OpenKey("SoftWare", false));
    EXPECT_FALSE(QDir(path("store/SoftWare")).exists());
    EXPECT_TRUE(accessor.OpenKey("SoftWare", true));
    EXPECT_TRUE(QDir(path("store/SoftWare")).exists());
    EXPECT_FALSE(accessor.KeyExists("Torvell System"));
    EXPECT_FALSE(accessor.OpenKey("Torvell System", false));
    // The failed open leaves "SoftWare" open.
    EXPECT_EQ(accessor.CurrentKeyFolder(), path("store/SoftWare"));
    // Keys hold their own values.
    accessor.WriteBool("HT", true);
    EXPECT_TRUE(accessor.OpenKey("Torvell System", true));
    // HT was written to the outer key; the inner key must not find it there.
    EXPECT_FALSE(accessor.ValueExists("HT"));
    EXPECT_TRUE(SettingsAccessor(path("store")).OpenKey("SoftWare", false));

    // Keys are folders on the disk, so a name that is empty, means this or the parent folder, or
    // holds a separator would lead somewhere other than one level down.
    for (const char* bad : {"", ".", "..", "a/b", "a\\b"})
        EXPECT_NE(FailureMessage([&] { accessor.OpenKey(bad, true); }), "no failure") << bad;
    // The parent folder does exist on the disk, but it is not a key.
    EXPECT_FALSE(accessor.KeyExists(".."));
}

TEST_F(SettingsStoreTest, WritesThatCannotBeKeptFailAndLoseNothing)
{
    // No key has been opened here, so the write has no place to go and must fail.
    SettingsAccessor closed(path("store"));
    EXPECT_NE(FailureMessage([&] { closed.WriteBool("HT", true); }), "no failure");

    SettingsAccessor accessor = opened();
    // None of these names would read back as written: "=" would end the name early, a line break
    // would split the line, outer spaces are trimmed, and ";" or "#" would make the line a
    // comment.
    for (const char* bad : {"", "a=b", "a\nb", "a\rb", " HT", "HT ", ";HT", "#HT"})
        EXPECT_EQ(FailureMessage([&] { accessor.WriteBool(bad, true); }),
                  "The name '" + std::string(bad) + "' cannot be kept in the settings store.");

    accessor.WriteBool("HT", true);
    // The file cannot be replaced: a folder stands in its way.
    const QString file = path("store/SoftWare/Torvell System/values.conf");
    const QByteArray before = read("store/SoftWare/Torvell System/values.conf");
    // Moves the real file aside so that its content can be compared after the failed write.
    QFile::rename(file, file + ".kept");
    QDir().mkpath(file);
    const std::string failure = FailureMessage([&] { accessor.WriteBool("HT", false); });
    // rfind with position 0 tests only whether the message begins with this text; what follows it
    // is left open.
    EXPECT_EQ(failure.rfind("Cannot create file \"" + file.toStdString() + "\".", 0), 0u) << failure;
    // The accessor still reports what the disk holds.
    EXPECT_TRUE(accessor.ReadBool("HT"));
    // The folder has to go first, since QFile::rename does not replace something that already has
    // the new name.
    QDir(file).removeRecursively();
    QFile::rename(file + ".kept", file);
    EXPECT_EQ(read("store/SoftWare/Torvell System/values.conf"), before);
}

TEST_F(SettingsStoreTest, AnUnreadableValuesFileIsNamed)
{
    opened();
    // A folder under the file's name exists but cannot be read as a file.
    QDir().mkpath(path("store/SoftWare/Torvell System/values.conf"));
    SettingsAccessor accessor(path("store"));
    accessor.OpenKey("SoftWare", false);
    // The values are read as the key opens, so the failure comes from OpenKey itself, as an
    // exception and not as a false result.
    const std::string failure = FailureMessage([&] { accessor.OpenKey("Torvell System", false); });
    EXPECT_EQ(failure.rfind("Cannot open file \"" + path("store/SoftWare/Torvell System/values.conf").toStdString(), 0),
              0u)
        << failure;
}

// A values file the store cannot read whole at once is refused with its
// reason, before the program waits on a pipe or fills its memory.
TEST_F(SettingsStoreTest, AValuesFileThatIsNoRegularFileOrHugeIsRefused)
{
    opened();
    const QString file = path("store/SoftWare/Torvell System/values.conf");
    // Opens the key with a new accessor at each call, so no values from an earlier call can hide
    // the file's present state.
    const auto failure = [&] {
        SettingsAccessor accessor(path("store"));
        accessor.OpenKey("SoftWare", false);
        return FailureMessage([&] { accessor.OpenKey("Torvell System", false); });
    };
    const std::string notRegular = "Cannot open file \"" + file.toStdString() + "\". It is not a regular file.";
    {
        // Opening a pipe for reading normally waits for a writer, and none comes here. The block
        // ends the pipe's life before the link below needs the same path.
        const PipeWithoutWriter pipe(file);
        EXPECT_EQ(pipe.finishesInTime(failure), notRegular);
    }
    // The link leads to a device that yields bytes without end, so the check must look at the
    // link's target and not at the link.
    ASSERT_TRUE(QFile::link("/dev/zero", file));
    EXPECT_EQ(failure(), notRegular);
    // Removes the link only. Left in place, it would make the opening in writeValues fail.
    QFile::remove(file);

    // The line is 17 bytes long; 16777216 / 17 gives 986895, and one more repeat makes 16777232
    // bytes, 16 over the bound.
    const QByteArray huge = QByteArray("Languages=sz:Rus\n").repeated((16 << 20) / 17 + 1);
    writeValues(huge);
    EXPECT_EQ(failure(), "Cannot open file \"" + file.toStdString() + "\". It holds " + std::to_string(huge.size())
                             + " bytes; a settings file holds at most 16777216.");
}
