/*
 * Turns a cell of a project's table back into its line number in the file, for use in failure
 * messages.
 */
#include "ProjectBodyLines.h"
#include "ProjectFile.h"
#include <algorithm>

ProjectBodyLines::ProjectBodyLines(const TDataTable& placed)
{
    int line = ProjectLine::FirstBody;
    for (int c = 0; c < placed.storedColumns(); ++c) {
        firstLines_.push_back(line);
        line += std::max(placed.storedRows(c), 1);
    }
}

void ProjectBodyLines::removeColumns(int first, int count)
{
    const auto begin = firstLines_.begin() + first;
    firstLines_.erase(begin, begin + count);
}

int ProjectBodyLines::line(int column, int row) const
{
    return firstLines_[static_cast<std::size_t>(column)] + row;
}
