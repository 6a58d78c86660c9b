/*
 * Writes a zip of three entries, the middle one just over four gibibytes, and reads its directory
 * back. The neighbours' contents are read in full, while the large entry is checked by size and
 * checksum, without unpacking it.
 */
#include "AtomicFile.h"
#include "WorkbookTestSupport.h"
#include "ZipArchive.h"
#include "ZipWriter.h"
#include <QFile>
#include <string>
#include <zlib.h>

namespace {

// An entry larger than 32 bits can count carries its true size in the
// directory's zip64 record; the entries beside it stay readable.
TEST_F(WorkbookTest, AnEntryBeyondFourGibibytesIsRecordedWithItsTrueSize)
{
    // This is 4294967299, four more than 32 bits can hold; the loop below writes 4096 full pieces
    // and then 3 bytes.
    constexpr std::uint64_t kSize = (std::uint64_t{1} << 32) + 3;
    const std::string piece(1 << 20, '\0');
    const QString path = file(QStringLiteral("large.zip"));
    std::uint32_t crc = 0;
    {
        AtomicFile file(path);
        ZipWriter zip(file);
        zip.beginEntry("first");
        zip.write("before");
        zip.beginEntry("zeros");
        const uLong pieceCrc = crc32_z(0, reinterpret_cast<const Bytef*>(piece.data()), piece.size());
        for (std::uint64_t left = kSize; left > 0;) {
            const std::string_view bytes(piece.data(), std::min<std::uint64_t>(left, piece.size()));
            zip.write(bytes);
            const uLong bytesCrc = bytes.size() == piece.size()
                                       ? pieceCrc
                                       : crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
            // Joins the checksum so far with that of the new piece, so the full piece is hashed
            // once and not 4096 times.
            crc = static_cast<std::uint32_t>(crc32_combine64(crc, bytesCrc, static_cast<z_off64_t>(bytes.size())));
            left -= bytes.size();
        }
        zip.beginEntry("last");
        zip.write("after");
        zip.finish();
        // The commit follows finish(), which completes the archive, and the block ends before the
        // file is opened for reading.
        file.commit();
    }
    {
        QFile read(path);
        ASSERT_TRUE(read.open(QIODevice::ReadOnly));
        const ZipArchive archive(read);
        const ZipArchive::Entry* zeros = archive.find("zeros");
        ASSERT_NE(zeros, nullptr);
        EXPECT_EQ(zeros->size, kSize);
        EXPECT_EQ(zeros->crc, crc);
        EXPECT_EQ(archive.read(*archive.find("first")), "before");
        EXPECT_EQ(archive.read(*archive.find("last")), "after");
    }
}

}
