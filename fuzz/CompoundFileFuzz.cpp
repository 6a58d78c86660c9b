// Any bytes as a compound file, whose first worksheet is then read from its
// workbook stream; bytes that are no compound file are read as the workbook
// stream's globals themselves (code page, formats, sheets, shared strings),
// so that the record reader gets mutations of its own. One clear failure or
// a result, never a crash, a hang or memory far beyond the input's size.
#include "BiffGlobals.h"
#include "CompoundFile.h"
#include "ReadFailure.h"
#include "XlsReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const unsigned char> bytes(data, size);
    try {
        if (!CompoundFile::looksLikeCompoundFile(bytes)) {
            ReadBiffGlobals(bytes);
            return 0;
        }
        const CompoundFile file(bytes);
        int unreadFormulas = 0;
        ReadXls(file, QLatin1Char(','), unreadFormulas);
    } catch (const ReadFailure&) {
    }
    return 0;
}
