#include "DataBaseFile.h"
#include "CellCleaner.h"
#include "CoreShare.h"
#include "Failure.h"
#include "LinePieces.h"
#include "MessageText.h"
#include "NumberText.h"
#include "ReadFailure.h"
#include "TextFile.h"
#include "TextFileWriter.h"
#include <algorithm>
#include <limits>
#include <new>
#include <string>
#include <vector>

namespace {

// A count line: an optionally signed decimal integer that fits in 32 bits,
// with optional spaces around it.
int countFromLine(const QString& line)
{
    const QStringView text = QStringView(line).trimmed();
    const bool negative = text.startsWith(u'-');
    qsizetype i = negative || text.startsWith(u'+') ? 1 : 0;
    const qsizetype digitsStart = i;
    const long long limit = std::numeric_limits<int>::max() + (negative ? 1LL : 0LL);
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9' && value <= limit; ++i)
        value = value * 10 + (text[i].unicode() - u'0');
    if (i == digitsStart || i != text.size() || value > limit)
        throw Failure(QStringLiteral("''%1'' is not a valid integer value").arg(MessageQuote(line)));
    return static_cast<int>(negative ? -value : value);
}

// Both programs show every row and column inside the counts, and offer a
// chooser item for every column: a count beyond what they can show would
// stall them for minutes on a file of a few bytes.
int declaredCount(const QString& line, int limit, const char* what)
{
    const int count = countFromLine(line);
    CheckDeclaredCount(count, limit, what);
    return count;
}

// Places the body lines one after another: a number continues the current
// column, any other line opens the next column as its name.
class BodyPlacer {
public:
    BodyPlacer(TDataTable& table, QChar decimalSeparator) : table_(table), separator_(decimalSeparator) {}

    void place(QUtf8StringView line)
    {
        // A number under either mark continues the current column (the
        // column extraction reads both marks alike).
        if (!IsNumberTextUnderEitherMark(line, separator_)) {
            if (!first_)
                ++column_;
            row_ = 0;
        }
        first_ = false;
        if (row_ == 0 && !line.isEmpty())
            reserve(column_);
        table_.setCellUtf8(column_, row_, line);
        ++row_;
        rows_ = std::max(rows_, row_);
    }

    // Room for each column, told from the file's size and the counts the
    // header declares, so that the columns grow without moving: memory
    // stays near the texts' own size. An estimate too large costs only
    // address space (a few times the file's size at most), one too small
    // only moves.
    void roomFrom(qint64 fileBytes) noexcept
    {
        roomBytes_ = fileBytes / table_.ColCount();
        // A line holds at least a byte and its break.
        roomRows_ = std::min<qint64>(table_.RowCount(), roomBytes_ / 2 + 1);
    }
    // Reserves that room in a column about to get its first cell (making
    // it, as that cell would). Columns beyond the counts (a text cell opens
    // one, and a project's blocks are many) get none: the room is the
    // declared columns' share.
    void reserve(int column)
    {
        if (roomBytes_ <= 0 || column >= table_.ColCount())
            return;
        try {
            table_.reserveColumn(column, static_cast<std::size_t>(roomBytes_), static_cast<std::size_t>(roomRows_));
        } catch (const std::bad_alloc&) {
            // The column then grows as it is filled.
        }
    }

    // The columns and rows the placed lines take (0 and 0 before the first).
    TableBodyExtent extent() const noexcept { return {first_ ? 0 : column_ + 1, rows_}; }
    // Whether the next line can be placed in a piece of its own: the first
    // lands in column 0 whatever it is.
    bool placedOne() const noexcept { return !first_; }

