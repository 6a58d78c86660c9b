#pragma once
#include "DataTable.h"

class TextFileWriter;

// The table of a project, from line 34 on. The body of a data-base file
// (non-empty cells column by column; a number continues a column, any other
// line opens the next one as its name) holds a table whose every column is
// named by a text and holds numbers without gaps: such a table is written
// exactly so, and nothing more, unless `blocksFollow` (the project's other
// blocks come after the table) and it ends in empty columns: then an empty
// line opens each of those, so that the blocks start beyond the counts.
//
// Any other table (text or date-time cells below a name, empty cells inside
// a column, a name that is a number or empty, a cell holding a line break)
// would read back shifted, so it is written in two parts. The body still
// puts every column in its place for a reader that knows only the body:
// each column opens with its name (an empty line where the name cannot
// stand there) followed by its numbers down to the first cell that is not
// one. Then the block "Cells of the table" follows, which that reader
// places beyond the declared columns and so never shows: the number of
// column pieces, then for each piece its column, its first row and its
// number of cells (from 0), then the cells one a line, an empty cell as an
// empty line, with "\" written "\\", CR "\r" and LF "\n". The pieces hold
// what the body could not: the rest of each column below its last number
// in the body, or the whole column when its name could not stand.
void WriteProjectTable(TextFileWriter& writer, const TDataTable& table, bool blocksFollow);

// Puts the cells of the block "Cells of the table" in their places, when
// the table read from a project has it as its first column beyond the
// counts, and takes the block's lines out of the table: the columns after
// it (the project's other trailing blocks) move up to take its place.
// Returns how many columns, from the first beyond the counts, it took out
// (0 without the block). Fails
// with the ReadFailure "Cannot open file \"%s\". Its block \"Cells of the
// table\" is damaged: ..." when it is.
int RestoreProjectTable(TDataTable& table);
