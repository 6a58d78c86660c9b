#include "TextTableFile.h"
#include "LinePieces.h"
#include "ReadFailure.h"
#include "TableNames.h"
#include "TextFile.h"

namespace {

// Places the lines of a file in column 0, one a row: line by line, or a run
// in pieces on the cores, each into a table of its own (kept from run to
// run), then in the file's table in order.
class TextLinePlacer {
public:
    TextLinePlacer(TDataTable& table, const CoreShare& cores) : table_(table), cores_(cores) {}

    void run(QUtf8StringView run)
    {
        const char* const begin = run.data();
        const char* const end = begin + run.size();
        const int pieces = cores_.piecesOf(end - begin);
        if (pieces > 1)
            placeInPieces(PieceStarts(begin, end, pieces), end);
        else
            lines_.split(run, [this](QUtf8StringView line) { place(line); });
    }

    qint64 linesRead() const noexcept { return lines_.count(); }

private:
    void place(QUtf8StringView line) { table_.setCellUtf8(0, rows_++, line); }

    void placeInPieces(const std::vector<const char*>& starts, const char* end)
    {
        if (tables_.size() < starts.size())
            tables_.resize(starts.size());
        // Every core counts its rows.
        std::vector<OnItsOwnLine<int>> rows(starts.size(), OnItsOwnLine<int>{0});
        for (std::size_t i = 0; i < starts.size(); ++i)
            tables_[i].emptyKeepingRoom();
        const std::vector<LinePiece> read = ReadLinePieces(starts, end, [&](std::size_t i, QUtf8StringView line) {
            tables_[i].setCellUtf8(0, rows[i].value++, line);
        });
        for (std::size_t i = 0; i < starts.size(); ++i) {
            if (read[i].whole) {
                // Counted first: a file of more lines than a table holds
                // fails here as it fails on one core.
                lines_.add(read[i].lines.count());
                table_.appendRows(0, tables_[i], 0, 0, rows_);
                rows_ += rows[i].value;
                continue;
            }
            const char* const pieceEnd = i + 1 < starts.size() ? starts[i + 1] : end;
            QUtf8StringView line;
            for (const char* at = starts[i]; at < pieceEnd;) {
                at = lines_.next(at, pieceEnd, line);
                place(line);
            }
        }
    }

    TDataTable& table_;
    CoreShare cores_;
    TextLines lines_;
    std::vector<TDataTable> tables_;
    int rows_ = 0;
};

}

TextFileRead LoadTextFile(const QString& path, TDataTable& table, qsizetype pieceSize, const CoreShare& cores)
{
    TextFileRead read;
    ReadFileNamed(path, [&](QFile& file) {
        const auto readAs = [&](TextEncoding encoding) {
            TextLinePlacer placer(table, cores);
            try {
                read.encoding = ReadTextRuns(
                    file, [&](QUtf8StringView run) { placer.run(run); }, cores.runOf(pieceSize), encoding);
            } catch (const LongLine&) {
                throw LineTooLong(placer.linesRead() + 1);
            }
            // ReadTextRuns never hands over more lines than a 32-bit count
            // holds.
            read.lines = static_cast<int>(placer.linesRead());
        };
        // Most files are UTF-8: they are read once, told as they go; any
        // other is read again from the start.
        try {
            readAs(TextEncoding::Utf8OrFail);
        } catch (const NotUtf8&) {
            table.emptyKeepingRoom();
            readAs(TextEncoding::Windows1251);
        }
        read.bytesRead = file.pos();
    });
    table.setRowCount(read.lines);
    // The rows appended later go below the name put above the values.
    if (NameHeaderlessColumns(table, QLatin1Char('.')))
        ++read.lines;
    return read;
}

qsizetype AppendTextLines(QByteArrayView bytes, TextEncoding encoding, TDataTable& table, int& lines)
{
    return ReadCompleteLines(bytes, encoding, [&](QUtf8StringView line, QUtf8StringView, qsizetype) {
        if (lines >= TDataTable::kMaxShownRows)
            throw ReadFailure::cannotOpen(
                QStringLiteral("It has more than %1 rows, more than a table can show.").arg(TDataTable::kMaxShownRows));
        table.setCellUtf8(0, lines++, line);
        table.setRowCount(lines);
    });
}