    // Where a piece's columns go, after the lines placed so far: its column
    // 0 goes on in the current column, each later one opens the next.
    struct Move {
        int column;       // of the table
        int pieceColumn;  // of the piece's table
        int row;          // of the table, where the piece column's row 0 goes
    };
    template <typename Piece>
    void take(const Piece& piece, std::vector<Move>& moves)
    {
        if (piece.continued > 0)
            moves.push_back({column_, 0, row_});
        for (int j = 1; j <= piece.opened; ++j)
            moves.push_back({column_ + j, j, 0});
        rows_ = std::max(rows_, row_ + piece.continued);
        if (piece.opened > 0) {
            rows_ = std::max(rows_, piece.rows);
            column_ += piece.opened;
            row_ = piece.lastRows;
        } else
            row_ += piece.continued;
    }

private:
    TDataTable& table_;
    QChar separator_;
    bool first_ = true;
    int column_ = 0;
    int row_ = 0;
    int rows_ = 0;
    qint64 roomBytes_ = 0;
    qint64 roomRows_ = 0;
};

// The body lines of a piece of the file, placed as BodyPlacer places them
// but in a table of the piece's own, on a core of its own: its column 0
// holds the lines that go on in the column the piece starts in, each later
// column one that opens in the piece.
struct alignas(64) BodyPiece {  // a cache line of its own: each core writes its piece's counts
    void place(QUtf8StringView line, QChar decimalSeparator)
    {
        if (!IsNumberTextUnderEitherMark(line, decimalSeparator)) {
            ++opened;
            lastRows = 0;
        }
        cells->setCellUtf8(opened, lastRows, line);
        ++lastRows;
        if (opened == 0)
            continued = lastRows;
        else
            rows = std::max(rows, lastRows);
    }

    TDataTable* cells = nullptr;
    int continued = 0;  // lines in column 0
    int opened = 0;     // columns opened
    int lastRows = 0;   // rows of the last column
    int rows = 0;       // the most rows of an opened column
};

// Places the body lines of a run from `at` on, in pieces on the cores,
// each into a table of its own (kept from run to run: `tables`), then in
// the file's table in order, the columns' texts copied on the cores. A
// piece that failed (out of memory, say) is placed again line by line,
// where it fails as one core fails.
void placeBodyInPieces(const std::vector<const char*>& starts, const char* end, BodyPlacer& body, TDataTable& table,
                       QChar decimalSeparator, TextLines& lines, std::vector<TDataTable>& tables, int cores)
{
    if (tables.size() < starts.size())
        tables.resize(starts.size());
    std::vector<BodyPiece> pieces(starts.size());
    const auto pieceEnd = [&](std::size_t i) { return i + 1 < starts.size() ? starts[i + 1] : end; };
    for (std::size_t i = 0; i < starts.size(); ++i) {
        tables[i].emptyKeepingRoom();
        pieces[i].cells = &tables[i];
    }
    const std::vector<LinePiece> read = ReadLinePieces(
        starts, end, [&](std::size_t i, QUtf8StringView line) { pieces[i].place(line, decimalSeparator); });
    std::vector<std::pair<BodyPlacer::Move, std::size_t>> moves;  // and their piece
    std::vector<BodyPlacer::Move> taken;
    const auto putInPlace = [&] {
        int columns = 0;
        for (const auto& [move, piece] : moves)
            if (tables[piece].storedRows(move.pieceColumn) > 0)
                columns = std::max(columns, move.column + 1);
        if (columns > 0) {
            for (int c = table.storedColumns(); c < columns; ++c)
                body.reserve(c);
            table.makeColumns(columns);
            const int threads = std::min(cores, columns);
            OnCores(threads, [&](int thread) {
                for (const auto& [move, piece] : moves)
                    if (move.column % threads == thread)
                        table.appendRows(move.column, tables[piece], move.pieceColumn, 0, move.row);
            });
        }
        moves.clear();
    };
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (read[i].whole) {
            taken.clear();
            body.take(pieces[i], taken);
            for (const BodyPlacer::Move& move : taken)
                moves.emplace_back(move, i);
            lines.add(read[i].lines.count());
            continue;
        }
        putInPlace();
        QUtf8StringView line;
        for (const char* at = starts[i]; at < pieceEnd(i);) {
            at = lines.next(at, pieceEnd(i), line);
            body.place(line);
        }
    }
    putInPlace();
}

