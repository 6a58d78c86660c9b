/*
 * Counts the graphs a project replays and reads a time column for each from the axes block. The
 * graph count sets how many rows are read, starting below the block's name and the axes choice.
 * The first bad line ends the read with a ReadFailure that names both line and graph, so no
 * partial list is returned.
 */
#include "ProjectTimeColumns.h"
#include "MessageText.h"
#include "ProjectFile.h"
#include "ReadFailure.h"

namespace {
constexpr int kFirstTimeRow = 2;

[[noreturn]] void failLine(int line, int graph, const QString& what)
{
    throw ReadFailure::cannotOpen(
        QStringLiteral("Line %1, the time column of graph %2, %3.").arg(line).arg(graph).arg(what), MessageQuote);
}

QString notAnInteger(const QString& text)
{
    return QStringLiteral("reads ''%1'', not a valid integer value").arg(MessageQuote(text));
}
}

int ReplayedGraphs(const ProjectSettings& settings)
{
    int graphs = 0;
    // The slot limit is tested first, so no setting past the last slot is asked for.
    while (graphs < ProjectLine::Slots && settings.value(ProjectLine::FirstSlot + ProjectLine::SlotLines * graphs) >= 0)
        ++graphs;
    return graphs;
}

QList<int> ReadProjectTimeColumns(const TDataTable& table, int axesColumn, int firstLine, int graphs)
{
    QList<int> columns;
    const int rows = table.storedRows(axesColumn);
    for (int graph = 1; graph <= graphs; ++graph) {
        const int row = kFirstTimeRow + graph - 1;
        const int line = firstLine + row;
        if (row >= rows) {
            // The body placed a line that is no number as the next column's
            // name: that is the line standing where this one should.
            if (axesColumn + 1 >= table.storedColumns())
                failLine(line, graph, QStringLiteral("is missing"));
            failLine(line, graph, notAnInteger(table.Cells(axesColumn + 1, 0)));
        }
        const QString text = table.Cells(axesColumn, row);
        bool ok = false;
        const int column = QStringView(text).trimmed().toInt(&ok, 10);
        if (!ok)
            failLine(line, graph, notAnInteger(text));
        // For a table of 3 columns this accepts -1 to 2. failLine does not return, so only a
        // checked value is added below.
        if (column < -1 || column >= table.ColCount())
            failLine(line, graph,
                     QStringLiteral("reads ''%1'', but the table's columns are 0 to %2 (-1 for samples)")
                         .arg(MessageQuote(text))
                         .arg(table.ColCount() - 1));
        columns << column;
    }
    return columns;
}
