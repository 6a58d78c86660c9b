// Every file the programs write goes through one safe path: links are
// followed to the file they end at, its permissions stay, a target that is
// no regular file is refused, and a write cut short leaves the old file
// whole and nothing else behind.
#include "DataBaseFile.h"
#include "Failure.h"
#include "FileSizeLimit.h"
#include "TestPackage.h"
#include "TextFile.h"
#include "Workbook.h"
#include "WorkbookTestSupport.h"
#include "WritesInto.h"
#include "ZipArchive.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string_view>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A table of `rows` × 4 numbers that compress poorly.
TDataTable numbers(int rows)
{
    TDataTable table(4, rows);
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < rows; ++row)
            table.setCell(
                column, row,
                QString::number((row * 131ULL + column * 977ULL) * 2654435761ULL % 100000007ULL / 1000.0, 'g', 10));
    return table;
}

struct Writer {
    const char* name;
    std::function<void(const TDataTable&, const QString&)> write;
    // What the file at the path holds, in a form to compare.
    std::function<std::string(const QString&)> contents;
};

void PrintTo(const Writer& writer, std::ostream* out)
{
    *out << writer.name;
}

std::string tableText(const TDataTable& table)
{
    std::string text;
    for (int column = 0; column < table.ColCount(); ++column)
        for (int row = 0; row < table.RowCount(); ++row)
            if (!table.Cells(column, row).isEmpty())
                text += table.Cells(column, row).toStdString() + '\n';
    return text;
}

const Writer kWriters[] = {
    {"Workbook", [](const TDataTable& table, const QString& path) { WriteWorkbook(table, path, u'.'); },
     [](const QString& path) {
         TDataTable back;
         ReadWorkbook(back, path, u'.');
         return tableText(back);
     }},
    {"DataBaseFile", [](const TDataTable& table, const QString& path) { SaveDataBaseFile(table, path, u'.'); },
     [](const QString& path) { return FileBytes(path); }},
    {"TextFile",
     [](const TDataTable& table, const QString& path) {
         QStringList lines;
         for (int row = 0; row < table.RowCount(); ++row)
             for (int column = 0; column < table.ColCount(); ++column)
                 lines << table.Cells(column, row);
         WriteTextFile(path, lines);
     },
     [](const QString& path) { return FileBytes(path); }},
};

class SafeWrite : public WorkbookTest, public ::testing::WithParamInterface<Writer> {
protected:
    const Writer& writer() const { return GetParam(); }

    // The target holding the file the old table wrote.
    QString oldFile(const QString& name)
    {
        QString path = file(name);
        writer().write(old_, path);
        return path;
    }
    std::string oldContents() const
    {
        const QString path = dir.filePath(QStringLiteral("reference"));
        writer().write(old_, path);
        std::string contents = writer().contents(path);
        QFile::remove(path);
        return contents;
    }
    // The names in the folder, in order.
    std::string entries() const
    {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)
            .join(u' ')
            .toStdString();
    }
    // The failure's message for a write of the new table to `path`.
    std::string failureOf(const QString& path) const
    {
        try {
            writer().write(new_, path);
        } catch (const Failure& failure) {
            return failure.message().toStdString();
        }
        return "no failure";
    }

    TDataTable old_ = numbers(3);
    TDataTable new_ = numbers(5);
};

TEST_P(SafeWrite, AChainOfLinksLeadsToTheFileItEndsAt)
{
    const QString final = oldFile(QStringLiteral("final"));
    ASSERT_TRUE(QFile::link(QStringLiteral("final"), file(QStringLiteral("middle"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("middle"), file(QStringLiteral("top"))));
    writer().write(new_, file(QStringLiteral("top")));

    EXPECT_TRUE(QFileInfo(file(QStringLiteral("top"))).isSymLink());
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("middle"))).isSymLink());
    EXPECT_EQ(QFileInfo(file(QStringLiteral("middle"))).symLinkTarget(), final);
    EXPECT_NE(writer().contents(final), oldContents());
    EXPECT_EQ(entries(), "final middle top");
}

