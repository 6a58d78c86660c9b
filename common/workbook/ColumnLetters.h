#pragma once
#include <string>

// "A", "B", … "Z", "AA", …: the letters of a column (from 0) as workbooks
// name it in cell references and on their column headers.
std::string ColumnLetters(int column);
