// Any bytes as a whole .xlsx or .ods file: one clear failure or a table,
// never a crash, a hang or memory far beyond the file's size. Inputs that do
// not start like a zip archive are left to the legacy workbook's own target.
#include "Failure.h"
#include "FuzzInput.h"
#include "Workbook.h"
#include "ZipArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!ZipArchive::looksLikeZip({data, size}))
        return 0;
    TDataTable table;
    try {
        ReadWorkbook(table, inputFile(data, size, ".xlsx"), QLatin1Char(','));
    } catch (const Failure&) {
    }
    return 0;
}
