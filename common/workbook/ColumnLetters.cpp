/*
 * Bijective base 26, last letter first: column 27 gives "B", then "A": "AB".
 */
#include "ColumnLetters.h"

std::string ColumnLetters(int column)
{
    std::string letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}