// The count lines as the file gives them: the notice quotes them, since a
// count below 1 stands in the table as 1.
struct DeclaredCounts {
    QString columns = QStringLiteral("1");
    QString rows = QStringLiteral("1");
};

// Raises the declared counts to hold every placed cell, so that nothing
// read is hidden, within what the windows can show; returns the notice for
// the user, or the empty text when the counts held the body.
QString raiseCountsToTheBody(TDataTable& table, TableBodyExtent body, const DeclaredCounts& declared)
{
    const int declaredColumns = table.ColCount();
    const int declaredRows = table.RowCount();
    if (body.columns <= declaredColumns && body.rows <= declaredRows)
        return {};
    table.setColCount(std::min(std::max(declaredColumns, body.columns), TDataTable::kMaxShownColumns));
    table.setRowCount(std::min(std::max(declaredRows, body.rows), TDataTable::kMaxShownRows));
    QString notice = QStringLiteral(
                         "The file declares %1 column(s) and %2 row(s), but holds %3 column(s) and %4 row(s): "
                         "the table was enlarged to %5 column(s) and %6 row(s) to show them.")
                         .arg(declared.columns, declared.rows)
                         .arg(body.columns)
                         .arg(body.rows)
                         .arg(table.ColCount())
                         .arg(table.RowCount());
    if (table.ColCount() < body.columns || table.RowCount() < body.rows)
        notice += QStringLiteral(" The cells beyond them are kept but not shown.");
    return notice;
}

}

void CheckDeclaredCount(int count, int limit, const char* what)
{
    if (count > limit)
        throw ReadFailure::cannotOpen(QStringLiteral("It declares %1 %2, more than the %3 a table can show.")
                                          .arg(count)
                                          .arg(QLatin1String(what))
                                          .arg(limit),
                                      MessageQuote);
}

TableBodyExtent ReadHeadedTableFile(const QString& path, int headerLines,
                                    const std::function<void(const QStringList&)>& headerRead, TDataTable& table,
                                    QChar decimalSeparator, qsizetype pieceSize, const CoreShare& cores)
{
    // The body goes into the table as it is read; only the few header
    // lines are kept as texts.
    BodyPlacer body(table, decimalSeparator);
    QStringList header;
    bool headerHandedOver = false;
    qint64 fileBytes = 0;
    const auto handOverHeader = [&] {
        headerHandedOver = true;
        headerRead(header);
        body.roomFrom(fileBytes);
    };
    TextLines lines;
    std::vector<TDataTable> pieceTables;
    // Each core takes a piece of a run: the runs hold a piece for each.
    const qsizetype runSize = cores.runOf(pieceSize);
    const auto run = [&](QUtf8StringView run) {
        const char* at = run.data();
        const char* const end = at + run.size();
        QUtf8StringView line;
        // Line by line until the header and the first body line are placed.
        while (at < end && !(headerHandedOver && body.placedOne())) {
            at = lines.next(at, end, line);
            if (headerHandedOver) {
                body.place(line);
                continue;
            }
            header << QString::fromUtf8(line.data(), line.size());
            if (header.size() == headerLines)
                handOverHeader();
        }
        if (at == end)
            return;
        if (const int pieces = cores.piecesOf(end - at); pieces > 1) {
            placeBodyInPieces(PieceStarts(at, end, pieces), end, body, table, decimalSeparator, lines, pieceTables,
                              cores.cores);
            return;
        }
        while (at < end) {
            at = lines.next(at, end, line);
            body.place(line);
        }
    };
    return ReadFileNamed(path, [&](QFile& file) {
        fileBytes = file.size();
        if (headerLines <= 0)
            handOverHeader();
        try {
            ReadTextRuns(file, run, runSize);
        } catch (const LongLine&) {
            throw LineTooLong(lines.count() + 1);
        }
        if (!headerHandedOver)
            handOverHeader();
        return body.extent();
    });
}

