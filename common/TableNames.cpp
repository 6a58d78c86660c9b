/*
 * Settles the top of a table in place, so that row 0 holds the names. One rule puts made-up names
 * above a first row of numbers; the other folds a units row at row 1 into the names and removes
 * it. Both judge only columns that hold stored cells, and both set the row count themselves after
 * moving rows.
 */
#include "TableNames.h"
#include "DelimitedTextFormat.h"
#include "NumberText.h"
#include <algorithm>

namespace {
// The rows the units rule looks at, as detection looks at a file's first lines.
constexpr int kRowsLookedAt = 100;

bool blank(QUtf8StringView text)
{
    return QByteArrayView(text.data(), text.size()).trimmed().isEmpty();
}

int storedColumns(const TDataTable& table)
{
    return std::min(table.ColCount(), table.storedColumns());
}
}

bool NameHeaderlessColumns(TDataTable& table, QChar decimalSeparator)
{
    bool number = false;
    for (int c = 0; c < storedColumns(table); ++c) {
        const QUtf8StringView cell = table.cellUtf8(c, 0);
        // Blank cells decide nothing: "1", "", "7" passes as numbers, a single text cell makes the
        // row a header, and an entirely blank row gets no names.
        if (blank(cell))
            continue;
        if (!IsNumberTextUnderEitherMark(cell, decimalSeparator))
            return false;
        number = true;
    }
    if (!number)
        return false;
    table.insertRow(0);
    for (int c = 0; c < table.ColCount(); ++c)
        table.setCell(c, 0, QStringLiteral("Column %1").arg(c + 1));
    table.setRowCount(table.RowCount() + 1);
    return true;
}

QString JoinUnitsRow(TDataTable& table, QChar decimalSeparator)
{
    const int columns = storedColumns(table);
    const int rows = std::min(table.RowCount(), kRowsLookedAt);
    // Copies the cell's bytes, so the field handed to the rule owns its text.
    const auto fieldAt = [&table](std::size_t row, std::size_t column) {
        const QUtf8StringView cell = table.cellUtf8(static_cast<int>(column), static_cast<int>(row));
        return QByteArray(cell.data(), cell.size());
    };
    if (!IsUnitsRow(static_cast<std::size_t>(rows), fieldAt, static_cast<std::size_t>(columns),
                    decimalSeparator.toLatin1()))
        return {};
    QString example;
    for (int c = 0; c < columns; ++c) {
        const QString unit = table.Cells(c, 1).trimmed();
        if (unit.isEmpty())
            continue;
        const QString name = table.Cells(c, 0);
        // A column without a name takes the unit alone, with no leading comma.
        table.setCell(c, 0, name.isEmpty() ? unit : name + QStringLiteral(", ") + unit);
        if (example.isEmpty())
            example = table.Cells(c, 0);
    }
    // Removed only now, since the loop reads the units from row 1.
    table.removeRow(1);
    table.setRowCount(table.RowCount() - 1);
    return QStringLiteral("The row below the names holds units: they were joined to the names, as \"%1\".")
        .arg(example);
}
