#pragma once
#include "DataTable.h"
#include <QList>

class ProjectSettings;

// How many graphs a project replays: its graph slots in order up to the
// first whose column line is negative.
int ReplayedGraphs(const ProjectSettings& settings);

// The time columns of the replayed graphs, oldest first, from the axes
// block that the loaded body holds in `axesColumn` (row 0 its name, on the
// project's line `firstLine`, row 1 the axes choice, then one line for each
// graph). Each is -1 (samples) or a column of the table; a block may hold
// more lines than graphs, never fewer. Fails with the ReadFailure "Cannot
// open file \"%s\". Line N, the time column of graph G, ..." naming the
// project's line, for a line that is no integer, is out of range or is
// missing.
QList<int> ReadProjectTimeColumns(const TDataTable& table, int axesColumn, int firstLine, int graphs);
