#include "ProjectTableCells.h"
#include "MessageText.h"
#include "NumberText.h"
#include "ReadFailure.h"
#include "TextFileWriter.h"
#include "Utf8Text.h"
#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr QUtf8StringView kBlockName = "Cells of the table";

// A line that continues its column when the body is read (the body reader
// takes numbers under either mark).
bool continuesColumn(QUtf8StringView text)
{
    return IsNumberTextUnderEitherMark(text, QLatin1Char('.'));
}

int storedRowsInside(const TDataTable& table, int column)
{
    return std::min(table.RowCount(), table.storedRows(column));
}

// Whether the body alone reads back as the table: every line it writes
// lands where its cell stood.
bool bodyHoldsTheTable(const TDataTable& table)
{
    int column = 0;
    int row = 0;
    bool first = true;
    const int columns = std::min(table.ColCount(), table.storedColumns());
    for (int c = 0; c < columns; ++c) {
        const int rows = storedRowsInside(table, c);
        for (int r = 0; r < rows; ++r) {
            const QUtf8StringView cell = table.cellUtf8(c, r);
            if (cell.isEmpty())
                continue;
            if (HoldsLineBreak(cell))
                return false;
            if (!first && !continuesColumn(cell)) {
                ++column;
                row = 0;
            }
            first = false;
            if (column != c || row != r)
                return false;
            ++row;
        }
    }
    return true;
}

// The columns the body opens: up to the last that holds a cell.
int bodyColumns(const TDataTable& table)
{
    for (int c = std::min(table.ColCount(), table.storedColumns()) - 1; c >= 0; --c)
        for (int r = 0; r < storedRowsInside(table, c); ++r)
            if (!table.cellUtf8(c, r).isEmpty())
                return c + 1;
    return 0;
}

void writeBody(TextFileWriter& writer, const TDataTable& table)
{
    const int columns = std::min(table.ColCount(), table.storedColumns());
    for (int c = 0; c < columns; ++c) {
        const int rows = storedRowsInside(table, c);
        for (int r = 0; r < rows; ++r) {
            const QUtf8StringView cell = table.cellUtf8(c, r);
            if (!cell.isEmpty())
                writer.writeLine(cell);
        }
    }
}

// The cells of a column from firstRow to lastRow, which the body does not hold.
struct Piece {
    int column;
    int firstRow;
    int lastRow;
};

// Each column in its place, its name and its leading numbers; returns what
// is left for the block.
std::vector<Piece> writeAlignedBody(TextFileWriter& writer, const TDataTable& table)
{
    std::vector<Piece> pieces;
    for (int c = 0; c < table.ColCount(); ++c) {
        const int rows = storedRowsInside(table, c);
        const QUtf8StringView name = table.cellUtf8(c, 0);
        // The first line of the body lands in column 0 whatever it is; any
        // other column opens only at a line that is not a number.
        const bool nameStands = !HoldsLineBreak(name) && (c == 0 || !continuesColumn(name));
        writer.writeLine(nameStands ? name : QUtf8StringView());
        // A column whose name cannot stand is held whole by the block, so
        // that its cells are placed once, from the top.
        int r = nameStands ? 1 : rows;
        for (; r < rows; ++r) {
            const QUtf8StringView cell = table.cellUtf8(c, r);
            if (cell.isEmpty() || HoldsLineBreak(cell) || !continuesColumn(cell))
                break;
            writer.writeLine(cell);
        }
        int last = rows - 1;
        while (last >= 0 && table.cellUtf8(c, last).isEmpty())
            --last;
        const int first = nameStands ? r : 0;
        if (first <= last)
            pieces.push_back({c, first, last});
    }
    return pieces;
}

void writeEscaped(TextFileWriter& writer, QUtf8StringView cell, std::string& buffer)
{
    if (!std::any_of(cell.begin(), cell.end(), [](char c) { return c == '\\' || c == '\r' || c == '\n'; })) {
        writer.writeLine(cell);
        return;
    }
    buffer.clear();
    for (const char c : cell) {
        switch (c) {
        case '\\': buffer += "\\\\"; break;
        case '\r': buffer += "\\r"; break;
        case '\n': buffer += "\\n"; break;
        default: buffer += c;
        }
    }
    writer.writeLine(QUtf8StringView(buffer.data(), static_cast<qsizetype>(buffer.size())));
}

