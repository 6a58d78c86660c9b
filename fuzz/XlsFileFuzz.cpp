// Any bytes as a legacy workbook (.xls): one clear failure or a table,
// never a crash, a hang or memory far beyond the file's size. Seeded with
// real .xls files, whose compound-file sectors hold the workbook stream
// as it is, so that mutations reach the records themselves.
#include "Failure.h"
#include "FuzzInput.h"
#include "Workbook.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TDataTable table;
    try {
        ReadWorkbook(table, inputFile(data, size, ".xls"), QLatin1Char(','));
    } catch (const Failure&) {
    }
    return 0;
}