TEST_P(SafeWrite, TheReplacedFileKeepsItsPermissions)
{
    const QString path = oldFile(QStringLiteral("private"));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    writer().write(new_, path);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

// A link to something that is not a regular file is refused with its
// reason, and what it leads to stays as it was.
TEST_P(SafeWrite, ATargetThatIsNoRegularFileIsRefused)
{
    struct Case {
        const char* name;
        std::function<bool(const QByteArray&)> make;
        mode_t type;
        const char* reason;
    };
    const Case cases[] = {
        {"folder", [](const QByteArray& p) { return ::mkdir(p.constData(), 0755) == 0; }, S_IFDIR, "folder"},
        {"pipe", [](const QByteArray& p) { return ::mkfifo(p.constData(), 0644) == 0; }, S_IFIFO, "device or a pipe"},
        // A device of its own (the null device's numbers), never a system
        // one: a writer at fault would replace it.
        {"device", [](const QByteArray& p) { return ::mknod(p.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         S_IFCHR, "device or a pipe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = file(QString::fromUtf8(c.name));
        if (!c.make(QFile::encodeName(target))) {
            EXPECT_STREQ(c.name, "device") << "cannot make the " << c.name;
            continue;  // making a device needs the right to
        }
        const QString link = file(QStringLiteral("link-to-") + QString::fromUtf8(c.name));
        ASSERT_TRUE(QFile::link(target, link));

        const std::string message = failureOf(link);
        EXPECT_EQ(message.rfind("Cannot create file \"" + link.toStdString() + "\".", 0), 0u) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        struct stat status {};
        ASSERT_EQ(::lstat(QFile::encodeName(target).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & S_IFMT, c.type);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
    if (QFileInfo(file(QStringLiteral("folder"))).isDir()) {
        EXPECT_TRUE(QDir(file(QStringLiteral("folder"))).isEmpty());
    }
}

// A program killed while it writes leaves the old file whole and no
// temporary file beside it.
TEST_P(SafeWrite, AWriteKilledPartWayLeavesTheOldFileAndNothingElse)
{
    const QString path = oldFile(QStringLiteral("target"));
    std::string before = FileBytes(path);
    const std::string folder = QFile::encodeName(QFileInfo(dir.path()).canonicalFilePath()).toStdString();
    // A fast writer on an idle machine may finish a table before it is
    // caught writing: each miss tries again with a table four times longer.
    for (int rows = 100000; rows <= 6400000; rows *= 4) {
        const TDataTable large = numbers(rows);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            try {
                writer().write(large, path);
            } catch (...) {
            }
            _exit(0);
        }
        int status = 0;
        bool ended = false;
        while (!WritesInto(child, folder))
            if (waitpid(child, &status, WNOHANG) == child) {
                ended = true;
                break;
            }
        if (ended) {
            // The whole table was written: put the old file back and try again.
            before = FileBytes(oldFile(QStringLiteral("target")));
            continue;
        }
        kill(child, SIGKILL);
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(FileBytes(path), before);
        EXPECT_EQ(entries(), "target");
        return;
    }
    FAIL() << "every write ended before it could be stopped";
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, SafeWrite, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.name); });

// --- A workbook is complete or it is not written ---------------------------

class CompleteWorkbook : public WorkbookTest {};

// With a disk that fills up (here: a file size limit) the write fails with
// the system's reason and the old workbook stays.
TEST_F(CompleteWorkbook, AFullDiskFailsTheWriteAndKeepsTheOldWorkbook)
{
    const QString path = file(QStringLiteral("book.xlsx"));
    WriteWorkbook(numbers(3), path, u'.');
    const std::string before = FileBytes(path);
    std::string message = "no failure";
    {
        const FileSizeLimit limit(rlim_t{16} * 1024);
        try {
            WriteWorkbook(numbers(20000), path, u'.');
        } catch (const Failure& failure) {
            message = failure.message().toStdString();
        }
    }
    EXPECT_EQ(message, "Cannot create file \"" + path.toStdString() + "\". File too large");
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString(), "book.xlsx");
}

// Under a limit that the finished workbook keeps but the text of its sheet
// would not, nothing is lost on the way: every cell comes back.
TEST_F(CompleteWorkbook, NoPartOfTheWorkbookPassesThroughAnotherFile)
{
    constexpr std::size_t kLimit = std::size_t{160} * 1024;
    const TDataTable table = numbers(3000);
    const QString path = file(QStringLiteral("book.xlsx"));
    {
        const FileSizeLimit limit(kLimit);
        WriteWorkbook(table, path, u'.');
    }
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const ZipArchive archive(file);
    ASSERT_GT(archive.find("xl/worksheets/sheet1.xml")->size, kLimit);
    TDataTable back;
    ReadWorkbook(back, path, u'.');
    EXPECT_EQ(tableText(back), tableText(table));
}

// A temporary folder on a full file system is no reason for a damaged
// workbook. Mounting the small file system needs the right to; elsewhere
// the test says so and skips.
TEST_F(CompleteWorkbook, AFullTemporaryFolderDoesNotDamageTheWorkbook)
{
    const QString full = file(QStringLiteral("full-tmp"));
    ASSERT_TRUE(QDir().mkpath(full));
    const QByteArray mountPoint = QFile::encodeName(full);
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    {
        QFile filler(full + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    const QByteArray savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", mountPoint);
    const TDataTable table = numbers(3000);
    const QString path = file(QStringLiteral("book.xlsx"));
    try {
        WriteWorkbook(table, path, u'.');
    } catch (const Failure& failure) {
        ADD_FAILURE() << failure.message().toStdString();
    }
    qputenv("TMPDIR", savedTmp);
    ::umount(mountPoint.constData());

    TDataTable back;
    ReadWorkbook(back, path, u'.');
    EXPECT_EQ(tableText(back), tableText(table));
}

}