void writeBlock(TextFileWriter& writer, const TDataTable& table, const std::vector<Piece>& pieces)
{
    writer.writeLine(kBlockName);
    writer.writeLine(QString::number(pieces.size()));
    std::string buffer;
    for (const Piece& piece : pieces) {
        writer.writeLine(QString::number(piece.column));
        writer.writeLine(QString::number(piece.firstRow));
        writer.writeLine(QString::number(piece.lastRow - piece.firstRow + 1));
        for (int r = piece.firstRow; r <= piece.lastRow; ++r)
            writeEscaped(writer, table.cellUtf8(piece.column, r), buffer);
    }
}

// The block's lines in order, as the body reader placed them from its
// column on: each column it opened holds one line in row 0 and the numbers
// that followed it below.
class PlacedLines {
public:
    PlacedLines(const TDataTable& table, int column) : table_(table), column_(column) {}

    QUtf8StringView next()
    {
        if (column_ >= table_.storedColumns())
            damaged(QStringLiteral("it ends early"));
        const QUtf8StringView line = table_.cellUtf8(column_, row_);
        if (++row_ >= std::max(1, table_.storedRows(column_))) {
            ++column_;
            row_ = 0;
        }
        return line;
    }
    int count(int below)
    {
        const QUtf8StringView line = next();
        bool ok = false;
        const int value = QByteArrayView(line.data(), line.size()).trimmed().toInt(&ok);
        if (!ok || value < 0 || value >= below)
            damaged(QStringLiteral("\"%1\" is no count below %2")
                        .arg(QString::fromUtf8(line.data(), line.size()))
                        .arg(below));
        return value;
    }
    // The column after the last one the block's lines took.
    int end() const noexcept { return row_ == 0 ? column_ : column_ + 1; }

    [[noreturn]] static void damaged(const QString& why)
    {
        throw ReadFailure::cannotOpen(QStringLiteral("Its block \"Cells of the table\" is damaged: %1.").arg(why),
                                      MessageQuote);
    }

private:
    const TDataTable& table_;
    int column_;
    int row_ = 0;
};

QUtf8StringView unescaped(QUtf8StringView line, std::string& buffer)
{
    if (line.isEmpty() || !std::memchr(line.data(), '\\', static_cast<std::size_t>(line.size())))
        return line;
    buffer.clear();
    for (qsizetype k = 0; k < line.size(); ++k) {
        const char c = line[k];
        if (c != '\\' || k + 1 == line.size()) {
            buffer += c;
            continue;
        }
        const char escaped = line[++k];
        buffer += escaped == 'r' ? '\r' : escaped == 'n' ? '\n' : escaped;
    }
    return QUtf8StringView(buffer.data(), static_cast<qsizetype>(buffer.size()));
}

}

void WriteProjectTable(TextFileWriter& writer, const TDataTable& table, bool blocksFollow)
{
    if (bodyHoldsTheTable(table)) {
        writeBody(writer, table);
        // Empty columns at the end open none in the body: the blocks after
        // it would land inside the counts. An empty line opens each.
        if (blocksFollow)
            for (int c = bodyColumns(table); c < table.ColCount(); ++c)
                writer.writeLine(QUtf8StringView());
        return;
    }
    writeBlock(writer, table, writeAlignedBody(writer, table));
}

int RestoreProjectTable(TDataTable& table)
{
    const int block = table.ColCount();
    if (block >= table.storedColumns() || table.cellUtf8(block, 0) != kBlockName)
        return 0;
    // The pieces go into the columns inside the counts, which leaves the
    // block's own columns, and the lines read from them, as they are.
    PlacedLines lines(table, block);
    lines.next();
    const int pieces = lines.count(std::numeric_limits<int>::max());
    std::string buffer;
    for (int k = 0; k < pieces; ++k) {
        const int column = lines.count(table.ColCount());
        const int firstRow = lines.count(table.RowCount());
        const int cells = lines.count(table.RowCount() - firstRow + 1);
        for (int r = firstRow; r < firstRow + cells; ++r)
            table.setCellUtf8(column, r, unescaped(lines.next(), buffer));
    }
    const int taken = lines.end() - block;
    table.removeColumns(block, taken);
    return taken;
}
