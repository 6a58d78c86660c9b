// Any bytes as a data-base file: one clear failure or a table, never a
// crash, a hang or memory far beyond the file's size. A table that loads is
// saved, loaded again and its columns extracted.
#include "ColumnExtraction.h"
#include "DataBaseFile.h"
#include "Failure.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QChar separator = size > 0 && (data[0] & 1) ? QLatin1Char('.') : QLatin1Char(',');
    TDataTable table;
    try {
        LoadDataBaseFile(inputFile(data, size, ".tsdb"), table, separator);
    } catch (const Failure&) {
        return 0;
    }
    const QString saved = inputFile(nullptr, 0, "-saved.tsdb");
    SaveDataBaseFile(table, saved, separator);
    TDataTable again;
    LoadDataBaseFile(saved, again, separator);
    for (int c = 0; c < std::min(again.storedColumns(), 8); ++c) {
        try {
            CM(again, c, separator);
        } catch (const Failure&) {
        }
    }
    return 0;
}
