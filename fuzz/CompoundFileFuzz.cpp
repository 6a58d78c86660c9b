// Any bytes as a compound file, whose workbook stream (or encrypted
// package) is then read and scanned for its cell records; bytes that are no
// compound file are scanned as a workbook stream themselves, so that the
// record scan gets mutations of its own. One clear failure or a result,
// never a crash, a hang or memory far beyond the input's size.
#include "BiffCellResults.h"
#include "CompoundFile.h"
#include "Failure.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const unsigned char> bytes(data, size);
    if (!CompoundFile::looksLikeCompoundFile(bytes)) {
        ReadBiffCellResults(bytes, QLatin1Char(','));
        return 0;
    }
    try {
        const CompoundFile file(bytes, QStringLiteral("fuzz.xls"));
        for (const std::u16string name : {u"Workbook", u"Book", u"EncryptedPackage"})
            if (const auto stream = file.stream(name))
                ReadBiffCellResults(*stream, QLatin1Char(','));
    } catch (const Failure&) {
    }
    return 0;
}
