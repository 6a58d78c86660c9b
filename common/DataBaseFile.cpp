#include "DataBaseFile.h"
#include "Failure.h"
#include "NumberText.h"
#include "TextFile.h"
#include "TextFileWriter.h"
#include "tvcalc.h"
#include <algorithm>
#include <limits>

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
        throw Failure(QStringLiteral("''%1'' is not a valid integer value").arg(line));
    return static_cast<int>(negative ? -value : value);
}

const QString& lineAt(const QStringList& lines, qsizetype index)
{
    if (index >= lines.size())
        throw Failure(QStringLiteral("List index out of bounds (%1)").arg(index));
    return lines[index];
}

// Both forms of the body reader: Lines is a const QStringList (its lines
// shared with the table) or a QStringList (its lines taken over).
template <typename Lines>
void readBody(Lines& lines, int first, TDataTable& table, QChar decimalSeparator)
{
    const qsizetype start = std::max(first, 1) - 1;
    int column = 0;
    int row = 0;
    for (qsizetype k = start; k < lines.size(); ++k) {
        auto& line = lines[k];
        if (!IsNumberText(line, decimalSeparator)) {
            if (k != start)
                ++column;
            row = 0;
        }
        table.setCell(column, row, std::move(line));
        ++row;
    }
}
}

void ReadTableBody(const QStringList& lines, int first, TDataTable& table, QChar decimalSeparator)
{
    readBody(lines, first, table, decimalSeparator);
}

void ReadTableBody(QStringList&& lines, int first, TDataTable& table, QChar decimalSeparator)
{
    readBody(lines, first, table, decimalSeparator);
}

void LoadDataBaseFile(const QString& path, TDataTable& table, QChar decimalSeparator)
{
    QStringList lines = ReadTextFile(path);
    table.setColCount(countFromLine(lineAt(lines, 0)));
    table.setRowCount(countFromLine(lineAt(lines, 1)));
    if (lines.size() >= 3)
        ReadTableBody(std::move(lines), 3, table, decimalSeparator);
}

void SaveDataBaseFile(const TDataTable& table, const QString& path, QChar decimalSeparator)
{
    TextFileWriter writer(path);
    writer.writeLine(QString::number(table.ColCount()));
    writer.writeLine(QString::number(table.RowCount()));
    // Only stored cells can be non-empty: the walk stays within them even
    // when the counts declare a far larger table.
    const int columns = std::min(table.ColCount(), table.storedColumns());
    QString buffer;
    for (int c = 0; c < columns; ++c) {
        const int rows = std::min(table.RowCount(), table.storedRows(c));
        for (int r = 0; r < rows; ++r) {
            const QString& cell = table.Cells(c, r);
            if (cell.isEmpty())
                continue;
            const QStringView cleaned = CleanNumberText(cell, decimalSeparator, buffer);
            // A name of spaces alone still writes its (empty) line, which
            // opens the column on reading; an empty value line would open a
            // spurious column instead, so a value of spaces writes nothing.
            if (cleaned.isEmpty() && r > 0)
                continue;
            writer.writeLine(cleaned);
        }
    }
    writer.commit();
}
