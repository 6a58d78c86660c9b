// Any bytes as a data-base file: one clear failure or a table, never a
// crash, a hang or memory far beyond the file's size, the same on one core
// and on several, in one piece and in small pieces alike. A table that
// loads is saved, loaded again and its columns extracted.
#include "ColumnExtraction.h"
#include "DataBaseFile.h"
#include "Failure.h"
#include "FuzzInput.h"
#include "SameCells.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QChar separator = size > 0 && (data[0] & 1) ? QLatin1Char('.') : QLatin1Char(',');
    const QString path = inputFile(data, size, ".tsdb");
    const auto load = [&](TDataTable& table, qsizetype piece, const CoreShare& cores) {
        try {
            return LoadDataBaseFile(path, table, separator, piece, cores);
        } catch (const Failure& failure) {
            return QStringLiteral("failed: ") + failure.message();
        }
    };
    TDataTable table;
    const QString said = load(table, kTextFilePiece, CoreShare{});
    for (const auto& [piece, cores] : {std::pair{qsizetype{7}, 3}, {64, 4}, {kTextFilePiece, 2}}) {
        TDataTable pieces;
        if (load(pieces, piece, CoreShare{cores, 1}) != said || !sameCells(table, pieces))
            std::abort();
    }
    if (said.startsWith(QStringLiteral("failed: ")))
        return 0;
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
