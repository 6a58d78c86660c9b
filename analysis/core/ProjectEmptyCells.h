#pragma once
#include "DataTable.h"
#include "EmptyCells.h"
#include <QStringList>

// The block "Empty cells" after a project's table: its name line and the
// rule, "2" for "Leave a break" ("1" would be "End the column"; a number,
// so that the body's reader keeps it below its name). Written only when empty cells are left as
// breaks, so that a project under the default rule is the file it always
// was.
QStringList ProjectEmptyCellsLines(EmptyCells rule);

// The rule a table read from a project names in that block (a column
// beyond its counts); EndColumn without one. Fails with the ReadFailure
// "Cannot open file \"%s\". Its block \"Empty cells\" reads '...', not 1
// or 2." when the value is neither.
EmptyCells ReadProjectEmptyCells(const TDataTable& table);
