#include "DataBaseNotice.h"
#include <QStringList>
#include <algorithm>

namespace {
bool blank(QUtf8StringView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}
}

QString DataBaseGapNotice(const TDataTable& table)
{
    QStringList lines;
    const int columns = std::min(table.ColCount(), table.storedColumns());
    for (int c = 0; c < columns; ++c) {
        const int rows = std::min(table.RowCount(), table.storedRows(c));
        int last = rows - 1;
        while (last > 0 && blank(table.cellUtf8(c, last)))
            --last;
        int empty = 0;
        for (int r = 1; r < last; ++r)
            empty += blank(table.cellUtf8(c, r)) ? 1 : 0;
        if (empty > 0)
            lines << QStringLiteral("column '%1': %2 empty %3; in a data-base file the values below each gap move up")
                         .arg(table.Cells(c, 0), QString::number(empty),
                              empty == 1 ? QStringLiteral("cell") : QStringLiteral("cells"));
    }
    return lines.join(QLatin1Char('\n'));
}