QString LoadDataBaseFile(const QString& path, TDataTable& table, QChar decimalSeparator, qsizetype pieceSize,
                         const CoreShare& cores)
{
    // Lines 1 and 2 are the counts, the body starts at line 3.
    DeclaredCounts declared;
    const auto counts = [&](const QStringList& lines) {
        if (!lines.isEmpty()) {
            table.setColCount(declaredCount(lines[0], TDataTable::kMaxShownColumns, "columns"));
            declared.columns = MessageQuote(lines[0].trimmed());
        }
        if (lines.size() < 2)
            throw Failure(QStringLiteral("List index out of bounds (%1)").arg(lines.size()));
        table.setRowCount(declaredCount(lines[1], TDataTable::kMaxShownRows, "rows"));
        declared.rows = MessageQuote(lines[1].trimmed());
    };
    const TableBodyExtent body = ReadHeadedTableFile(path, 2, counts, table, decimalSeparator, pieceSize, cores);
    return raiseCountsToTheBody(table, body, declared);
}

namespace {

// Cells written on one core at a time: a table of fewer cells is written
// on one core.
constexpr int kCellsABlock = 1 << 16;

// Rows `from` up to `to` of a column.
struct CellBlock {
    int column;
    int from;
    int to;
};

// The lines of a block's non-empty cells, each with its CR LF, after what
// `lines` holds.
void appendCellLines(const TDataTable& table, const CellBlock& block, QChar decimalSeparator, CellCleaner& cleaner,
                     std::string& lines)
{
    for (int r = block.from; r < block.to; ++r) {
        const QUtf8StringView cell = table.cellUtf8(block.column, r);
        if (cell.isEmpty())
            continue;
        // A number is written cleaned (its spaces removed, its decimal
        // mark the user's); names, dates and every other text exactly.
        const QUtf8StringView cleaned = cleaner.clean(cell);
        // An empty value line would open a spurious column on reading,
        // so a value of spaces alone writes nothing; a name of spaces
        // keeps its line, which opens its column.
        if (cleaned.isEmpty() && r > 0)
            continue;
        const bool changed = cleaned.data() != cell.data();
        const QUtf8StringView line = changed && IsNumberText(cleaned, decimalSeparator) ? cleaned : cell;
        lines.append(line.data(), static_cast<std::size_t>(line.size()));
        lines += "\r\n";
    }
}

}

void SaveDataBaseFile(const TDataTable& table, const QString& path, QChar decimalSeparator, const CoreShare& cores)
{
    TextFileWriter writer(path);
    writer.writeLine(QString::number(table.ColCount()));
    writer.writeLine(QString::number(table.RowCount()));
    // Only stored cells can be non-empty: the walk stays within them even
    // when the counts declare a far larger table.
    const int columns = std::min(table.ColCount(), table.storedColumns());
    std::vector<CellBlock> blocks;
    for (int c = 0; c < columns; ++c) {
        const int rows = std::min(table.RowCount(), table.storedRows(c));
        for (int from = 0; from < rows; from += kCellsABlock)
            blocks.push_back({c, from, std::min(rows, from + kCellsABlock)});
    }
    // Blocks of cells are formatted on the cores at once and written in
    // order.
    std::vector<OnItsOwnLine<CellCleaner>> cleaners(static_cast<std::size_t>(std::max(cores.cores, 1)),
                                                    {CellCleaner(decimalSeparator)});
    FormatInOrder(
        static_cast<int>(blocks.size()), cores.cores,
        [&](int block, int core, std::string& lines) {
            appendCellLines(table, blocks[static_cast<std::size_t>(block)], decimalSeparator,
                            cleaners[static_cast<std::size_t>(core)].value, lines);
        },
        [&](const std::string& lines) {
            writer.writeLines(QUtf8StringView(lines.data(), static_cast<qsizetype>(lines.size())));
        });
    writer.commit();
}
